// Finding mountains by what the user types.
#include "core/mountain_reader.h"
#include "core/mountain_search.h"
#include "core/state.h"

#include <QtTest>
#include <memory>

namespace {

// One mountain as UTF-8 literals, holding just the fields these searches need: two names, their
// readings, and the elevation that orders hits of the same kind.
struct Row {
    const char* name;
    const char* yomi;
    const char* alias;
    const char* aliasYomi;
    float hyoko;
};

// A small database: the folding cases, and elevations that decide the order.
const Row kRows[] = {
    {"槍ヶ岳", "やりがたけ", "", "", 3180},
    {"駒ケ岳", "こまがたけ", "", "", 2956},
    {"丹沢山<蛭ヶ岳>", "たんざわさん", "", "", 1673},
    {"大山", "だいせん", "伯耆大山", "ほうきだいせん", 1729},
    {"ニセコアンヌプリ", "にせこあんぬぷり", "", "", 1308},
    {"八ヶ岳", "やつがたけ", "赤岳", "あかだけ", 2899},
    {"大山", "おおやま", "", "", 1252},
    {"Mt.Fuji2", "ふじ", "", "", 10},
    {"剱岳", "つるぎだけ", "", "", 2999},
    {"御嶽山", "おんたけさん", "", "", 3067},
};

// Fills a State with names, readings and elevations and extracts nothing, since the search index
// is built from the database records directly. MtCount is both the write position and the final
// count.
std::unique_ptr<State> Database()
{
    auto s = std::make_unique<State>();
    for (const Row& r : kRows) {
        MtRecord& m = s->MtData[s->MtCount++];
        m.Sanmei = QString::fromUtf8(r.name);
        m.Yomi = QString::fromUtf8(r.yomi);
        m.Sanmei2 = QString::fromUtf8(r.alias);
        m.Yomi2 = QString::fromUtf8(r.aliasYomi);
        m.Hyoko = r.hyoko;
    }
    return s;
}

// Turns hits into names through their indices in MtData. Namesakes come out as equal strings, so a
// test that must tell the two 大山 apart looks at the elevation instead.
QStringList Names(const State& s, const QList<SearchHit>& hits)
{
    QStringList names;
    for (const SearchHit& h : hits)
        names << s.MtData[h.index].Sanmei;
    return names;
}

}  // namespace

class TestMountainSearch : public QObject {
    Q_OBJECT
private slots:
    void matches_data();
    void matches();
    void orderIsWholeThenPrefixThenSubstringThenElevation();
    void largestDatabase();
    void sampleDatabase_data();
    void sampleDatabase();
    void rebuildFollowsTheDatabase();
};

// The expected lists are complete, not just the first hits: a query that finds one mountain too
// many fails as well.
void TestMountainSearch::matches_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("names");  // best first
    const QString yari = QStringLiteral("槍ヶ岳");
    QTest::newRow("reading in hiragana") << "やりがたけ" << QStringList{yari};
    QTest::newRow("reading in katakana") << "ヤリガタケ" << QStringList{yari};
    QTest::newRow("reading in half-width katakana") << "ﾔﾘｶﾞﾀｹ" << QStringList{yari};
    // This row and the next two differ only in ケ, ヵ and が, which must all count as the ヶ of the
    // stored name.
    QTest::newRow("name with large ケ") << "槍ケ岳" << QStringList{yari};
    QTest::newRow("name with small ヵ") << "槍ヵ岳" << QStringList{yari};
    QTest::newRow("name with が") << "槍が岳" << QStringList{yari};
    QTest::newRow("ヶ for a name written with ケ") << "駒ヶ岳" << QStringList{"駒ケ岳"};
    QTest::newRow("bracketed part") << "蛭ヶ岳" << QStringList{"丹沢山<蛭ヶ岳>"};
    // The query runs over the "<" in the stored name, so it can match only if the brackets are
    // left out of the comparison.
    QTest::newRow("across the bracket") << "丹沢山蛭" << QStringList{"丹沢山<蛭ヶ岳>"};
    QTest::newRow("with its brackets") << "丹沢山＜蛭ヶ岳＞" << QStringList{"丹沢山<蛭ヶ岳>"};
    QTest::newRow("alias") << "赤岳" << QStringList{"八ヶ岳"};
    // The alias reading is what matches, but the hit is reported under the summit's own name. The
    // other 大山 has no alias and stays out.
    QTest::newRow("alias reading") << "ほうき" << QStringList{"大山"};
    QTest::newRow("katakana name by hiragana") << "にせこ" << QStringList{"ニセコアンヌプリ"};
    QTest::newRow("full-width latin and digits") << "ｍｔ．ｆｕｊｉ２" << QStringList{"Mt.Fuji2"};
    QTest::newRow("spaces ignored") << " やり がたけ " << QStringList{yari};
    QTest::newRow("romaji, hepburn") << "yarigatake" << QStringList{yari};
    // Kunrei writes つ as "tu" where Hepburn has "tsu", and both spellings must reach つるぎ. The
    // spaces and capitals are folded away too.
    QTest::newRow("romaji, kunrei, spaced, upper case") << "TU RU GI" << QStringList{"剱岳"};
    QTest::newRow("romaji prefix") << "tsuru" << QStringList{"剱岳"};
    QTest::newRow("romaji substring") << "takesan" << QStringList{"御嶽山"};
    // The reading is ほうきだいせん: its long ほう may be typed as a plain "ho".
    QTest::newRow("romaji of an alias reading") << "hoki" << QStringList{"大山"};
    // The macron stands for the long vowel of おおやま, so this finds the 大山 read that way and not the
    // one read だいせん.
    QTest::newRow("romaji long vowel") << "Ōyama" << QStringList{"大山"};
    // 劔, 剣 and 釼 in these three rows are other forms of the stored 剱, and each must lead to the
    // same summit.
    QTest::newRow("variant 劔") << "劔岳" << QStringList{"剱岳"};
    QTest::newRow("variant 剣") << "剣岳" << QStringList{"剱岳"};
    QTest::newRow("variant 釼") << "釼" << QStringList{"剱岳"};
    QTest::newRow("variant 岳 for 嶽") << "御岳山" << QStringList{"御嶽山"};
    QTest::newRow("variant 澤") << "丹澤山" << QStringList{"丹沢山<蛭ヶ岳>"};
    // Mt.Fuji2 has the reading ふじ, yet it is not found: kanji in a query are compared as kanji and
    // not turned into a reading.
    QTest::newRow("no match") << "富士山" << QStringList{};
    QTest::newRow("empty") << "" << QStringList{};
    // Once the spaces are dropped nothing is left, and an empty query finds nothing rather than
    // everything.
    QTest::newRow("only spaces") << "　 " << QStringList{};
}

