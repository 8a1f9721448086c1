#include "core/romaji.h"

#include <QHash>

namespace {

// Hiragana syllables; katakana are turned into hiragana before the look-up.
const QHash<char16_t, const char*>& syllables()
{
    static const QHash<char16_t, const char*> table = {
        {u'あ', "a"},  {u'い', "i"},  {u'う', "u"},   {u'え', "e"},   {u'お', "o"},   {u'か', "ka"}, {u'き', "ki"},
        {u'く', "ku"}, {u'け', "ke"}, {u'こ', "ko"},  {u'さ', "sa"},  {u'し', "shi"}, {u'す', "su"}, {u'せ', "se"},
        {u'そ', "so"}, {u'た', "ta"}, {u'ち', "chi"}, {u'つ', "tsu"}, {u'て', "te"},  {u'と', "to"}, {u'な', "na"},
        {u'に', "ni"}, {u'ぬ', "nu"}, {u'ね', "ne"},  {u'の', "no"},  {u'は', "ha"},  {u'ひ', "hi"}, {u'ふ', "fu"},
        {u'へ', "he"}, {u'ほ', "ho"}, {u'ま', "ma"},  {u'み', "mi"},  {u'む', "mu"},  {u'め', "me"}, {u'も', "mo"},
        {u'や', "ya"}, {u'ゆ', "yu"}, {u'よ', "yo"},  {u'ら', "ra"},  {u'り', "ri"},  {u'る', "ru"}, {u'れ', "re"},
        {u'ろ', "ro"}, {u'わ', "wa"}, {u'ゐ', "i"},   {u'ゑ', "e"},   {u'を', "o"},   {u'が', "ga"}, {u'ぎ', "gi"},
        {u'ぐ', "gu"}, {u'げ', "ge"}, {u'ご', "go"},  {u'ざ', "za"},  {u'じ', "ji"},  {u'ず', "zu"}, {u'ぜ', "ze"},
        {u'ぞ', "zo"}, {u'だ', "da"}, {u'ぢ', "ji"},  {u'づ', "zu"},  {u'で', "de"},  {u'ど', "do"}, {u'ば', "ba"},
        {u'び', "bi"}, {u'ぶ', "bu"}, {u'べ', "be"},  {u'ぼ', "bo"},  {u'ぱ', "pa"},  {u'ぴ', "pi"}, {u'ぷ', "pu"},
        {u'ぺ', "pe"}, {u'ぽ', "po"}, {u'ゔ', "vu"},  {u'ゕ', "ka"},  {u'ゖ', "ke"},  {u'ゎ', "wa"},
    };
    return table;
}

bool isVowel(QChar c)
{
    return c == u'a' || c == u'i' || c == u'u' || c == u'e' || c == u'o';
}

char16_t smallVowel(char16_t c)
{
    switch (c) {
    case u'ぁ': return u'a';
    case u'ぃ': return u'i';
    case u'ぅ': return u'u';
    case u'ぇ': return u'e';
    case u'ぉ': return u'o';
    default: return 0;
    }
}

char16_t smallY(char16_t c)
{
    switch (c) {
    case u'ゃ': return u'a';
    case u'ゅ': return u'u';
    case u'ょ': return u'o';
    default: return 0;
    }
}

// The reading as syllables in Hepburn, long vowels written twice (ー as the
// vowel before it, or left out for the folded form), ん before a vowel or y
// followed by an apostrophe. For display, other characters (the brackets of
// こまがたけ<けんがみね>) are kept as they are.
QStringList hepburnSyllables(const QString& reading, bool forDisplay)
{
    const QString n = reading.normalized(QString::NormalizationForm_KC);
    QStringList out;
    bool doubleNext = false;
    for (QChar qc : n) {
        char16_t c = qc.unicode();
        if (c >= u'ァ' && c <= u'ヶ')
            c = char16_t(c - 0x60);
        if (c == u'っ') {
            doubleNext = true;
            continue;
        }
        if (c == u'ー') {
            if (forDisplay && !out.isEmpty() && isVowel(out.last().back()))
                out << QString(out.last().back());
            continue;
        }
        QString syl;
        if (const char16_t v = smallY(c); v && !out.isEmpty() && out.last().endsWith(u'i') && out.last().size() > 1) {
            // きゃ kya, しゃ sha, ちゃ cha, じゃ ja
            QString stem = out.takeLast().chopped(1);
            if (!stem.endsWith(QLatin1String("sh")) && !stem.endsWith(QLatin1String("ch")) && !stem.endsWith(u'j'))
                stem += u'y';
            out << stem + QChar(v);
            continue;
        }
        if (const char16_t v = smallVowel(c); v && !out.isEmpty() && out.last().size() > 1) {
            // ふぁ fa, てぃ ti, ちぇ che, ゔぁ va
            out << out.takeLast().chopped(1) + QChar(v);
            continue;
        }
        if (const char16_t v = smallVowel(c) ? smallVowel(c) : smallY(c))
            syl = c == u'ゃ' || c == u'ゅ' || c == u'ょ' ? QStringLiteral("y") + QChar(v) : QString(QChar(v));
        else if (const auto it = syllables().constFind(c); it != syllables().constEnd())
            syl = QLatin1String(it.value());
        else if (c == u'ん')
            syl = QStringLiteral("n");
        else if (forDisplay && !(c >= u'ぁ' && c <= u'ゟ')) {
            out << QString(QChar(c));
            doubleNext = false;
            continue;
        } else
            continue;
        if (doubleNext && !isVowel(syl.front()) && syl != QLatin1String("n"))
            syl.prepend(syl.startsWith(QLatin1String("ch")) ? u't' : syl.front());
        doubleNext = false;
        if (!out.isEmpty() && out.last() == QLatin1String("n") && (isVowel(syl.front()) || syl.front() == u'y'))
            out.last() += u'\'';
        out << syl;
    }
    return out;
}

}  // namespace

