/*
 * Walks XML bytes forward with one cursor, at_, and reports element starts and ends one at a time.
 * The constructor checks the input as UTF-8, which later decoding relies on; then come readRoot,
 * the element calls and readEpilog. nextElementEvent drives the element calls, while open_ and
 * namespaces_ grow at a start tag and shrink at its end. Names are views into the caller's bytes,
 * so those must stay alive and unchanged. A fault sets error_ for good, and since false may mean
 * an end or an error, callers check hasError.
 */
#include "core/plain_xml_reader.h"

#include <cstring>
#include <regex>

namespace {

bool nameStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool nameChar(char c)
{
    return nameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == ':';
}

bool space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool xmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

void append(std::u16string& into, char32_t c)
{
    if (c < 0x10000) {
        into.push_back(char16_t(c));
    } else {
        // U+1F5FB less 0x10000 is 0xF5FB: its upper bits 0x3D give 0xD83D and its lower ten bits
        // 0x1FB give 0xDDFB.
        into.push_back(char16_t(0xD800 + ((c - 0x10000) >> 10)));
        into.push_back(char16_t(0xDC00 + ((c - 0x10000) & 0x3FF)));
    }
}

// The length of the UTF-8 sequence at p holding an XML character, or 0.
int utf8Sequence(const unsigned char* p, const unsigned char* end, char32_t& c)
{
    const unsigned char b = p[0];
    int n = 0;
    if (b < 0x80)
        return (b >= 0x20 || b == '\t' || b == '\n' || b == '\r') ? (c = b, 1) : 0;
    if (b >= 0xC2 && b <= 0xDF)
        n = 2, c = b & 0x1F;
    else if (b >= 0xE0 && b <= 0xEF)
        n = 3, c = b & 0x0F;
    else if (b >= 0xF0 && b <= 0xF4)
        n = 4, c = b & 0x07;
    else
        return 0;
    if (end - p < n)
        return 0;
    for (int i = 1; i < n; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (p[i] & 0x3F);
    }
    // Indexed by length, the least value refuses overlong forms: E0 80 AF decodes to 0x2F, below
    // 0x800. xmlChar refuses encoded surrogates such as ED A0 80.
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    return c >= least[n] && xmlChar(c) ? n : 0;
}

// Text and values: line ends as one line feed, and in a value every white
// space character as a space.
void appendRun(std::u16string& into, const char* from, const char* to, bool attribute)
{
    const auto* p = reinterpret_cast<const unsigned char*>(from);
    const auto* end = reinterpret_cast<const unsigned char*>(to);
    while (p < end) {
        char32_t c = *p;
        if (c < 0x80) {
            ++p;
            if (c == '\r') {
                if (p < end && *p == '\n')
                    ++p;
                c = '\n';
            }
            if (attribute && (c == '\n' || c == '\t'))
                c = ' ';
            into.push_back(char16_t(c));
        } else {
            // Relies on the constructor's check: a result of 0 here would loop without end. Runs
            // are cut at ASCII bytes, so no sequence is split.
            p += utf8Sequence(p, end, c);
            append(into, c);
        }
    }
}

qsizetype colonIn(QLatin1StringView name)
{
    const void* colon = std::memchr(name.data(), ':', size_t(name.size()));
    return colon ? static_cast<const char*>(colon) - name.data() : -1;
}

}  // namespace

PlainXmlReader::PlainXmlReader(const QByteArray& bytes) : at_(bytes.constData()), end_(at_ + bytes.size())
{
    const auto* p = reinterpret_cast<const unsigned char*>(at_);
    const auto* end = reinterpret_cast<const unsigned char*>(end_);
    while (p < end) {
        char32_t c = 0;
        const int n = utf8Sequence(p, end, c);
        if (n == 0) {
            error_ = true;
            break;
        }
        p += n;
    }
    if (startsWith("\xEF\xBB\xBF"))
        at_ += 3;
    // These two bindings stay for the reader's lifetime, since open elements record sizes from 2
    // upwards. Entry 0 gives unprefixed elements no namespace until an xmlns declares one.
    namespaces_.push_back({QLatin1StringView(), QString(), 0});
    namespaces_.push_back({QLatin1StringView("xml"), QStringLiteral("http://www.w3.org/XML/1998/namespace"), 0});
}

