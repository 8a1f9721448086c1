"""The famous-mountain lists and the cases their names do not settle.

The membership comes from ../shared/data/famous-mountains/famous-mountains.json:
list 1 is 日本百名山, list 2 the hundred that 日本二百名山 adds to it, list 3
the hundred and one that 日本三百名山 adds to both. famous_match.py finds each
member's GSI summit; the tables here hold the members it cannot find and
the doubtful pairs, each decided by hand with the reason.
"""
import json
import os

SOURCE = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                      "shared", "data", "famous-mountains", "famous-mountains.json")

# (list code, member name): (GSI summit as "name", "name@first prefecture" or
# "name@first prefecture@area", reason).
EXPLICIT = {
    (1, "阿寒岳"): ("雌阿寒岳", "the highest of the 阿寒 volcanoes, and the list's 1499 m"),
    (1, "大峰山"): ("八経ヶ岳", "the highest peak of the 大峰 range, 1915 m as in the list"),
    (1, "九重山"): ("くじゅう連山<中岳>", "the highest peak of the massif, 1791 m as in the list"),
    (2, "北海道駒ヶ岳"): ("駒ヶ岳<剣ヶ峯>@北海道", "the only 駒ヶ岳 of Hokkaido in the list"),
    (2, "秋田駒ヶ岳"): ("駒ヶ岳<男女岳>@秋田県@奥羽山脈北部",
                    "the highest peak of 秋田駒ヶ岳; the other 駒ヶ岳 of 秋田県 is 藤里駒ヶ岳"),
    (3, "日の出岩"): ("五葉山", "日の出岩 is the summit rock of 五葉山, 1351 m as in the list"),
    (3, "青海黒姫山"): ("黒姫山@新潟県@飛騨山脈北部", "the 黒姫山 of 青海 (糸魚川), 1221 m"),
    (3, "笠ヶ岳"): ("笠ヶ岳@長野県",
                  "the 笠ヶ岳 of 志賀高原, 2076 m as in the list, which names 群馬県 and "
                  "a position 30 km off"),
    (3, "爺ヶ岳中峰"): ("爺ヶ岳", "the GSI summit of 爺ヶ岳 is its middle peak, 2670 m"),
    (3, "大和葛城山"): ("葛城山@奈良県", "the 葛城山 on the 奈良・大阪 border, 959 m"),
}

# (list code, member name): (GSI summit, reason) for pairs that the rules
# settle but that were doubtful and checked by hand; the generator stops if
# the rules ever settle them otherwise.
CHECKED = {
    (1, "吾妻山"): ("西吾妻山", "the highest peak of the 吾妻 range, 2035 m as in the list"),
    (1, "安達太良山"): ("安達太良山", "the list's 1728 m is an old survey; the summit of "
                                "that name is 1700 m, 鉄山 (1709 m) is another peak"),
    (1, "朝日岳"): ("朝日岳<大朝日岳>", "the 朝日岳 of the 朝日山地, 1871 m; the 朝日岳 of "
                                  "新潟県 and 富山県 is a member of list 3"),
    (1, "谷川岳"): ("谷川岳<オキノ耳>", "the main summit, 1977 m as in the list; 茂倉岳 is 1 m higher"),
    (1, "草津白根山"): ("白根山@群馬県@苗場山・白根山・浅間山",
                    "the GSI notes give this summit the name 草津白根山 and the list its "
                    "2160 m; 本白根山 (2171 m) is a summit of its own"),
    (1, "丹沢山"): ("丹沢山", "the list's 1567 m is 丹沢山 itself, not the massif's highest "
                           "peak 蛭ヶ岳 (1673 m)"),
    (1, "鳳凰山"): ("観音ヶ岳", "the highest of 鳳凰三山, 2841 m"),
    (1, "乗鞍岳"): ("乗鞍岳<剣ヶ峰>", "the 乗鞍岳 of 飛騨山脈南部; the one near 白馬 is 2469 m"),
    (2, "桜島"): ("御岳@鹿児島県@九州南部（桜島）", "the summit of 桜島 (北岳), 1117 m"),
    (3, "乳頭山"): ("烏帽子岳@岩手県", "the GSI gives 乳頭山 as the alias of this 烏帽子岳, 1478 m"),
    (3, "神威岳"): ("神威岳", "the 神威岳 of the 日高 range, 1600 m as in the list; the "
                           "list's position is 61 km off"),
}

# (list code, member name): why no GSI summit is marked.
UNMATCHED = {
    (3, "二岐山"): "not in the GSI list (no summit of that name or height in 福島県)",
    (3, "諏訪山"): "not in the GSI list (no summit of that name or height in 群馬県)",
    (3, "藤原岳"): "not in the GSI list (no summit of that name or height in 三重県 or 滋賀県)",
    (3, "吾妻山"): "not in the GSI list (the 吾妻山 of 広島県 and 島根県 is missing)",
}

# (list code, member name): (the name the book uses, its reading, reason) for
# members that the source lists under a peak's name where the book names
# the whole massif. The book's name becomes the summit's alias.
BOOK_NAMES = {
    (1, "赤岳"): ("八ヶ岳", "やつがたけ", "日本百名山 names the massif; 赤岳 is its highest peak"),
    (1, "奥穂高岳"): ("穂高岳", "ほたかだけ", "日本百名山 names the massif; 奥穂高岳 is its highest peak"),
}

# Readings of the members' names that differ from their summit's and that
# the GSI notes do not give ("会津駒ヶ岳（あいづこまがたけ）" gives its own).
READINGS = {
    "利尻岳": "りしりだけ",
    "阿寒岳": "あかんだけ",
    "吾妻山": "あづまやま",
    "鳳凰山": "ほうおうざん",
    "大峰山": "おおみねさん",
    "九重山": "くじゅうさん",
    "北海道駒ヶ岳": "ほっかいどうこまがたけ",
    "秋田駒ヶ岳": "あきたこまがたけ",
    "御在所岳": "ございしょだけ",
    "桜島": "さくらじま",
    "日の出岩": "ひのでいわ",
    "青海黒姫山": "おうみくろひめやま",
    "爺ヶ岳中峰": "じいがたけちゅうほう",
    "大和葛城山": "やまとかつらぎさん",
}

# Members missing from the GSI list, with their summit data from the
# 1:25,000 topographic maps: name, reading, height, prefectures, lat, lon
# (decimal degrees), region.
ADDED = [
    ("五竜岳", "ごりゅうだけ", 2814, ["富山県", "長野県"], 36.658611, 137.752778,
     "飛騨山脈北部"),
]


def load_lists(path=SOURCE):
    """[(code, label, members)] as in the source file."""
    with open(path, encoding="utf-8") as f:
        lists = json.load(f)["lists"]
    return [(entry["code"], entry["label"], entry["mountains"]) for entry in lists]
