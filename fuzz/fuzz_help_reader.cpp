// Any bytes as the help file: the reader never fails, a file it accepts has
// a topic for each context id at most once, and no reference in the file is
// ever resolved to a path outside the help file's directory.
#include "app/help_document.h"
#include "app/help_resources.h"
#include "fuzz_check.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>
#include <cstdint>
#include <cstdlib>
#include <set>

namespace {

const QString kHelpDirectory = QStringLiteral("/opt/kumoro/help");

void CheckReference(const QString& reference)
{
    for (const QUrl& url : {QUrl(reference), QUrl(reference, QUrl::StrictMode)}) {
        const QString path = HelpResourcePath(kHelpDirectory, url);
        if (path.isEmpty())
            continue;
        Check(path.startsWith(kHelpDirectory + u'/'));
        Check(QDir::cleanPath(path) == path);
        Check(!path.split(u'/').contains(QStringLiteral("..")));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(QByteArrayView(data, qsizetype(size)));

    QString error;
    const HelpDocument doc = ParseHelpDocument(text, &error);
    if (error.isEmpty()) {
        Check(!doc.Topics.empty());
        std::set<int> contexts;
        for (const HelpTopic& topic : doc.Topics) {
            Check(contexts.insert(topic.Context).second);
            Check(doc.topic(topic.Context) == &topic);
            Check(!topic.Title.isEmpty());
        }
    }

    // Every attribute value of the file, and the whole text, as a reference.
    static const QRegularExpression attribute(QStringLiteral(R"((?:src|href)\s*=\s*"([^"]*)\")"),
                                              QRegularExpression::CaseInsensitiveOption);
    for (const QRegularExpressionMatch& m : attribute.globalMatch(text))
        CheckReference(m.captured(1));
    if (text.size() < 1024)
        CheckReference(text);
    return 0;
}
