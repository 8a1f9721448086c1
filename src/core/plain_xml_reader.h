#pragma once
// A reader of XML in its plain, common form, straight from the UTF-8 bytes:
// elements with namespaces, attributes, text, CDATA, comments, the five
// predefined entities and character references. It gives up (hasError) at
// anything else: another encoding, a DOCTYPE (and so every declared entity),
// a processing instruction, a name outside ASCII, or any fault of the XML.
// A caller then reads the bytes again with QXmlStreamReader, which says
// what is wrong. Its calls are those of QXmlStreamReader that the GPX
// reader uses, so one parser serves both.
#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <cstring>
#include <string>
#include <vector>

class PlainXmlReader {
public:
    explicit PlainXmlReader(const QByteArray& bytes);

    // Moves to the root element: true when the prolog was plain.
    bool readRoot();
    // Like QXmlStreamReader's: the next child of the current element (true),
    // or its end (false).
    bool readNextStartElement();
    void skipCurrentElement();
    // The current element's own text (child elements are skipped), ending
    // at its end.
    QString readElementText();
    // After the root: true when nothing but comments and space follows.
    bool readEpilog();

    QLatin1StringView name() const { return name_; }
    QStringView namespaceUri() const { return namespaces_[namespace_].uri; }

    class Attributes {
    public:
        QStringView value(QLatin1StringView qualifiedName) const;

    private:
        friend class PlainXmlReader;
        struct Attribute {
            QLatin1StringView name;
            int from = 0, to = 0;  // into values
        };
        std::vector<Attribute> list;
        std::u16string values;
    };
    const Attributes& attributes() const { return attributes_; }

    bool hasError() const { return error_; }
    void raiseError(const QString&) { error_ = true; }
    qint64 lineNumber() const { return 0; }

private:
    struct Binding {
        QLatin1StringView prefix;  // empty: the default namespace
        QString uri;
        int depth = 0;  // of the element that declared it
    };
    struct Open {
        QLatin1StringView qualifiedName;
        int bindings = 0;  // namespaces_ size before its declarations
    };

    bool fail()
    {
        error_ = true;
        return false;
    }
    bool atEnd() const { return at_ >= end_; }
    void skipSpace();
    template <size_t N>
    bool startsWith(const char (&text)[N]) const
    {
        return size_t(end_ - at_) >= N - 1 && std::memcmp(at_, text, N - 1) == 0;
    }
    bool readName(QLatin1StringView& name);
    bool readComment();
    bool readCData(std::u16string* into);
    bool readStartTag();
    bool readEndTag();
    // Decodes a run of characters and references up to one of stop (not
    // included) into into (when given); attribute values change white space
    // to spaces.
    bool readCharacters(char stop, std::u16string* into, bool attribute);
    bool resolve(QLatin1StringView qualifiedName, bool element, int& binding);
    // Reads text, comments and CDATA until the next tag; true at a start
    // tag (read), false at the current element's end (read) or an error.
    bool nextElementEvent(std::u16string* text);

    const char* at_;
    const char* end_;
    bool error_ = false;
    bool emptyElement_ = false;  // the current start tag ended in "/>"
    QLatin1StringView name_;
    int namespace_ = 0;
    std::vector<Binding> namespaces_;
    std::vector<Open> open_;
    Attributes attributes_;
    std::u16string text_;
};
