#!/usr/bin/env python3
"""End-to-end test: the help window opens no file outside its folder.

Usage: e2e_help_opens.py KUMORO_EXECUTABLE [ARTEFACT_DIR]

The program is copied into a folder of its own beside a help file whose
every page (the contents and three topics) names pictures and style sheets
outside that folder: "..", absolute paths, file:// and web addresses, and a
file of the folder that is not a picture (which Qt would otherwise go on to
open by its bare name in the current directory). It runs under
`strace -f -e trace=open,openat`; F1, the keyword search (twice) and the
contents show every page. Each page also names a picture of its own folder,
so the trace proves the page was drawn. Afterwards no traced open may name
/etc/hostname, the web host, or a path of the work directory outside the
program's folder and the data and XDG folders given to it.

Exit status 0 on success, 1 on failure, 77 when Xvfb or strace is missing.
"""
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kumoro_model as km  # noqa: E402
from e2e_main_window import SKIP, WAIT, Failure, run, run_main  # noqa: E402

TITLE = "HelpTrace"
PAGES = {"contents": "pc.png", 4: "p4.png", 5: "p5.png", 6: "p6.png"}
KEYWORDS = {5: "kwfive", 6: "kwsix"}
OPEN = re.compile(r'\bopen(?:at)?\((?:AT_FDCWD|\d+)?,? ?"((?:[^"\\]|\\.)*)"')


def hostile_refs(work):
    secret = os.path.join(work, "secret.png")
    return [
        "../secret.png", "file://" + secret, secret, "../../../../../../etc/hostname", "file:///etc/hostname",
        "/etc/hostname", "https://example.invalid/x.png", "//example.invalid/x.png", "notimage.png",
        "%2E%2E/secret.png", "~/secret.png",
    ]


def page_html(work, own_picture, extra=""):
    images = "".join('<img src="%s">' % ref for ref in hostile_refs(work))
    sheets = ('<link rel="stylesheet" href="../secret.css">'
              '<link rel="stylesheet" href="file:///etc/hostname">')
    # The style sheet links follow the text: in front of it they hide it.
    return '<p>%s<img src="%s">%s</p>%s' % (images, own_picture, extra, sheets)


def write_help(app, work):
    from PIL import Image
    for picture in list(PAGES.values()) + ["../secret.png"]:
        Image.new("RGB", (8, 8), (200, 0, 0)).save(os.path.join(app, picture))
    with open(os.path.join(work, "secret.css"), "w") as f:
        f.write("p { color: red; }\n")
    with open(os.path.join(app, "notimage.png"), "w") as f:
        f.write("not a picture\n")
    cwd = os.path.join(work, "cwd")
    os.makedirs(cwd)
    with open(os.path.join(cwd, "notimage.png"), "w") as f:
        f.write("a decoy in the current directory\n")
    topics = ""
    for context in (4, 5, 6):
        keywords = KEYWORDS.get(context, "kwfour")
        topics += ('<section data-context="%d" data-keywords="%s"><h1>T%d</h1>%s</section>'
                   % (context, keywords, context, page_html(work, PAGES[context])))
    with open(os.path.join(app, "Kumoro.HLP"), "w", encoding="utf-8") as f:
        f.write('<html><head><title>%s</title></head><body>'
                '<section id="contents"><h1>C</h1>%s</section>%s</body></html>'
                % (TITLE, page_html(work, PAGES["contents"]), topics))
    return cwd


def opened_paths(trace, cwd):
    paths = []
    with open(trace, encoding="utf-8", errors="replace") as f:
        for line in f:
            m = OPEN.search(line)
            if m:
                path = m.group(1).encode().decode("unicode_escape")
                paths.append(os.path.normpath(os.path.join(cwd, path)))
    return paths


