// The town reader over arbitrary bytes: the count stays within bounds
// whatever the file holds. Ending the program for too many towns is an
// expected outcome.
#include "core/platform.h"
#include "core/state.h"
#include "core/town_reader.h"

#include <QImage>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

class FuzzPlatform : public Platform {
public:
    void messageBox(const QString&, MsgIcon) override { ++messages; }
    void fatalEnd(const QString& text, MsgIcon) override { throw FatalEnd{text}; }
    void setBusy(bool) override { std::abort(); }  // the town reader leaves the pointer alone
    void showProgress(const QString&) override { std::abort(); }
    void updateProgress(const QString&) override { std::abort(); }
    void hideProgress() override { std::abort(); }
    QString openFile(const OpenFileRequest&) override { return {}; }
    void pickDirectory(QString&, const QString&) override {}
    void help(const QString&, const QString&, HelpCommand, int) override {}
    void setClipboardImage(const QImage&) override {}
    int messages = 0;
};

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static auto s = std::make_unique<State>();
    s->TownCount = 0;
    FuzzPlatform platform;
    bool ended = false;
    try {
        ReadTownDataFromBytes(*s, platform, QByteArrayView(data, qsizetype(size)));
    } catch (const FatalEnd&) {
        ended = true;
    }
    Check(s->TownCount >= 0 && s->TownCount <= kMaxTowns);
    if (ended || platform.messages > 0)
        Check(s->TownCount == 0);  // a failed read keeps the count
    return 0;
}
