#pragma once
// A line edit's clear button is looked up in the icon theme, a search through
// the theme's folders that a window's start need not wait for: it is made
// when the field first holds text, the first time it would show.
class QLineEdit;

void EnableClearButtonWhenTyped(QLineEdit* edit);
