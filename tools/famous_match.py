"""Finds the GSI summit that a member of a famous-mountain list names.

The lists and the GSI list write the same mountain differently: ヶ/ケ/ヵ/が
and ッ/ツ between kanji, old and new forms of a character (嶽/岳, 峯/峰,
剱/剣, 朳/杁), 山 for 岳 at the end, a peak given in angle brackets after
its massif, an alias or a popular name given in the GSI notes ("会津駒ヶ岳
（あいづこまがたけ）"). A member is looked for among the summits that share one
of its prefectures, in this order, the first step that finds anything
deciding:

1. a summit whose name, bracketed peak, alias or popular name is the
   member's name; between namesakes the one nearest the member's rough
   position;
2. a peak of a massif of that name (the name before the brackets, or the
   massif a region of the GSI list is named after): the peak whose height
   is nearest the member's, which is the massif's highest peak or the one
   the list means;
3. and 4. the same with 山 and 岳 swapped at the end of the member's name.

A summit whose height differs from the member's by more than
HEIGHT_TOLERANCE metres is another mountain of the same name. Positions in
the lists are rough (some tens of kilometres off), so they only ever choose
between namesakes.
"""
import math
import re

CHARACTERS = str.maketrans({"嶽": "岳", "峯": "峰", "剱": "剣", "劔": "剣", "劒": "剣",
                            "朳": "杁", "〈": "<", "〉": ">"})
KANJI = re.compile(r"[\u3400-\u9fff々]")
SMALL_KE = {"ケ": "ヶ", "ヵ": "ヶ", "が": "ヶ", "ヶ": "ヶ", "ツ": "ッ", "ッ": "ッ"}
# "後方羊蹄山（しりべしやま）" in a note: a name with its reading.
NOTE_NAME = re.compile(r"([^\s\u3000（）：、]+)（[ぁ-ゖー]+）")
# "九州南部（桜島）", "奥羽山脈南部（吾妻山とその周辺）": a region named after a massif.
AREA_MASSIF = re.compile(r"（(.+?)(?:とその周辺)?）$")
# The lists round heights or give older surveys: 安達太良山 1728 against 1700.
HEIGHT_TOLERANCE = 50


def normalise(name):
    text = name.translate(CHARACTERS)
    chars = list(text)
    for i in range(1, len(chars) - 1):
        if chars[i] in SMALL_KE and KANJI.match(chars[i - 1]) and \
                (KANJI.match(chars[i + 1]) or chars[i + 1] == "<"):
            chars[i] = SMALL_KE[chars[i]]
    return "".join(chars)


def peak_names(m):
    """The names of the summit itself."""
    names = {normalise(n["name"]) for n in m["nameMap"]}
    full = normalise(m["name"])
    names.add(full)
    if "<" in full:
        names.add(full.split("<", 1)[1].rstrip(">"))
    names.update(normalise(n) for n in NOTE_NAME.findall(m.get("note", "")) if n != "山名")
    return names


def massif_names(m):
    """The names of the massif the summit belongs to."""
    names = set()
    full = normalise(m["name"])
    if "<" in full:
        names.add(full.split("<", 1)[0])
    area = AREA_MASSIF.search(m["area"])
    if area:
        names.add(normalise(area.group(1)))
    return names


def swapped_suffix(name):
    for old, new in (("山", "岳"), ("岳", "山")):
        if name.endswith(old):
            return name[:-1] + new
    return None


def distance_km(m, member):
    mid = math.radians((m["lat"] + member["lat"]) / 2)
    return math.hypot((m["lat"] - member["lat"]) * 111.2,
                      (m["lng"] - member["lon"]) * 111.2 * math.cos(mid))


def find_summit(member, mountains):
    """Index of the summit the member names, or None."""
    prefectures = set(member["prefectures"])
    candidates = [i for i, m in enumerate(mountains)
                  if prefectures & set(m["prefectures"])
                  and abs(m["altitude"] - member["elevation"]) <= HEIGHT_TOLERANCE]
    name = normalise(member["name"])
    for wanted in (name, swapped_suffix(name)):
        if wanted is None:
            continue
        hits = [i for i in candidates if wanted in peak_names(mountains[i])]
        if hits:
            return min(hits, key=lambda i: distance_km(mountains[i], member))
        hits = [i for i in candidates if wanted in massif_names(mountains[i])]
        if hits:
            return min(hits, key=lambda i: (abs(mountains[i]["altitude"] - member["elevation"]),
                                            distance_km(mountains[i], member)))
    return None


def matches_key(key, m):
    """key is "name", "name@first prefecture" or "name@first prefecture@area"."""
    name, *rest = key.split("@")
    if m["name"] != name:
        return False
    if rest and m["prefectures"][0] != rest[0]:
        return False
    return len(rest) < 2 or m["area"] == rest[1]
