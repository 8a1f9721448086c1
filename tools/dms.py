"""Degree notations of the data files."""


def dms_text(degrees):
    """Decimal degrees as D.MMSS text: two digits of minutes, two of seconds,
    rounded to whole seconds (35.36055 -> "35.2138")."""
    seconds = round(abs(degrees) * 3600)
    d, rest = divmod(seconds, 3600)
    m, s = divmod(rest, 60)
    return f"{'-' if degrees < 0 else ''}{d}.{m:02d}{s:02d}"
