#include "core/reading_order.h"

#include "core/mountain_search.h"

namespace {

// The small kana and the large kana they are written for.
constexpr char16_t kSmall[] = u"ぁぃぅぇぉっゃゅょゎゕゖ";
constexpr char16_t kLarge[] = u"あいうえおつやゆよわかけ";

// The vowel that ends a hiragana syllable, for the long vowel mark.
char16_t VowelOf(char16_t c)
{
    static const char16_t* const rows[] = {
        u"あぁかがさざただなはばぱまやゃらわゎゕ", u"いぃきぎしじちぢにひびぴみりゐ",
        u"うぅくぐすずつづっぬふぶぷむゆゅるゔ",   u"えぇけげせぜてでねへべぺめれゑゖ",
        u"おぉこごそぞとどのほぼぽもよょろを",
    };
    static const char16_t vowels[] = u"あいうえお";
    for (int v = 0; v < 5; ++v) {
        for (const char16_t* p = rows[v]; *p; ++p) {
            if (*p == c)
                return vowels[v];
        }
    }
    return c;
}

}  // namespace

QString ReadingSortKey(const QString& reading)
{
    const QString folded = SearchKey(reading, false);
    const QString bare = folded.normalized(QString::NormalizationForm_D);
    QString primary;
    primary.reserve(bare.size());
    for (QChar qc : bare) {
        char16_t c = qc.unicode();
        if (c == 0x3099 || c == 0x309A)  // combining voicing marks
            continue;
        for (int i = 0; kSmall[i]; ++i) {
            if (kSmall[i] == c) {
                c = kLarge[i];
                break;
            }
        }
        if (c == u'ー' && !primary.isEmpty())
            c = VowelOf(primary.back().unicode());
        primary += QChar(c);
    }
    // The folded reading after a separator below every letter decides the
    // readings that are equal without the marks.
    return primary + QChar(u'\0') + folded;
}
