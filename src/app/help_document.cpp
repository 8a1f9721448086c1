#include "app/help_document.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <map>

namespace {

constexpr auto kDotAll = QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption;

QString DecodeEntities(QString text)
{
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

QString PlainText(const QString& html)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString text = html;
    text.remove(tag);
    return DecodeEntities(text).simplified();
}

QString FirstMatch(const QString& text, const QString& pattern)
{
    const QRegularExpression re(pattern, kDotAll);
    const QRegularExpressionMatch m = re.match(text);
    return m.hasMatch() ? m.captured(1) : QString();
}

std::map<QString, QString> Attributes(const QString& attributeText)
{
    static const QRegularExpression attr(QStringLiteral(R"(([\w-]+)\s*=\s*"([^"]*)\")"));
    std::map<QString, QString> attributes;
    for (const QRegularExpressionMatch& m : attr.globalMatch(attributeText))
        attributes.emplace(m.captured(1).toLower(), DecodeEntities(m.captured(2)));
    return attributes;
}

QStringList SplitKeywords(const QString& text)
{
    static const QRegularExpression separators(QStringLiteral("[,、，]"));
    QStringList keywords;
    for (const QString& part : text.split(separators)) {
        const QString keyword = part.trimmed();
        if (!keyword.isEmpty() && !keywords.contains(keyword))
            keywords.append(keyword);
    }
    return keywords;
}

}  // namespace

const HelpTopic* HelpDocument::topic(int context) const
{
    for (const HelpTopic& t : Topics)
        if (t.Context == context)
            return &t;
    return nullptr;
}

HelpDocument ParseHelpDocument(const QString& text, QString* error)
{
    HelpDocument doc;
    doc.Title = PlainText(FirstMatch(text, QStringLiteral("<title[^>]*>(.*?)</title>")));
    doc.StyleSheet = FirstMatch(text, QStringLiteral("<style[^>]*>(.*?)</style>"));

    bool haveContents = false;
    static const QRegularExpression section(QStringLiteral(R"(<section\b([^>]*)>(.*?)</section\s*>)"), kDotAll);
    for (const QRegularExpressionMatch& m : section.globalMatch(text)) {
        const std::map<QString, QString> attributes = Attributes(m.captured(1));
        const QString inner = m.captured(2);
        const auto id = attributes.find(QStringLiteral("id"));
        if (id != attributes.end() && id->second == QLatin1String("contents")) {
            if (!haveContents) {
                doc.ContentsHtml = inner;
                haveContents = true;
            }
            continue;
        }
        const auto context = attributes.find(QStringLiteral("data-context"));
        if (context == attributes.end())
            continue;
        bool ok = false;
        const int id_ = context->second.trimmed().toInt(&ok);
        if (!ok || doc.topic(id_))
            continue;  // the first topic of an id wins
        HelpTopic topic;
        topic.Context = id_;
        topic.Html = inner;
        const auto keywords = attributes.find(QStringLiteral("data-keywords"));
        if (keywords != attributes.end())
            topic.Keywords = SplitKeywords(keywords->second);
        topic.Title = PlainText(FirstMatch(inner, QStringLiteral("<h[1-3][^>]*>(.*?)</h[1-3]>")));
        if (topic.Title.isEmpty())
            topic.Title = QCoreApplication::translate("help_document", "トピック %1").arg(id_);
        doc.Topics.push_back(std::move(topic));
    }

    QString reason;
    if (!haveContents)
        reason =
            QCoreApplication::translate("help_document", "目次のページ (<section id=\"contents\">) がありません。");
    else if (doc.Topics.empty())
        reason =
            QCoreApplication::translate("help_document", "トピック (<section data-context=\"番号\">) がありません。");
    if (error)
        *error = reason;
    return doc;
}