void TestMountainSearch::matches()
{
    QFETCH(QString, query);
    QFETCH(QStringList, names);
    auto s = Database();
    MountainSearchIndex index;
    // The index has to be built from the State before find can return anything from it.
    index.rebuild(*s);
    QCOMPARE(Names(*s, index.find(query)), names);
}

void TestMountainSearch::orderIsWholeThenPrefixThenSubstringThenElevation()
{
    auto s = Database();
    MountainSearchIndex index;
    index.rebuild(*s);
    // 大山 twice whole (higher first), then 伯耆大山 is the alias of the
    // first; 丹沢山 contains 山 only.
    const QList<SearchHit> hits = index.find(QStringLiteral("大山"));
    // The higher 大山 matches by its name and again inside its alias 伯耆大山, but gives one hit, of the
    // better kind.
    QCOMPARE(hits.size(), 2);
    QCOMPARE(hits[0].kind, MatchKind::Whole);
    QCOMPARE(hits[0].hyoko, 1729.0f);
    QCOMPARE(hits[1].hyoko, 1252.0f);

    // "がたけ" ends three readings: substrings, by elevation.
    QCOMPARE(Names(*s, index.find(QStringLiteral("がたけ"))), (QStringList{"槍ヶ岳", "駒ケ岳", "八ヶ岳"}));
    // "や": prefix of やりがたけ and やつがたけ, inside おおやま.
    const QList<SearchHit> ya = index.find(QStringLiteral("や"));
    // The two prefix matches come first, 3180 before 2899, and the substring match in おおやま
    // follows.
    QCOMPARE(Names(*s, ya), (QStringList{"槍ヶ岳", "八ヶ岳", "大山"}));
    QCOMPARE(ya[0].kind, MatchKind::Prefix);
    QCOMPARE(ya[2].kind, MatchKind::Substring);
    // A whole match beats a higher prefix match.
    QCOMPARE(Names(*s, index.find(QStringLiteral("赤岳"))).value(0), QStringLiteral("八ヶ岳"));
    // The second argument caps the number of hits. At least five names hold 岳, so two is the limit
    // at work and not the number of matches.
    QCOMPARE(index.find(QStringLiteral("岳"), 2).size(), 2);
}

