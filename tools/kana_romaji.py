"""Katakana readings to Hepburn romaji, and a loose key to compare romaji.

The key forgets what romanisations disagree on: macrons, long vowels
written twice or with u (Kōfu, Koufu, Kofu), m or n before b, m, p,
apostrophes and hyphens. Two names with the same key sound alike.
"""
import unicodedata

_BASE = {
    "ア": "a", "イ": "i", "ウ": "u", "エ": "e", "オ": "o",
    "カ": "ka", "キ": "ki", "ク": "ku", "ケ": "ke", "コ": "ko",
    "サ": "sa", "シ": "shi", "ス": "su", "セ": "se", "ソ": "so",
    "タ": "ta", "チ": "chi", "ツ": "tsu", "テ": "te", "ト": "to",
    "ナ": "na", "ニ": "ni", "ヌ": "nu", "ネ": "ne", "ノ": "no",
    "ハ": "ha", "ヒ": "hi", "フ": "fu", "ヘ": "he", "ホ": "ho",
    "マ": "ma", "ミ": "mi", "ム": "mu", "メ": "me", "モ": "mo",
    "ヤ": "ya", "ユ": "yu", "ヨ": "yo",
    "ラ": "ra", "リ": "ri", "ル": "ru", "レ": "re", "ロ": "ro",
    "ワ": "wa", "ヰ": "i", "ヱ": "e", "ヲ": "o", "ン": "n",
    "ガ": "ga", "ギ": "gi", "グ": "gu", "ゲ": "ge", "ゴ": "go",
    "ザ": "za", "ジ": "ji", "ズ": "zu", "ゼ": "ze", "ゾ": "zo",
    "ダ": "da", "ヂ": "ji", "ヅ": "zu", "デ": "de", "ド": "do",
    "バ": "ba", "ビ": "bi", "ブ": "bu", "ベ": "be", "ボ": "bo",
    "パ": "pa", "ピ": "pi", "プ": "pu", "ペ": "pe", "ポ": "po",
    "ヴ": "vu", "ァ": "a", "ィ": "i", "ゥ": "u", "ェ": "e", "ォ": "o",
}
_SMALL_Y = {"ャ": "a", "ュ": "u", "ョ": "o"}


def katakana_to_romaji(text):
    """Full- or half-width katakana to Hepburn romaji, long vowels doubled."""
    text = unicodedata.normalize("NFKC", text)
    out = []
    double_next = False
    for ch in text:
        if ch == "ッ":
            double_next = True
            continue
        if ch in _SMALL_Y and out:
            prev = out.pop()
            # キャ kya, シャ sha, チャ cha, ジャ ja
            stem = prev[:-1] if prev.endswith(("shi", "chi", "ji")) else prev[:-1] + "y"
            out.append(stem + _SMALL_Y[ch])
            continue
        if ch == "ー":
            if out:
                out.append(out[-1][-1])
            continue
        syllable = _BASE.get(ch, "")
        if double_next and syllable:
            syllable = ("t" if syllable.startswith("ch") else syllable[0]) + syllable
            double_next = False
        out.append(syllable)
    return "".join(out)


def loose_key(romaji):
    text = unicodedata.normalize("NFKD", romaji.lower())
    text = "".join(c for c in text if "a" <= c <= "z")
    text = text.replace("mb", "nb").replace("mp", "np").replace("mm", "nm")
    for long, short in (("ou", "o"), ("oo", "o"), ("uu", "u"), ("aa", "a"), ("ii", "i"), ("ee", "e")):
        while long in text:
            text = text.replace(long, short)
    return text
