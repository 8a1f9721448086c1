#!/usr/bin/python3
"""Makes data/Yamdat.csv from the GSI list of Japan's major mountains.

Every summit of the list becomes one record of 16 items (CP932, CR LF):
name, reading, alias, alias reading, height, three prefectures ("*" for
none), famous-mountain list code, triangulation code, the three map sheet
names, latitude and longitude as D.MMSS, guide text. Prints the number of
records and the members of each famous-mountain list.

The list codes come from the three famous-mountain lists (see
famous_mountains.py and famous_match.py). Where a list (or the book behind
it) names a summit otherwise than the GSI list does (後方羊蹄山 for 羊蹄山,
八ヶ岳 for 赤岳), that name and its reading become the summit's alias, so
that a search by the book's name finds it.

Usage: tools/make_yamdat.py [JapanMountain.json] [output.csv] [famous-mountains.json]
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cp932_text import write_csv  # noqa: E402
from dms import dms_text  # noqa: E402
import famous_mountains as famous  # noqa: E402
from famous_match import find_summit, matches_key, normalise  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_SOURCE = os.path.join(os.path.dirname(REPO), "shared", "data", "gsi-mountains",
                              "JapanMountain.json")
NUMERIC = {4, 8, 9, 13, 14}
# "後方羊蹄山（しりべしやま）" in a note: a name and its reading.
NOTE_READING = re.compile(r"([^\s\u3000（）：、]+)（([ぁ-ゖー]+)）")


def list_codes(mountains, lists):
    """Famous-mountain list code and member name per summit index, and the
    members left unmarked. The source's lists do not overlap (each holds
    only the members the lower lists lack), so one code per summit is enough
    and a summit named by two members is an error."""
    codes = {}
    members_of = {}
    unmatched = []
    for code, _, members in lists:
        for member in members:
            case = (code, member["name"])
            if case in famous.UNMATCHED:
                if find_summit(member, mountains) is not None:
                    raise SystemExit(f"famous mountain {case} is listed as unmatched but matches")
                unmatched.append((code, member["name"], famous.UNMATCHED[case]))
                continue
            if case in famous.EXPLICIT:
                key = famous.EXPLICIT[case][0]
                hits = [i for i, m in enumerate(mountains) if matches_key(key, m)]
                if len(hits) != 1:
                    raise SystemExit(f"famous mountain {key!r} matches {len(hits)} summits")
                index = hits[0]
            else:
                index = find_summit(member, mountains)
                if index is None:
                    raise SystemExit(f"famous mountain {case} matches no summit: "
                                     "decide it in famous_mountains.py")
                checked = famous.CHECKED.get(case)
                if checked and not matches_key(checked[0], mountains[index]):
                    raise SystemExit(f"famous mountain {case} now matches "
                                     f"{mountains[index]['name']}, not {checked[0]!r}")
            if index in codes:
                raise SystemExit(f"famous mountain {case} names {mountains[index]['name']}, "
                                 f"already on list {codes[index]}")
            codes[index] = code
            members_of[index] = famous.BOOK_NAMES.get(case, (member["name"],))[0]
    return codes, members_of, unmatched


def own_names(m):
    """The summit's names as the lists would write them: its name, the parts
    around its brackets and its aliases."""
    full = normalise(m["name"])
    names = {full, *(normalise(n["name"]) for n in m["nameMap"])}
    if "<" in full:
        massif, peak = full.split("<", 1)
        names.update((massif, peak.rstrip(">")))
    return names


def book_alias(m, member):
    """The member's name and reading when the summit is not already called
    so, else None."""
    if member is None or normalise(member) in own_names(m):
        return None
    from_notes = dict(NOTE_READING.findall(m.get("note", "")))
    from_books = {name: kana for name, kana, _ in famous.BOOK_NAMES.values()}
    kana = from_notes.get(member) or from_books.get(member) or famous.READINGS.get(member)
    if not kana:
        raise SystemExit(f"no reading for the famous mountain {member}: add it to famous_mountains.py")
    return {"name": member, "kana": kana}


def guide(m):
    parts = [f"{m['area']}の山。"]
    if m.get("cordillera"):
        parts.append(f"{m['cordillera']}の峰のひとつ。")
    if m.get("triangulationStationName"):
        parts.append(f"山頂の三角点の点名は「{m['triangulationStationName']}」。")
    elif m.get("isElevationPoint"):
        parts.append("標高は三角点ではなく標高点による。")
    if m.get("note"):
        parts.append(f"備考：{m['note']}。")
    return "".join(parts)


def record(m, code, member=None):
    aliases = [n for n in m["nameMap"] if n["name"] != m["name"]]
    alias = book_alias(m, member) or (aliases[0] if aliases else {"name": "", "kana": ""})
    prefs = (m["prefectures"] + ["*", "*"])[:3]
    # Triangulation class is not in the list: 0 (none known); the station's
    # name stays in the guide. Map sheet names are left empty.
    return [m["name"], m["kana"], alias["name"], alias["kana"], m["altitude"],
            prefs[0], prefs[1], prefs[2], code, 0, "", "", "",
            dms_text(m["lat"]), dms_text(m["lng"]), guide(m)]


def added_mountains():
    for name, kana, height, prefs, lat, lon, area in famous.ADDED:
        yield {"name": name, "kana": kana, "nameMap": [{"name": name, "kana": kana}],
               "altitude": height, "prefectures": prefs, "lat": lat, "lng": lon,
               "area": area, "note": "国土地理院の一覧にない百名山として追加"}


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_SOURCE
    output = sys.argv[2] if len(sys.argv) > 2 else os.path.join(REPO, "data", "Yamdat.csv")
    with open(source, encoding="utf-8") as f:
        mountains = json.load(f)["data"]
    mountains = mountains + list(added_mountains())
    lists = famous.load_lists(sys.argv[3] if len(sys.argv) > 3 else famous.SOURCE)
    codes, members_of, unmatched = list_codes(mountains, lists)
    rows = [record(m, codes.get(i, 0), members_of.get(i)) for i, m in enumerate(mountains)]
    write_csv(output, rows, NUMERIC)
    outside = [m["name"] for m in mountains
               if not (126 <= m["lng"] <= 149 and 26 <= m["lat"] <= 46)]
    print(f"records {len(rows)}")
    books = sum(1 for i, m in enumerate(mountains) if book_alias(m, members_of.get(i)))
    print(f"famous-mountain names as aliases {books}")
    for (code, _, members), label in zip(lists, ("日本百名山", "日本二百名山", "日本三百名山")):
        print(f"{label} {sum(1 for c in codes.values() if c == code)} of {len(members)}")
    for code, name, reason in unmatched:
        print(f"unmarked (list {code}) {name}: {reason}")
    print(f"outside the map {len(outside)}: {' '.join(outside)}")


if __name__ == "__main__":
    main()