// Fills the database to its maximum with elevation equal to index, so that among hits of the same
// kind the highest index comes first.
void TestMountainSearch::largestDatabase()
{
    auto s = std::make_unique<State>();
    s->MtCount = kMaxMountains;
    for (int i = 0; i < kMaxMountains; ++i) {
        s->MtData[i].Sanmei = QStringLiteral("山%1岳").arg(i);
        s->MtData[i].Yomi = QStringLiteral("やま%1だけ").arg(i);
        s->MtData[i].Hyoko = float(i);
    }
    MountainSearchIndex index;
    index.rebuild(*s);
    QCOMPARE(index.size(), kMaxMountains);
    // 1999 is the one whole match; the others hold it inside.
    const QList<SearchHit> hits = index.find(QStringLiteral("山1999岳"));
    QCOMPARE(hits.size(), 1);
    QCOMPARE(hits[0].index, 1999);
    // The limit is set far above the database size so that it cuts nothing off. The names begin
    // with 山 and the readings with やま, so the hits are all substrings and elevation alone orders
    // them, from 1999 down to 199.
    const QList<SearchHit> nines = index.find(QStringLiteral("199"), 10000);
    QCOMPARE(nines.size(), 12);  // 199, 1199 and 1990..1999
    QCOMPARE(nines[0].index, 1999);
    QCOMPARE(nines.last().index, 199);
    // Every reading begins with やま, so the whole database matches and the result is cut to 200.
    QCOMPARE(index.find(QStringLiteral("やま")).size(), 200);  // the default limit
}

// What hikers type, on the bundled sample: the mountain they mean first (or,
// for a name shared by many summits, among the rows).
void TestMountainSearch::sampleDatabase_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("name");
    // True demands that the mountain be the first hit; false only that it be somewhere among the
    // hits, for names that several summits share.
    QTest::addColumn<bool>("first");
    QTest::newRow("tsurugi") << "tsurugi"
                             << "剱岳" << true;
    QTest::newRow("TSURUGI") << "TSURUGI"
                             << "剱岳" << true;
    QTest::newRow("tu ru gi") << "tu ru gi"
                              << "剱岳" << true;
    QTest::newRow("yarigatake") << "yarigatake"
                                << "槍ヶ岳" << true;
    QTest::newRow("kitadake") << "kitadake"
                              << "北岳" << true;
    QTest::newRow("ontake") << "ontake"
                            << "御嶽山<剣ヶ峰>" << false;
    QTest::newRow("劔岳") << "劔岳"
                          << "剱岳" << true;
    QTest::newRow("御岳山 for 御嶽山") << "御岳山"
                                       << "御嶽山<剣ヶ峰>" << false;
    // The famous-mountain books' names, aliases of the summits they name.
    QTest::newRow("八ヶ岳") << "八ヶ岳"
                            << "赤岳" << true;
    QTest::newRow("甲斐駒ヶ岳") << "甲斐駒ヶ岳"
                                << "駒ヶ岳" << true;
    QTest::newRow("木曽駒ヶ岳 by reading") << "きそこま"
                                           << "駒ヶ岳" << true;
    QTest::newRow("鳳凰山") << "鳳凰山"
                            << "観音ヶ岳" << true;
    QTest::newRow("九重山") << "九重山"
                            << "くじゅう連山<中岳>" << true;
    QTest::newRow("後方羊蹄山") << "後方羊蹄山"
                                << "羊蹄山" << true;
    QTest::newRow("後方羊蹄山 by romaji") << "shiribeshi"
                                          << "羊蹄山" << true;
    QTest::newRow("穂高岳") << "穂高岳"
                            << "奥穂高岳" << true;
    QTest::newRow("大峰山") << "大峰山"
                            << "八経ヶ岳" << true;
    QTest::newRow("桜島") << "桜島"
                          << "御岳" << true;
}

void TestMountainSearch::sampleDatabase()
{
    QFETCH(QString, query);
    QFETCH(QString, name);
    QFETCH(bool, first);
    // Static, so the sample file is read once, by the first data row, and shared by the rest;
    // const, so that no row can change it for the next.
    static const std::unique_ptr<State> sample = [] {
        auto s = std::make_unique<State>();
        // KUMORO_SOURCE_DIR has to be a string literal, as it is joined to the path at compile
        // time.
        s->MtDataFile = QStringLiteral(KUMORO_SOURCE_DIR "/data/Yamdat.csv");
        ReadMtData(*s);
        return s;
    }();
    // The reader's result is not looked at above, so this is where a file that did not load shows
    // up, before the searches fail for no visible reason.
    QVERIFY(sample->MtCount > 1000);
    MountainSearchIndex index;
    index.rebuild(*sample);
    const QStringList names = Names(*sample, index.find(query));
    // value(0) gives an empty string when there are no hits, so the check fails cleanly. The
    // message lists the first five names found.
    QVERIFY2(first ? names.value(0) == name : names.contains(name), qPrintable(names.mid(0, 5).join(u' ')));
}

void TestMountainSearch::rebuildFollowsTheDatabase()
{
    auto s = Database();
    MountainSearchIndex index;
    index.rebuild(*s);
    // The records stay in MtData and only the count drops to 0. The rebuild must go by the count
    // and also forget the entries it made before.
    s->MtCount = 0;
    index.rebuild(*s);
    QCOMPARE(index.size(), 0);
    QVERIFY(index.find(QStringLiteral("やり")).isEmpty());
}

QTEST_GUILESS_MAIN(TestMountainSearch)
#include "tst_mountain_search.moc"
