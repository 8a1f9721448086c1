#pragma once
// Japanese readings in dictionary order: kana compared first without their
// voicing marks and with small kana as large ones, a long vowel mark as the
// vowel it lengthens; only readings equal that way are told apart by the
// marks. Katakana and hiragana, full and half width, count as the same.
#include <QString>

// A key whose code-point order is that order: "だいせん" sorts before
// "たんざわさん", "かき" before "かぎ" before "がき" before "きか".
QString ReadingSortKey(const QString& reading);