void PlainXmlReader::skipSpace()
{
    while (at_ < end_ && space(*at_))
        ++at_;
}

bool PlainXmlReader::readName(QLatin1StringView& name)
{
    const char* from = at_;
    if (atEnd() || !nameStart(*at_))
        return fail();
    int colons = 0;
    while (at_ < end_ && nameChar(*at_))
        colons += *at_++ == ':';
    // At least one character was read, so at_[-1] is valid. gpx:wpt passes; a:b:c and a: fail.
    if (colons > 1 || at_[-1] == ':')
        return fail();
    name = QLatin1StringView(from, at_ - from);
    return true;
}

bool PlainXmlReader::readComment()
{
    // XML allows no "--" inside a comment, so the first one after the opening must be its close.
    const char* dashes = static_cast<const char*>(memmem(at_ + 4, end_ - at_ - 4, "--", 2));
    if (!dashes || dashes + 2 >= end_ || dashes[2] != '>')
        return fail();
    at_ = dashes + 3;
    return true;
}

bool PlainXmlReader::readCData(std::u16string* into)
{
    at_ += 9;  // <![CDATA[
    const char* close = static_cast<const char*>(memmem(at_, end_ - at_, "]]>", 3));
    if (!close)
        return fail();
    // CDATA has no references, so & and < are copied as they stand and only line ends change.
    if (into)
        appendRun(*into, at_, close, false);
    at_ = close + 3;
    return true;
}

// Returns true also when the input ends before stop, so the caller must test atEnd. Each round
// copies a plain run, then handles the one character that ended it.
bool PlainXmlReader::readCharacters(char stop, std::u16string* into, bool attribute)
{
    while (at_ < end_ && *at_ != stop) {
        const char* from = at_;
        while (at_ < end_ && *at_ != stop && *at_ != '&' && *at_ != '<' && *at_ != ']')
            ++at_;
        if (into)
            appendRun(*into, from, at_, attribute);
        if (at_ == end_ || *at_ == stop)
            break;
        if (*at_ == '<')
            return fail();  // only in a value: text stops at '<'
        if (*at_ == ']') {
            // "]]>" may not stand in text, but may in a value; any other ] is an ordinary
            // character.
            if (!attribute && end_ - at_ >= 3 && at_[1] == ']' && at_[2] == '>')
                return fail();
            if (into)
                into->push_back(u']');
            ++at_;
            continue;
        }
        // The window of 12 bytes counts & and ;, so it holds up to eight hex digits, as in
        // &#x0010FFFF;, and a longer reference fails.
        const char* semicolon = static_cast<const char*>(std::memchr(at_, ';', std::min<qsizetype>(end_ - at_, 12)));
        if (!semicolon)
            return fail();
        const std::string_view ref(at_ + 1, semicolon - at_ - 1);
        char32_t c = 0;
        if (ref == "amp")
            c = '&';
        else if (ref == "lt")
            c = '<';
        else if (ref == "gt")
            c = '>';
        else if (ref == "quot")
            c = '"';
        else if (ref == "apos")
            c = '\'';
        else if (ref.size() >= 2 && ref[0] == '#') {
            const bool hex = ref[1] == 'x';
            const std::string_view digits = ref.substr(hex ? 2 : 1);
            if (digits.empty())
                return fail();
            for (const char d : digits) {
                int v = -1;
                if (d >= '0' && d <= '9')
                    v = d - '0';
                else if (hex && d >= 'a' && d <= 'f')
                    v = d - 'a' + 10;
                else if (hex && d >= 'A' && d <= 'F')
                    v = d - 'A' + 10;
                // The range is tested before each multiplication, so c cannot overflow; xmlChar
                // catches a value that the last digit takes too far. &#x41; goes 4, then 4 * 16 +
                // 1 = 65.
                if (v < 0 || c > 0x10FFFF)
                    return fail();
                c = c * (hex ? 16 : 10) + char32_t(v);
            }
            if (!xmlChar(c))
                return fail();
        } else
            return fail();  // an entity of a DOCTYPE, or none at all
        // Added without appendRun, so a referenced line feed or tab stays itself even in a value.
        if (into)
            append(*into, c);
        at_ = semicolon + 1;
    }
    return true;
}

