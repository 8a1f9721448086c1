// Readings in Latin letters: the Hepburn spelling shown in English, and the
// folding that lets every usual spelling of a reading find it.
#include "core/romaji.h"

#include <QtTest>

// Both main tests are table-driven: Qt runs each test slot once per row of the slot named like it
// with `_data` at the end. The first compares Hepburn() with an exact spelling. The second folds
// the typed text with RomajiKey() and the kana with ReadingRomajiKey() and wants equal keys, never
// a particular key text, so the folded form may change as long as both functions change together.
// The last test covers input that gives no key, and half-typed input.
class TestRomaji : public QObject {
    Q_OBJECT
private slots:
    void hepburn_data();
    void hepburn();
    void spellingsFoldAlike_data();
    void spellingsFoldAlike();
    void notRomaji();
};

void TestRomaji::hepburn_data()
{
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QString>("romaji");
    QTest::newRow("plain") << "つるぎだけ"
                           << "Tsurugidake";
    QTest::newRow("katakana") << "ニセコアンヌプリ"
                              << "Nisekoannupuri";
    QTest::newRow("half-width katakana") << "ﾔﾘｶﾞﾀｹ"
                                         << "Yarigatake";
    QTest::newRow("small tsu") << "はっこうださん"
                               << "Hakkōdasan";
    // The doubled consonant is written t before ch, so まっちゃ gives tch, whereas はっこう above simply
    // doubles its k.
    QTest::newRow("small tsu before chi") << "まっちゃ"
                                          << "Matcha";
    // The apostrophe keeps ん followed by い apart from に: without it げんいち and げにち would both read
    // Genichi.
    QTest::newRow("n before a vowel") << "げんいち"
                                      << "Gen'ichi";
    QTest::newRow("n before y") << "しんよう"
                                << "Shin'yō";
    // One word holds both cases: ん stays n before b, not m, and takes an apostrophe before や.
    QTest::newRow("n before b") << "さんぼんやり"
                                << "Sanbon'yari";
    // The long vowel opens the word, so the capital has to fall on the macron letter itself.
    QTest::newRow("long o as ou and oo") << "おおやま"
                                         << "Ōyama";
    // Two long vowels in a row: ほう and おう each give their own ō, and the four kana must not merge
    // into one vowel.
    QTest::newRow("long o as ou") << "ほうおうざん"
                                  << "Hōōzan";
    QTest::newRow("long u") << "じゅうにがたけ"
                            << "Jūnigatake";
    QTest::newRow("youon") << "しゃりだけ"
                           << "Sharidake";
    // ぢ and づ are spelled like じ and ず, so ちぢみづか has ji and zu where a kana table might give di
    // and du.
    QTest::newRow("ぢ and づ") << "ちぢみづか"
                               << "Chijimizuka";
    QTest::newRow("ふ") << "ふじさん"
                        << "Fujisan";
    // A small vowel replaces the vowel of the kana before it: ファ is fa and ティ is ti.
    QTest::newRow("loanword") << "ファイティング"
                              << "Faitingu";
    // After i the long mark repeats the vowel, giving ii, where a long o or u takes a macron.
    QTest::newRow("choonpu") << "スキー"
                             << "Sukii";
    // The bracket starts a new word, so the K after it is a capital too.
    QTest::newRow("bracketed peak") << "おんたけさん<けんがみね>"
                                    << "Ontakesan<Kengamine>";
    QTest::newRow("no kana") << ""
                             << "";
}

void TestRomaji::hepburn()
{
    QFETCH(QString, reading);
    QFETCH(QString, romaji);
    QCOMPARE(Hepburn(reading), romaji);
}

