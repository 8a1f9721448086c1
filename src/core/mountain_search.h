#pragma once
// Finding a mountain of the loaded database by what the user types: name,
// reading, alias or alias reading, with the differences a reader does not
// see as different folded away (hiragana and katakana, full and half width,
// the small and large ke of names such as 槍ヶ岳, the angle brackets of
// names such as 丹沢山<蛭ヶ岳>).
#include <QList>
#include <QString>
#include <cstdint>
#include <vector>

struct State;

// The folded form of a text: NFKC, katakana as hiragana, ASCII lower case,
// no spaces. With nameRules also ヶ, ヵ, ケ and が as one letter and no
// angle brackets.
QString SearchKey(const QString& text, bool nameRules);

// How well a record matches: the whole text, its beginning or anywhere.
enum class MatchKind : uint8_t { Whole = 0, Prefix = 1, Substring = 2, None = 3 };

struct SearchHit {
    int index = 0;  // into MtData
    MatchKind kind = MatchKind::None;
    float hyoko = 0;
};

// The folded keys of every record, made once per loaded database so that a
// keystroke only compares strings.
class MountainSearchIndex {
public:
    void rebuild(const State& s);
    int size() const { return int(entries_.size()); }

    // Matching records, best first: whole match, then prefix, then
    // substring; within each, higher elevation first, then record order.
    // An empty query matches nothing; at most `limit` hits.
    QList<SearchHit> find(const QString& query, int limit = 200) const;
    // Whether each record matches at all, by record; none for an empty query.
    std::vector<bool> matchMask(const QString& query) const;

private:
    struct Entry {
        QStringList names;     // name, its bracketed parts, alias (name rules)
        QStringList readings;  // reading and alias reading
        float hyoko = 0;
    };
    static MatchKind kindOf(const Entry& e, const QString& nameQuery, const QString& readingQuery);

    std::vector<Entry> entries_;
};
