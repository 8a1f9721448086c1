"""Text for the Shift_JIS (code page 932) data files.

A few names in the sources use characters that code page 932 lacks. They are
written with the common JIS form of the same character; where there is none,
the JIS placeholder 〓 stands in, as printed lists do.
"""
import io

REPLACEMENTS = {
    "屛": "屏",   # 屛風 -> 屏風
    "萊": "莱",   # 薬萊山 -> 薬莱山
    "吐噶喇": "トカラ",
}
PLACEHOLDER = "〓"


def to_cp932(text):
    for old, new in REPLACEMENTS.items():
        text = text.replace(old, new)
    out = []
    for ch in text:
        try:
            ch.encode("cp932")
            out.append(ch)
        except UnicodeEncodeError:
            out.append(PLACEHOLDER)
    return "".join(out)


def write_csv(path, rows, numeric_columns):
    """Rows as CP932 CSV with CR LF line ends; every text item is quoted,
    numbers (the given column indexes) are written bare."""
    buffer = io.StringIO()
    for row in rows:
        items = []
        for i, value in enumerate(row):
            if i in numeric_columns:
                items.append(str(value))
            else:
                text = to_cp932(str(value))
                if '"' in text:
                    raise ValueError(f"double quote in item: {text}")
                items.append(f'"{text}"')
        buffer.write(",".join(items) + "\r\n")
    with open(path, "wb") as f:
        f.write(buffer.getvalue().encode("cp932"))
