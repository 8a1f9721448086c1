// The mountain database reader over arbitrary bytes: the state stays
// consistent whatever the file holds. Ending the program for too many
// records is an expected outcome.
#include "core/mountain_reader.h"
#include "core/platform.h"
#include "core/state.h"

#include <QImage>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

class FuzzPlatform : public Platform {
public:
    void messageBox(const QString&, MsgIcon icon) override { readError = readError || icon == MsgIcon::Exclamation; }
    void fatalEnd(const QString& text, MsgIcon) override { throw FatalEnd{text}; }
    void setBusy(bool b) override { busy = b; }
    void showProgress(const QString&) override { progressVisible = true; }
    void updateProgress(const QString&) override {}
    void hideProgress() override { progressVisible = false; }
    QString openFile(const OpenFileRequest&) override { return {}; }
    void pickDirectory(QString&, const QString&) override {}
    void help(const QString&, const QString&, HelpCommand, int) override {}
    void setClipboardImage(const QImage&) override {}
    bool busy = false;
    bool progressVisible = false;
    bool readError = false;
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
    // A state that holds an earlier database of 3 records, 2 extracted.
    s->MtCount = 3;
    s->ExtCount = 2;
    s->ExtIndex[0] = 0;
    s->ExtIndex[1] = 2;
    FuzzPlatform platform;
    bool ended = false;
    try {
        ReadMtDataFromBytes(*s, platform, QByteArrayView(data, qsizetype(size)));
    } catch (const FatalEnd&) {
        ended = true;
    }
    if (ended) {
        Check(s->MtCount == 3 && s->ExtCount == 2);
        return 0;
    }
    Check(!platform.busy && !platform.progressVisible);
    if (platform.readError) {
        // A failed read keeps the earlier counts and extraction.
        Check(s->MtCount == 3 && s->ExtCount == 2 && s->ExtIndex[0] == 0 && s->ExtIndex[1] == 2);
        return 0;
    }
    Check(s->MtCount >= 0 && s->MtCount <= kMaxMountains);
    Check(s->ExtCount == s->MtCount);
    for (int i = 0; i < s->ExtCount; ++i)
        Check(s->ExtIndex[size_t(i)] == i);
    for (int i = 0; i < s->MtCount; ++i)
        Check(s->MtData[size_t(i)].Lat != 0);
    return 0;
}
