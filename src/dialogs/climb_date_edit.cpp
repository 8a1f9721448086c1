#include "dialogs/climb_date_edit.h"

#include "core/typed_input.h"

#include <QKeyEvent>

namespace {

constexpr qsizetype kLongestTypedDate = 12;  // 2023年08月10日 and some blanks

bool DateCharacter(QChar c)
{
    return c.isDigit() || QStringView(u"-/.年月日－／．").contains(c);
}

// The day's digits are all there: two of them, a closing 日, or eight
// digits in a row.
bool WholeDay(const QString& typed)
{
    if (typed.endsWith(u'日'))
        return true;
    qsizetype digits = 0;
    while (digits < typed.size() && typed[typed.size() - 1 - digits].isDigit())
        ++digits;
    return digits == 8 || (digits == 2 && digits < typed.size());
}

}  // namespace

ClimbDateEdit::ClimbDateEdit(QWidget* parent) : QDateEdit(parent) { }

void ClimbDateEdit::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    const bool typing = text.size() == 1 && DateCharacter(text[0])
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!typing) {
        // Enter takes a date typed so far; any other key starts afresh.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            takeTyped(true);
        typed_.clear();
        QDateEdit::keyPressEvent(event);
        return;
    }
    // The usual typing goes on meanwhile; a whole date then overrides it.
    QDateEdit::keyPressEvent(event);
    typed_ += text;
    if (typed_.size() > kLongestTypedDate)
        typed_.remove(0, typed_.size() - kLongestTypedDate);
    takeTyped(WholeDay(typed_));
}

void ClimbDateEdit::takeTyped(bool complete)
{
    if (!complete)
        return;
    // The whole date may begin anywhere after an earlier slip of the keys.
    for (qsizetype from = 0; from < typed_.size(); ++from) {
        const QDate date = TypedDate(QStringView(typed_).mid(from));
        if (date.isValid()) {
            setDate(date);
            typed_.clear();
            return;
        }
    }
}

void ClimbDateEdit::focusInEvent(QFocusEvent* event)
{
    typed_.clear();
    QDateEdit::focusInEvent(event);
}

void ClimbDateEdit::focusOutEvent(QFocusEvent* event)
{
    takeTyped(true);
    typed_.clear();
    QDateEdit::focusOutEvent(event);
}

void ClimbDateEdit::mousePressEvent(QMouseEvent* event)
{
    typed_.clear();
    QDateEdit::mousePressEvent(event);
}
