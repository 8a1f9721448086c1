#pragma once
// Finding a mountain of the loaded database by what the user types: name,
// reading, alias or alias reading, with the differences a reader does not
// see as different folded away (hiragana and katakana, full and half width,
// the small and large ke of names such as 槍ヶ岳, the angle brackets of
// names such as 丹沢山<蛭ヶ岳>, old and variant kanji such as 劔/剱 and 嶽/岳),
// and readings found by romaji in any of the usual spellings.
#include <QList>
#include <QString>
#include <cstdint>
#include <vector>

struct State;

// The folded form of a text: NFKC, katakana as hiragana, ASCII lower case,
// no spaces. With nameRules also ヶ, ヵ, ケ and が as one letter and no
// angle brackets, and the variant kanji of names as one form (剱/劔/剣/釼,
// 嶽/岳, 峯/峰, 澤/沢, 龍/竜, 邊/邉/辺, 檜/桧, 塚/冢).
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

private:
    struct Entry {
        QStringList names;     // name, its bracketed parts, alias (name rules)
        QStringList readings;  // reading and alias reading
        QStringList romaji;    // the same folded as romaji (RomajiKey)
        float hyoko = 0;
    };
    std::vector<Entry> entries_;
};
