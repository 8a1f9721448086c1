/*
 * Folds names and readings into plain keys and ranks records by how well a typed query matches
 * them. rebuild turns the loaded records into one entry each; find folds the query in the matching
 * ways, compares it with the names, then the readings, then the romaji, and sorts the hits. Entry
 * i stands for MtData[i], so rebuild must run again whenever the records change, or hits point at
 * the wrong ones.
 */
#include "core/mountain_search.h"

#include "core/romaji.h"
#include "core/state.h"

#include <algorithm>

namespace {

bool isAngleBracket(char16_t c)
{
    return c == u'<' || c == u'>' || c == u'〈' || c == u'〉' || c == u'《' || c == u'》';
}

// The letters written for "ga"/"ke" in names: ヶ ヵ ケ が, after the katakana
// have become hiragana (ゖ ゕ け が).
bool isKe(char16_t c)
{
    return c == u'ゖ' || c == u'ゕ' || c == u'け' || c == u'が';
}

// Old and variant forms of kanji that names are written with, as the form
// the search compares.
char16_t commonKanji(char16_t c)
{
    switch (c) {
    case u'劔':
    case u'剣':
    case u'釼':
    case u'劒': return u'剱';
    case u'嶽': return u'岳';
    case u'峯': return u'峰';
    case u'澤': return u'沢';
    case u'龍': return u'竜';
    case u'邊':
    case u'邉': return u'辺';
    case u'檜': return u'桧';
    case u'冢': return u'塚';
    default: return c;
    }
}

// The key must already be folded like the query. A shorter key is ruled out first; the tests then
// run from the strictest to the loosest, so the first that holds is the best.
MatchKind matchOne(const QString& key, const QString& query)
{
    if (key.size() < query.size())
        return MatchKind::None;
    if (key == query)
        return MatchKind::Whole;
    if (key.startsWith(query))
        return MatchKind::Prefix;
    if (key.contains(query))
        return MatchKind::Substring;
    return MatchKind::None;
}

MatchKind bestOf(const QStringList& keys, const QString& query, MatchKind best)
{
    for (const QString& k : keys) {
        // Better kinds have smaller values, so the minimum keeps the best match seen so far.
        best = std::min(best, matchOne(k, query));
        if (best == MatchKind::Whole)
            break;
    }
    return best;
}

// The parts of a name such as 丹沢山<蛭ヶ岳>, split at its brackets.
QStringList bracketParts(const QString& name)
{
    QStringList parts;
    QString part;
    for (QChar c : name) {
        if (isAngleBracket(c.unicode())) {
            if (!part.isEmpty())
                parts << part;
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.isEmpty())
        parts << part;
    // A single part folds to the same key as the whole name, so it is left out.
    return parts.size() > 1 ? parts : QStringList();
}

}  // namespace

QString SearchKey(const QString& text, bool nameRules)
{
    // NFKC comes first because it turns half width katakana and full width letters into the forms
    // that the range tests below expect.
    const QString n = text.normalized(QString::NormalizationForm_KC);
    QString out;
    out.reserve(n.size());
    for (QChar qc : n) {
        char16_t c = qc.unicode();
        // ヶ (U+30F6) less 0x60 is ゖ (U+3096), which the name rules then fold to が.
        if (c >= u'ァ' && c <= u'ヶ')  // katakana with a hiragana twin
            c = char16_t(c - 0x60);
        else if (c >= u'A' && c <= u'Z')
            c = char16_t(c + 0x20);
        if (c == u' ' || c == u'\t' || c == u'\u3000')
            continue;
        if (nameRules) {
            if (isAngleBracket(c))
                continue;
            if (isKe(c))
                c = u'が';
            c = commonKanji(c);
        }
        out += QChar(c);
    }
    return out;
}

void MountainSearchIndex::rebuild(const State& s)
{
    entries_.clear();
    const int count = std::clamp<int>(s.MtCount, 0, kMaxMountains);
    entries_.reserve(count);
    for (int i = 0; i < count; ++i) {
        const MtRecord& r = s.MtData[i];
        Entry e;
        // 丹沢山<蛭ヶ岳> gives 丹沢山蛭が岳, 丹沢山 and 蛭が岳, so either summit alone is a whole match.
        e.names << SearchKey(r.Sanmei, true);
        for (const QString& part : bracketParts(r.Sanmei))
            e.names << SearchKey(part, true);
        if (!r.Sanmei2.isEmpty())
            e.names << SearchKey(r.Sanmei2, true);
        // Readings keep け and が apart, since there they are different sounds.
        e.readings << SearchKey(r.Yomi, false);
        e.romaji << ReadingRomajiKey(r.Yomi);
        if (!r.Yomi2.isEmpty()) {
            e.readings << SearchKey(r.Yomi2, false);
            e.romaji << ReadingRomajiKey(r.Yomi2);
        }
        e.hyoko = r.Hyoko;
        entries_.push_back(std::move(e));
    }
}

QList<SearchHit> MountainSearchIndex::find(const QString& query, int limit) const
{
    QList<SearchHit> hits;
    const QString nameQuery = SearchKey(query, true);
    const QString readingQuery = SearchKey(query, false);
    const QString romajiQuery = RomajiKey(query);
    if (nameQuery.isEmpty() && readingQuery.isEmpty())
        return hits;
    for (int i = 0; i < int(entries_.size()); ++i) {
        const Entry& e = entries_[i];
        // An empty query would count as a prefix of any key, so it is skipped: a lone angle
        // bracket has an empty name form but a reading form that is not.
        MatchKind kind = nameQuery.isEmpty() ? MatchKind::None : bestOf(e.names, nameQuery, MatchKind::None);
        if (kind != MatchKind::Whole && !readingQuery.isEmpty())
            kind = bestOf(e.readings, readingQuery, kind);
        if (kind != MatchKind::Whole && !romajiQuery.isEmpty())
            kind = bestOf(e.romaji, romajiQuery, kind);
        if (kind != MatchKind::None)
            hits.append(SearchHit{i, kind, e.hyoko});
    }
    // Hits are gathered in record order, and the stable sort keeps that order for equal kind and
    // elevation.
    std::stable_sort(hits.begin(), hits.end(), [](const SearchHit& a, const SearchHit& b) {
        if (a.kind != b.kind)
            return a.kind < b.kind;
        return a.hyoko > b.hyoko;
    });
    // Cut after sorting, so that the hits dropped are the lowest ranked.
    if (hits.size() > limit)
        hits.resize(limit);
    return hits;
}