bool PlainXmlReader::resolve(QLatin1StringView qualifiedName, bool element, int& binding)
{
    const qsizetype colon = colonIn(qualifiedName);
    const QLatin1StringView prefix = colon < 0 ? QLatin1StringView() : qualifiedName.left(colon);
    // An attribute without a prefix is in no namespace, whatever the default is.
    if (colon < 0 && !element)
        return true;
    if (prefix == QLatin1StringView("xmlns"))
        return true;
    // Searched from the end so that the innermost declaration of a prefix wins.
    for (int i = int(namespaces_.size()) - 1; i >= 0; --i)
        if (namespaces_[i].prefix == prefix) {
            binding = i;
            return true;
        }
    return fail();
}

bool PlainXmlReader::readStartTag()
{
    ++at_;  // <
    Open open;
    // Taken before this tag's declarations are added, so that shrinking to it at the end removes
    // just those.
    open.bindings = int(namespaces_.size());
    if (!readName(open.qualifiedName))
        return false;
    // Values of the previous tag are lost here; views into them must not be kept past the next
    // start tag.
    attributes_.list.clear();
    attributes_.values.clear();
    for (;;) {
        const char* before = at_;
        skipSpace();
        if (atEnd())
            return fail();
        if (*at_ == '>' || (*at_ == '/' && at_ + 1 < end_ && at_[1] == '>')) {
            emptyElement_ = *at_ == '/';
            at_ += emptyElement_ ? 2 : 1;
            break;
        }
        Attributes::Attribute a;
        // An unmoved at_ means no space before the name, as in a="1"b="2", which XML forbids.
        if (at_ == before || !readName(a.name))
            return fail();
        skipSpace();
        if (atEnd() || *at_ != '=')
            return fail();
        ++at_;
        skipSpace();
        if (atEnd() || (*at_ != '"' && *at_ != '\''))
            return fail();
        const char quote = *at_++;
        a.from = int(attributes_.values.size());
        if (!readCharacters(quote, &attributes_.values, true) || atEnd())
            return fail();
        ++at_;
        a.to = int(attributes_.values.size());
        for (const Attributes::Attribute& b : attributes_.list)
            if (b.name == a.name)
                return fail();
        attributes_.list.push_back(a);
    }
    // Declarations are collected before any prefix is resolved, because a tag may use a prefix
    // that it declares further on.
    const int depth = int(open_.size()) + 1;
    for (const Attributes::Attribute& a : attributes_.list) {
        const QStringView value(attributes_.values.data() + a.from, a.to - a.from);
        if (a.name == QLatin1StringView("xmlns"))
            namespaces_.push_back({QLatin1StringView(), value.toString(), depth});
        else if (a.name.startsWith(QLatin1StringView("xmlns:"))) {
            if (value.isEmpty())
                return fail();
            namespaces_.push_back({a.name.mid(6), value.toString(), depth});
        }
    }
    int unused = 0;
    for (const Attributes::Attribute& a : attributes_.list)
        if (!resolve(a.name, false, unused))
            return false;
    if (!resolve(open.qualifiedName, true, namespace_))
        return false;
    const qsizetype colon = colonIn(open.qualifiedName);
    name_ = colon < 0 ? open.qualifiedName : open.qualifiedName.mid(colon + 1);
    open_.push_back(open);
    return true;
}

