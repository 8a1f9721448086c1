#pragma once
// The help file as read: the contents page and the topics with their
// context ids and keywords (UTF-8 HTML, one <section> per topic; see
// docs/help-format.md).
#include <QString>
#include <QStringList>
#include <vector>

struct HelpTopic {
    int Context = 0;
    QString Title;
    QStringList Keywords;
    QString Html;  // the section's inner HTML
};

struct HelpDocument {
    QString Title;         // the file's <title>
    QString StyleSheet;    // the file's <style>, applied to every page
    QString ContentsHtml;  // the contents page
    std::vector<HelpTopic> Topics;

    const HelpTopic* topic(int context) const;
};

// Parses the help file's text. An empty error means success; a file without
// a contents page or without any topic is refused with a reason.
HelpDocument ParseHelpDocument(const QString& text, QString* error);
