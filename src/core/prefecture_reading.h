#pragma once
// How the names of the 47 prefectures are read, so that a list of them
// sorts as a Japanese reader expects.
#include <QString>

// "ながのけん" for 長野県; empty for a text that is not a prefecture's name.
QString PrefectureReading(const QString& prefecture);