bool PlainXmlReader::readEndTag()
{
    at_ += 2;  // </
    QLatin1StringView name;
    if (!readName(name))
        return false;
    skipSpace();
    // The name must be that of the innermost open element, so elements that overlap fail here, as
    // does an end tag with nothing open.
    if (atEnd() || *at_ != '>' || open_.empty() || open_.back().qualifiedName != name)
        return fail();
    ++at_;
    namespaces_.resize(open_.back().bindings);
    open_.pop_back();
    return true;
}

bool PlainXmlReader::nextElementEvent(std::u16string* text)
{
    if (error_)
        return false;
    // An element closed by "/>" has no end tag to read, so its end is given on the call after its
    // start.
    if (emptyElement_) {
        emptyElement_ = false;
        namespaces_.resize(open_.back().bindings);
        open_.pop_back();
        return false;
    }
    while (!error_) {
        if (atEnd())
            return fail();
        if (*at_ != '<') {
            // The results of the read calls are not looked at here: a failure sets error_, which
            // ends the loop.
            readCharacters('<', text, false);
        } else if (startsWith("</")) {
            readEndTag();
            return false;
        } else if (startsWith("<!--")) {
            readComment();
        } else if (startsWith("<![CDATA[")) {
            readCData(text);
        } else if (at_ + 1 < end_ && (at_[1] == '!' || at_[1] == '?')) {
            // A DOCTYPE or a processing instruction. The comment and CDATA tests must come before
            // this one, as they begin with "<!" too.
            return fail();
        } else {
            return readStartTag();
        }
    }
    return false;
}

bool PlainXmlReader::readRoot()
{
    if (error_)
        return false;
    if (startsWith("<?xml")) {
        const char* close = static_cast<const char*>(memmem(at_, end_ - at_, "?>", 2));
        if (!close)
            return fail();
        // Built once. \1, \3 and \5 make each closing quote equal its opening one, so a new group
        // would shift their numbers.
        static const std::regex declaration(
            R"(<\?xml\s+version\s*=\s*(["'])1\.0\1(\s+encoding\s*=\s*(["'])[Uu][Tt][Ff]-8\3)?)"
            R"((\s+standalone\s*=\s*(["'])(yes|no)\5)?\s*)");
        if (!std::regex_match(at_, close, declaration))
            return fail();
        at_ = close + 2;
    }
    for (;;) {
        skipSpace();
        if (startsWith("<!--")) {
            if (!readComment())
                return false;
        } else if (!atEnd() && *at_ == '<' && at_ + 1 < end_ && nameStart(at_[1])) {
            return readStartTag();
        } else {
            return fail();
        }
    }
}

bool PlainXmlReader::readNextStartElement()
{
    return nextElementEvent(nullptr);
}

void PlainXmlReader::skipCurrentElement()
{
    // Counts the elements still open: with one empty child, depth goes 1, 2, 1, 0. An error ends
    // the loop early.
    int depth = 1;
    while (depth > 0 && !error_)
        depth += nextElementEvent(nullptr) ? 1 : -1;
}

QString PlainXmlReader::readElementText()
{
    text_.clear();
    for (;;) {
        // A child is skipped without its text, so A, a child and then B give AB. After an error
        // the text read so far is returned.
        if (nextElementEvent(&text_))
            skipCurrentElement();
        else
            break;
    }
    return QString::fromUtf16(text_.data(), qsizetype(text_.size()));
}

bool PlainXmlReader::readEpilog()
{
    for (;;) {
        skipSpace();
        if (error_)
            return false;
        if (atEnd())
            return true;
        if (!startsWith("<!--") || !readComment())
            return fail();
    }
}

QStringView PlainXmlReader::Attributes::value(QLatin1StringView qualifiedName) const
{
    // A missing attribute gives a null view, an empty one a view that is empty but not null.
    for (const Attribute& a : list)
        if (a.name == qualifiedName)
            return QStringView(values.data() + a.from, a.to - a.from);
    return {};
}