QString Hepburn(const QString& reading)
{
    const QString plain = hepburnSyllables(reading, true).join(QString());
    QString out;
    out.reserve(plain.size());
    for (QChar c : plain) {
        // ou, oo → ō and uu → ū, as Hepburn writes long vowels.
        if (!out.isEmpty() && ((out.back() == u'o' && (c == u'o' || c == u'u')) || (out.back() == u'u' && c == u'u'))) {
            out.back() = out.back() == u'o' ? QChar(u'ō') : QChar(u'ū');
            continue;
        }
        out += c;
    }
    // Each word capitalised: the reading, and a bracketed peak's reading.
    for (qsizetype i = 0; i < out.size(); ++i)
        if (out[i].isLetter() && (i == 0 || !out[i - 1].isLetter()) && (i == 0 || out[i - 1] != u'\''))
            out[i] = out[i].toUpper();
    return out;
}

QString RomajiKey(const QString& text)
{
    const QString lower = text.normalized(QString::NormalizationForm_KC).toLower();
    QString s;
    s.reserve(lower.size() + 4);
    for (QChar qc : lower) {
        const char16_t c = qc.unicode();
        if (c >= u'a' && c <= u'z') {
            s += qc;
            continue;
        }
        switch (c) {
        case u'ā':
        case u'â': s += QLatin1String("aa"); break;
        case u'ī':
        case u'î': s += QLatin1String("ii"); break;
        case u'ū':
        case u'û': s += QLatin1String("uu"); break;
        case u'ē':
        case u'ê': s += QLatin1String("ee"); break;
        case u'ō':
        case u'ô': s += QLatin1String("oo"); break;
        case u' ':
        case u'\t':
        case u'\u3000':
        case u'-':
        case u'\'':
        case u'’':
        case u'ー':
        case u'・':
        case u'.': break;
        default: return QString();
        }
    }
    QString out;
    out.reserve(s.size() + 4);
    const auto at = [&s](qsizetype i) { return i < s.size() ? s[i] : QChar(); };
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        const QChar next = at(i + 1);
        // sh, ch, j: before i the bare consonant (si, ti, zi), before another
        // vowel the y-form (sya, tya, zya); at the end of what was typed so
        // far, the bare consonant, which begins both.
        if ((c == u's' || c == u'c') && next == u'h') {
            out += c == u's' ? u's' : u't';
            ++i;
            if (isVowel(at(i + 1)) && at(i + 1) != u'i')
                out += u'y';
            continue;
        }
        if (c == u'c') {  // the first c of cch
            out += u't';
            continue;
        }
        if (c == u'j') {
            out += u'z';
            if (isVowel(next) && next != u'i')
                out += u'y';
            continue;
        }
        if (c == u'd' && (next == u'i' || next == u'u' || next == u'y')) {
            out += u'z';
            continue;
        }
        if (c == u't' && next == u's') {
            out += u't';
            ++i;
            continue;
        }
        if (c == u'f' && next == u'u') {
            out += u'h';
            continue;
        }
        if (c == u'm' && (next == u'b' || next == u'm' || next == u'p')) {
            out += u'n';
            continue;
        }
        if (c == u'w' && next == u'o')
            continue;
        // oh before a consonant is a long o (Ohno, Ohyama), as passports write it.
        if (!out.isEmpty() && out.back() == u'o' && c == u'h' && !isVowel(next))
            continue;
        if (!out.isEmpty() && ((out.back() == u'o' && (c == u'o' || c == u'u')) || (out.back() == u'u' && c == u'u')))
            continue;
        out += c;
    }
    return out;
}

QString ReadingRomajiKey(const QString& reading)
{
    return RomajiKey(hepburnSyllables(reading, false).join(QString()));
}