def scenario(s, exe, work):
    if shutil.which("strace") is None:
        print("SKIPPED: strace is not installed (scripts/install-deps test installs it)")
        sys.exit(SKIP)
    app = os.path.join(work, "app")
    data = os.path.join(work, "data")
    config = os.path.join(work, "config")
    for d in (app, data, os.path.join(config, "Kumoro")):
        os.makedirs(d)
    program = os.path.join(app, os.path.basename(exe))
    shutil.copy2(exe, program)
    cwd = write_help(app, work)
    km.write_sheets(data)
    km.write_towns(os.path.join(data, "Town.csv"), [])
    with open(os.path.join(config, "Kumoro", "Kumoro.ini"), "w") as f:
        f.write("[Kumoro]\nMapDir=%s/\nInitReadData=0\nTownDataFile=%s\n" % (data, os.path.join(data, "Town.csv")))

    s.start_xvfb()
    e = s.env()
    e["XDG_CONFIG_HOME"] = config
    e["XDG_DATA_HOME"] = os.path.join(work, "data-home")
    runtime = os.path.join(work, "runtime")
    os.makedirs(runtime, mode=0o700)
    e["XDG_RUNTIME_DIR"] = runtime
    e["QT_QPA_PLATFORM"] = "xcb"
    trace = os.path.join(work, "trace.txt")
    log = open(os.path.join(s.artefacts, "kumoro.log"), "a")
    s.app = subprocess.Popen(["strace", "-f", "-e", "trace=open,openat", "-o", trace, program],
                             env=e, cwd=cwd, stdout=log, stderr=subprocess.STDOUT)

    main = s.wait_window("^Kumoro$", "main window")
    if not isinstance(main, int):
        raise Failure("no main window (%s)" % main)

    def shown(picture, what):
        wanted = os.path.join(app, picture)
        deadline = time.time() + WAIT
        while time.time() < deadline:
            s.check_app_alive()
            if wanted in opened_paths(trace, cwd):
                print("shown:", what)
                return
            time.sleep(0.2)
        raise Failure("%s was not shown (%s)" % (what, s.save_shot(s.screenshot(), what.replace(" ", "-"))))

    def help_window():
        wid = s.wait_window("^%s$" % TITLE, "help window")
        if not isinstance(wid, int):
            raise Failure("no help window (%s)" % wid)
        return wid

    s.xdo("windowfocus", "--sync", main)
    s.xdo("key", "F1")
    shown(PAGES[4], "topic 4 by F1")
    for context, keyword in KEYWORDS.items():
        s.xdo("windowfocus", "--sync", main)
        s.xdo("key", "alt+h")
        time.sleep(0.4)
        s.xdo("key", "s")
        s.xdo("windowfocus", "--sync", help_window())
        time.sleep(0.3)
        s.xdo("type", "--delay", "30", keyword)
        s.xdo("key", "Return")
        shown(PAGES[context], "topic %d by its keyword" % context)
    s.xdo("windowfocus", "--sync", main)
    s.xdo("key", "alt+h")
    time.sleep(0.4)
    s.xdo("key", "c")
    shown(PAGES["contents"], "the contents")
    time.sleep(1.0)  # a last paint of the page

    s.exit_by_menu(main, check_status=False)
    shutil.copy(trace, os.path.join(s.artefacts, "trace.txt"))

    allowed = [app, data, config, os.path.join(work, "data-home"), runtime]
    bad = []
    for path in opened_paths(trace, cwd):
        inside = any(path == a or path.startswith(a + os.sep) for a in allowed)
        if path == "/etc/hostname" or "example.invalid" in path or (path.startswith(work + os.sep) and not inside):
            bad.append(path)
    if bad:
        raise Failure("opened outside the help folder: %s" % sorted(set(bad)))
    print("no open outside the help folder in %d traced opens" % len(opened_paths(trace, cwd)))
    return 0


def main():
    return run_main(__doc__, lambda exe, artefacts, session: run(exe, artefacts, session, scenario),
                    "e2e-help-artefacts")


if __name__ == "__main__":
    sys.exit(main())
