#pragma once
// Readings in Latin letters: the Hepburn spelling shown beside the kana, and
// the folded form that lets "tsurugi", "turugi" and "TU RU GI" find the same
// reading.
#include <QString>

// The Hepburn romanisation of a kana reading (hiragana or katakana, full or
// half width), capitalised: つるぎだけ → Tsurugidake, おおやま → Ōyama,
// げんいち → Gen'ichi. Other characters stay as they are, and each word is
// capitalised: こまがたけ<けんがみね> → Komagatake<Kengamine>.
QString Hepburn(const QString& reading);

// The folded form of romaji as people type it, so that Hepburn, Kunrei and
// Nihon-shiki spellings compare equal: lower case; no spaces, hyphens,
// apostrophes or ー; tsu/tu, shi/si, chi/ti, fu/hu, ji/zi/di, zu/du,
// sha/sya, cha/tya, ja/zya/jya as one; m before b, m, p as n; long vowels
// (ō, ô, ou, oo, oh; ū, û, uu) as one vowel. Empty when the text holds
// anything but Latin letters and those marks.
QString RomajiKey(const QString& text);

// The same folded form made from a kana reading: RomajiKey(Hepburn(r)).
QString ReadingRomajiKey(const QString& reading);
