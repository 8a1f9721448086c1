#!/usr/bin/env python3
"""End-to-end test: Kumoro in English.

Usage: e2e_english.py KUMORO_EXECUTABLE [ARTEFACT_DIR]

Under openbox with LANG=ja_JP.UTF-8 and LANGUAGE=en, as on the Japanese
desktop of a user who reads English: after the start-up message box about a
file that is no mountain database (a screenshot of it is kept in the
artefacts; that every text has its English, scripts/translations.py checks),
the View menu's Extract opens "Extract Data", the menu bar's &Settings
(Alt+S, which the Japanese 設定(&O) does not answer) opens "File Settings"
by &Files..., the Help menu's &About Kumoro opens the English about window,
and E&xit ends the program.

Exit status 0 on success, 1 on failure, 77 when Xvfb is not installed.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kumoro_model as km  # noqa: E402
from e2e_main_window import WAIT, Failure, run, run_main, wait_until  # noqa: E402


ABOUT = "About KUMORO"


def windows_named(s, name):
    return [w for w in s.find_windows("^%s$" % name) if s.window_name(w) == name]


def scenario(s, exe, work):
    data = os.path.join(work, "data")
    os.makedirs(data)
    km.write_sheets(data)
    towns = os.path.join(data, "Town.csv")
    km.write_towns(towns, [("甲町", 130000, 9400000, 1), ("乙村", 131000, 9410000, 2)])
    config = os.path.join(work, "config")
    os.makedirs(os.path.join(config, "Kumoro"))
    with open(os.path.join(config, "Kumoro", "Kumoro.ini"), "w") as f:
        # The town file picked by mistake as the mountain database.
        f.write("[Kumoro]\nMapDir=%s/\nInitReadData=-1\nMtDataFile=%s\nTownDataFile=%s\n" % (data, towns, towns))

    s.start_xvfb()
    s.start_wm()
    s.start_app(exe, config, language="en")

    # The message box (titled Kumoro, as the main window) over the main window.
    found = wait_until(s, "no main window and message box at the start",
                     lambda: len(windows_named(s, "Kumoro")) >= 2 and windows_named(s, "Kumoro"))
    main = max(found, key=lambda w: s.geometry(w)[2] * s.geometry(w)[3])
    box = [w for w in found if w != main][0]
    time.sleep(0.5)
    s.save_shot(s.screenshot(), "message-box")
    s.xdo("windowactivate", "--sync", box)
    s.xdo("key", "Return")
    wait_until(s, "the message box did not close", lambda: len(windows_named(s, "Kumoro")) == 1)
    print("the message box closed")

    for keys, title in ((("alt+v", "e"), "Extract Data"), (("alt+s", "f"), "File Settings"),
                        (("alt+h", "a"), ABOUT)):
        dialog = None
        for _ in range(3):   # a key pressed before the menu opened is tried again
            s.xdo("windowfocus", "--sync", main)
            s.xdo("key", keys[0])
            time.sleep(0.4)
            s.xdo("key", keys[1])
            deadline = time.time() + WAIT / 4
            while time.time() < deadline and not windows_named(s, title):
                time.sleep(0.2)
            if windows_named(s, title):
                dialog = windows_named(s, title)[0]
                break
            s.xdo("key", "Escape")
        if dialog is None:
            raise Failure("%s + %s opened no window titled %r (%s)"
                          % (keys[0], keys[1], title, s.save_shot(s.screenshot(), title.replace(" ", "-"))))
        s.xdo("windowfocus", "--sync", dialog)
        s.xdo("key", "Escape")
        wait_until(s, "%s did not close on Esc" % title, lambda: not windows_named(s, title))
        print("%s + %s opened %r" % (keys[0], keys[1], title))

    s.exit_by_menu(main)
    print("E&xit ended the program")


def main():
    return run_main(__doc__, lambda exe, artefacts, session: run(exe, artefacts, True, scenario),
                    "e2e-english-artefacts")


if __name__ == "__main__":
    sys.exit(main())