// Each typed spelling folds as the reading does.
void TestRomaji::spellingsFoldAlike_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reading");
    QTest::newRow("hepburn") << "tsurugidake"
                             << "つるぎだけ";
    QTest::newRow("kunrei tu") << "turugidake"
                               << "つるぎだけ";
    QTest::newRow("upper case") << "TSURUGIDAKE"
                                << "つるぎだけ";
    QTest::newRow("mixed case and spaces") << "Tu Ru Gi dake"
                                           << "つるぎだけ";
    QTest::newRow("hyphen") << "Tsurugi-dake"
                            << "つるぎだけ";
    QTest::newRow("full-width latin") << "ｔｓｕｒｕｇｉ"
                                      << "つるぎ";
    QTest::newRow("shi") << "shirane"
                         << "しらね";
    QTest::newRow("si") << "sirane"
                        << "しらね";
    QTest::newRow("chi") << "chichibu"
                         << "ちちぶ";
    QTest::newRow("ti") << "titibu"
                        << "ちちぶ";
    QTest::newRow("fu") << "fuji"
                        << "ふじ";
    QTest::newRow("hu zi") << "huzi"
                           << "ふじ";
    QTest::newRow("ji for ぢ") << "chijimi"
                               << "ちぢみ";
    // Mixes two habits: ti for ち and di for ぢ must end in the same key as chi and ji in the row
    // above.
    QTest::newRow("di for ぢ") << "tidimi"
                               << "ちぢみ";
    QTest::newRow("du for づ") << "mikadukiyama"
                               << "みかづきやま";
    QTest::newRow("sha") << "sharidake"
                         << "しゃりだけ";
    QTest::newRow("sya") << "syaridake"
                         << "しゃりだけ";
    QTest::newRow("cha") << "chausu"
                         << "ちゃうす";
    QTest::newRow("tya") << "tyausu"
                         << "ちゃうす";
    QTest::newRow("ja") << "jakotsu"
                        << "じゃこつ";
    QTest::newRow("zya") << "zyakotu"
                         << "じゃこつ";
    QTest::newRow("jya") << "jyakotsu"
                         << "じゃこつ";
    QTest::newRow("small tsu, hepburn") << "hakkoda"
                                        << "はっこうだ";
    QTest::newRow("small tsu before chi, hepburn") << "matcha"
                                                   << "まっちゃ";
    QTest::newRow("small tsu before chi, kunrei") << "mattya"
                                                  << "まっちゃ";
    QTest::newRow("n before a vowel with apostrophe") << "gen'ichi"
                                                      << "げんいち";
    // Together with the row above this means that the key cannot keep the apostrophe: both typings
    // must equal the one key of げんいち.
    QTest::newRow("n before a vowel without") << "genichi"
                                              << "げんいち";
    QTest::newRow("m before b") << "sambon"
                                << "さんぼん";
    QTest::newRow("m before m") << "sammai"
                                << "さんまい";
    QTest::newRow("m before p") << "kempeki"
                                << "けんぺき";
    QTest::newRow("n before b") << "sanbon"
                                << "さんぼん";
    QTest::newRow("ō") << "Ōyama"
                       << "おおやま";
    QTest::newRow("ô") << "ôyama"
                       << "おおやま";
    QTest::newRow("oo") << "ooyama"
                        << "おおやま";
    // The h here only marks the long o, so Ohyama has to lose it while a spelling such as hakkoda
    // keeps its h.
    QTest::newRow("oh") << "Ohyama"
                        << "おおやま";
    // With this row the key cannot record vowel length: oyama, ooyama and Ōyama all equal the key
    // of おおやま.
    QTest::newRow("o alone") << "oyama"
                             << "おおやま";
    QTest::newRow("ou for おう") << "houou"
                                 << "ほうおう";
    QTest::newRow("ō for おう") << "Hōō"
                                << "ほうおう";
    QTest::newRow("ū") << "Jūni"
                       << "じゅうに";
    QTest::newRow("uu") << "juuni"
                        << "じゅうに";
    QTest::newRow("u alone") << "zyuni"
                             << "じゅうに";
    // A typed hyphen may stand for the long mark or, as in Tsurugi-dake, for a mere separator; it
    // leaves no trace in the key either way.
    QTest::newRow("ー in the typing") << "su-ki-"
                                      << "すきー";
    QTest::newRow("ー in the reading") << "suki"
                                       << "スキー";
    QTest::newRow("wo") << "wo"
                        << "を";
}

void TestRomaji::spellingsFoldAlike()
{
    QFETCH(QString, typed);
    QFETCH(QString, reading);
    // Two empty keys would compare equal, so a spelling rejected as not Latin would pass the
    // comparison below without this check.
    QVERIFY(!RomajiKey(typed).isEmpty());
    QCOMPARE(RomajiKey(typed), ReadingRomajiKey(reading));
}

void TestRomaji::notRomaji()
{
    QVERIFY(RomajiKey(QStringLiteral("つるぎ")).isEmpty());
    // A single kanji makes the whole text count as not romaji; the Latin part is not folded by
    // itself.
    QVERIFY(RomajiKey(QStringLiteral("tsurugi岳")).isEmpty());
    QVERIFY(RomajiKey(QStringLiteral("1999")).isEmpty());
    // Spaces and hyphens are dropped in folding, so nothing is left here for a key.
    QVERIFY(RomajiKey(QStringLiteral(" - ")).isEmpty());
    // Partly typed: what has been typed so far begins the folded reading.
    QVERIFY(ReadingRomajiKey(QStringLiteral("しゃり")).startsWith(RomajiKey(QStringLiteral("sh"))));
    // ちゃ can be typed cha or tya, so a lone ch has to fold to the start of the key these spellings
    // share. Folding whole syllables alone would make the match vanish between keystrokes.
    QVERIFY(ReadingRomajiKey(QStringLiteral("ちゃうす")).startsWith(RomajiKey(QStringLiteral("ch"))));
    QVERIFY(ReadingRomajiKey(QStringLiteral("つるぎ")).startsWith(RomajiKey(QStringLiteral("ts"))));
    // The lone j must begin the key that ja, jya and zya have in common.
    QVERIFY(ReadingRomajiKey(QStringLiteral("じゃこつ")).startsWith(RomajiKey(QStringLiteral("j"))));
}

QTEST_GUILESS_MAIN(TestRomaji)
#include "tst_romaji.moc"
