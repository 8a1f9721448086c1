#!/usr/bin/env python3
"""Checks (and helps keep) the English translation translations/kumoro_en.ts.

  scripts/translations.py check   lupdate into a scratch copy of the .ts and
                                  fail when the sources hold a text the
                                  file lacks, or the file holds a text the
                                  sources no longer have, or a message has
                                  no finished translation.
  scripts/translations.py update  lupdate the .ts in place (new texts come
                                  in unfinished; write their English, then
                                  remove type="unfinished").
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TS = os.path.join(ROOT, "translations", "kumoro_en.ts")
LUPDATE_ARGS = ["-silent", "-locations", "none", "-no-obsolete",
                "-source-language", "ja_JP", "-target-language", "en_US"]


def lupdate():
    for candidate in ("lupdate", "/usr/lib/qt6/bin/lupdate", "lupdate-qt6"):
        path = shutil.which(candidate)
        if path:
            return path
    raise SystemExit("lupdate is missing (Debian: qt6-l10n-tools)")


def run_lupdate(ts):
    subprocess.run([lupdate(), *LUPDATE_ARGS, os.path.join(ROOT, "src"), "-ts", ts],
                   check=True, cwd=ROOT)


def messages(text):
    """(context, source) of every message, and those not finished."""
    found, unfinished = [], []
    for ctx in re.finditer(r"<context>\s*<name>(.*?)</name>(.*?)</context>", text, re.S):
        for m in re.finditer(r"<message>\s*<source>(.*?)</source>\s*<translation([^>]*)>(.*?)</translation>",
                             ctx.group(2), re.S):
            key = (ctx.group(1), m.group(1))
            found.append(key)
            if "unfinished" in m.group(2) or "vanished" in m.group(2) or "obsolete" in m.group(2) \
                    or not m.group(3).strip():
                unfinished.append(key)
    return found, unfinished


def check():
    with open(TS, encoding="utf-8") as f:
        committed = f.read()
    with tempfile.TemporaryDirectory() as scratch:
        copy = os.path.join(scratch, "kumoro_en.ts")
        shutil.copyfile(TS, copy)
        run_lupdate(copy)
        with open(copy, encoding="utf-8") as f:
            updated = f.read()
    have, unfinished = messages(committed)
    want, _ = messages(updated)
    missing = sorted(set(want) - set(have))
    stale = sorted(set(have) - set(want))
    problems = [f"not in {os.path.relpath(TS, ROOT)}: [{c}] {s}" for c, s in missing]
    problems += [f"no longer in the sources: [{c}] {s}" for c, s in stale]
    problems += [f"no English translation: [{c}] {s}" for c, s in unfinished]
    if problems:
        print("\n".join(problems))
        print("Run scripts/translations.py update, then write the English of each new text.")
        return 1
    print(f"translations: {len(have)} texts, all translated")
    return 0


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else "check"
    if command == "update":
        run_lupdate(TS)
        return 0
    if command == "check":
        return check()
    raise SystemExit(__doc__)


if __name__ == "__main__":
    sys.exit(main())
