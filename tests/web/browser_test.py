#!/usr/bin/python3
"""The crossword's web page in headless Chromium, from file://, as a pupil
plays it: browser_test.py PROGRAM CASE [SCREENSHOT_DIR]

The page is written by `PROGRAM --html`; each case starts a browser of its
own with an empty profile. The screenshots are for a person to look at:
nothing here reads them. Exits 77 (skipped) where Chromium is not installed.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

CHROMIUM = shutil.which("chromium") or "/usr/bin/chromium"
CHROMEDRIVER = shutil.which("chromedriver") or "/usr/bin/chromedriver"
if not os.path.exists(CHROMIUM) or not os.path.exists(CHROMEDRIVER):
    print("browser_test: no chromium or chromedriver: skipped")
    sys.exit(77)

from selenium import webdriver  # noqa: E402  (after the skip)
from selenium.webdriver.chrome.service import Service  # noqa: E402

DESKTOP = (1024, 768)
PHONE = (390, 844)  # a phone held upright

# A crossword of the file's own: three rows, one of them with a gap before it.
LESSON = """title: Урок природы
credit: 5 «А»
1. [к]ит | Морское животное.
2. с[о]к | Напиток.
4. [т]ир | Место для стрельбы.
"""
ANSWERS = ["кит", "сок", "тир"]
USED_ROWS = [1, 2, 4]

HOSTILE_CLUE = "<img src=x onerror=\"document.title='взломано'\">"
HOSTILE = f"""title: </title><script>document.title='взломано'</script>
credit: <b>жирный</b> &amp;
1. [к]от | {HOSTILE_CLUE}
"""

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)


class Browser:
    def __init__(self, size, mobile=False, touch=False, log_network=False):
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        self.profile = tempfile.mkdtemp(prefix="crossword-chromium-")
        for argument in ["--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                         "--disable-component-update", "--disable-sync", "--disable-quic",
                         "--user-data-dir=" + self.profile]:
            options.add_argument(argument)
        # Chromium refuses to start as root with its sandbox.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        if log_network:
            options.add_experimental_option("perfLoggingPrefs", {"enableNetwork": True, "enablePage": False})
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        width, height = size
        self.cdp("Emulation.setDeviceMetricsOverride",
                 {"width": width, "height": height, "deviceScaleFactor": 2 if mobile else 1, "mobile": mobile})
        if touch:
            self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        # Every breach of the page's Content-Security-Policy, from its first script on.
        self.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": """
            window.cspViolations = [];
            document.addEventListener('securitypolicyviolation',
                e => window.cspViolations.push(e.violatedDirective + ' ' + e.blockedURI));"""})

    def cdp(self, command, arguments=None):
        return self.driver.execute_cdp_cmd(command, arguments or {})

    def open(self, page):
        self.url = "file://" + os.path.abspath(page)
        self.driver.get(self.url)
        self.wait_for("window.crosswordPage !== undefined || !document.getElementById('page-problem').hidden")

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def wait_for(self, condition, seconds=10):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.js("return !!(" + condition + ")"):
                return True
            time.sleep(0.02)
        raise AssertionError("timed out waiting for " + condition)

    # Like wait_for, but leaves it to the check that follows to say what is missing.
    def wait_until(self, condition, seconds=10):
        try:
            self.wait_for(condition, seconds)
        except AssertionError:
            pass

    def state(self):
        return self.js("""
            const cells = Array.from(document.querySelectorAll('.cell'));
            const pictures = Array.from(document.querySelectorAll('.thumbs-up'));
            const active = document.activeElement;
            return {
                letters: cells.map(c => c.textContent),
                focused: active && active.dataset.cell ? Number(active.dataset.cell) : 0,
                focusedId: active ? active.id : '',
                pictures: pictures.map(p => !p.hidden && p.getBoundingClientRect().width > 0),
                dialog: !document.getElementById('dialog-layer').hidden,
                caption: document.getElementById('dialog-caption').textContent,
                text: document.getElementById('dialog-text').textContent,
            };""")

    # A key of the keyboard: its press and its release.
    def key(self, text=None, key=None, code=None):
        down = {"type": "keyDown", "key": key or text}
        if text:
            down["text"] = text
        if code:
            down["windowsVirtualKeyCode"] = down["nativeVirtualKeyCode"] = code
        self.cdp("Input.dispatchKeyEvent", down)
        up = {"type": "keyUp", "key": key or text}
        if code:
            up["windowsVirtualKeyCode"] = up["nativeVirtualKeyCode"] = code
        self.cdp("Input.dispatchKeyEvent", up)

    def type(self, letters):
        for letter in letters:
            self.key(text=letter)

    def enter(self):
        self.key(text="\r", key="Enter", code=13)

    def click(self, selector):
        x, y = self.centre(selector)
        for kind in ("mousePressed", "mouseReleased"):
            self.cdp("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})

    def tap(self, selector):
        x, y = self.centre(selector)
        self.cdp("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        self.cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def centre(self, selector):
        box = self.js("const r = document.querySelector(arguments[0]).getBoundingClientRect();"
                      "return [r.left + r.width / 2, r.top + r.height / 2];", selector)
        return box[0], box[1]

    def screenshot(self, directory, name):
        if directory:
            os.makedirs(directory, exist_ok=True)
            self.driver.save_screenshot(os.path.join(directory, name + ".png"))

    def console_errors(self):
        return [e["message"] for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)


def write_page(program, directory, name, text):
    source = os.path.join(directory, name + ".crossword")
    with open(source, "w", encoding="utf-8") as f:
        f.write(text)
    page = os.path.join(directory, name + ".html")
    result = subprocess.run([program, "--html", source, "-o", page], capture_output=True, text=True)
    if result.returncode != 0:
        raise AssertionError(f"--html failed ({result.returncode}): {result.stderr}")
    return page


def first_cell_of_row(browser, row):
    return browser.js("return Number(Array.from(document.querySelectorAll('.cell'))"
                      ".find(c => c.getAttribute('aria-label').startsWith('строка ' + arguments[0] + ',')).dataset.cell)",
                      row)


# Every answer typed from cell 1: each row's thumbs-up as its last letter goes
# in, then the completion message, which Enter closes for good.
def solve(browser, shots, size_name):
    s = browser.state()
    check(s["focused"] == 1, f"{size_name}: cell 1 has the keyboard at the start (has {s['focused']})")
    # Escape ends the game; where the page stays open, it has changed nothing.
    browser.key(key="Escape", code=27)
    check(browser.state() == s, f"{size_name}: Escape in a cell leaves the board as it was")
    for i, answer in enumerate(ANSWERS):
        browser.type(answer)
        s = browser.state()
        solved = [s["pictures"][r - 1] for r in USED_ROWS]
        check(solved == [k <= i for k in range(len(ANSWERS))], f"{size_name}: thumbs-up after row {i + 1}: {solved}")
        if i < len(ANSWERS) - 1:
            check(not s["dialog"], f"{size_name}: no message before the last row")
    check(s["dialog"] and s["caption"] == "Готово!" and s["text"] == "Отлично!",
          f"{size_name}: the completion message: {s['caption']!r} {s['text']!r}")
    check(s["focusedId"] == "dialog-ok", f"{size_name}: the message's button has the keyboard")
    browser.screenshot(shots, size_name + "-solved")
    browser.key(key="Escape", code=27)
    check(browser.state()["dialog"], f"{size_name}: Escape leaves the message open")
    browser.enter()
    s = browser.state()
    check(not s["dialog"], f"{size_name}: Enter closes the message, and its release does not bring it back")
    check(s["letters"] == list("".join(ANSWERS)), f"{size_name}: the board keeps the answers: {s['letters']}")


def case_solve_desktop(program, directory, shots):
    page = write_page(program, directory, "lesson", LESSON)
    browser = Browser(DESKTOP)
    try:
        browser.open(page)
        browser.screenshot(shots, "desktop")
        check(browser.js("return document.getElementById('pad').hidden"), "desktop: no letter pad without touch")
        # A face loads only once some text asks for it, and then while the page goes on: each is loaded
        # here, which its data, inline in the page, must allow.
        fonts = browser.js("return Promise.all(Array.from(document.fonts).map(f => f.load().catch(() => f)))"
                           ".then(faces => faces.filter(f => f.status === 'loaded')"
                           ".map(f => f.family + ' ' + f.weight + ' ' + f.style))")
        check(len(fonts) == 3, f"desktop: the design's three embedded fonts load: {fonts}")
        solve(browser, shots, "desktop")
        check(not browser.console_errors(), f"desktop: console errors: {browser.console_errors()}")
    finally:
        browser.close()


def case_solve_phone(program, directory, shots):
    page = write_page(program, directory, "lesson", LESSON)
    browser = Browser(PHONE, mobile=True)
    try:
        browser.open(page)
        browser.screenshot(shots, "phone")
        # The whole board in sight: the design scaled down, its shape kept, centred.
        box = browser.js("const r = document.getElementById('stage').getBoundingClientRect();"
                         "return [r.left, r.top, r.width, r.height, innerWidth, innerHeight];")
        left, top, width, height, vw, vh = box
        check(left >= -0.5 and top >= -0.5 and left + width <= vw + 0.5 and top + height <= vh + 0.5,
              f"phone: the design lies inside the viewport: {box}")
        check(abs(width / height - 1024 / 768) < 0.01, f"phone: the design keeps its shape: {box}")
        check(abs(width - vw) < 1 and abs(top - (vh - height) / 2) < 1, f"phone: as wide as the screen, centred: {box}")
        solve(browser, shots, "phone")
    finally:
        browser.close()


# The hint of the current row, then the keyboard on «подсказка»: letters
# reach no cell and Enter asks again; solved with a hint, the message says so.
def case_hint(program, directory, shots):
    page = write_page(program, directory, "lesson", LESSON)
    browser = Browser(DESKTOP)
    try:
        browser.open(page)
        second = first_cell_of_row(browser, 2)
        browser.click(f".cell[data-cell='{second + 1}']")
        check(browser.state()["focused"] == second + 1, "hint: a click gives the cell the keyboard")
        browser.click("#hint")
        s = browser.state()
        check(s["dialog"] and s["caption"] == "Подсказка" and s["text"] == "сок",
              f"hint: the hint names row 2's answer: {s['caption']!r} {s['text']!r}")
        browser.screenshot(shots, "hint")
        browser.click("#dialog-ok")
        s = browser.state()
        check(not s["dialog"] and s["focusedId"] == "hint", f"hint: closed, «подсказка» keeps the keyboard: {s}")
        browser.type("кот")
        check(browser.state()["letters"] == [""] * 9, "hint: letters typed on «подсказка» reach no cell")
        browser.enter()
        s = browser.state()
        check(s["dialog"] and s["text"] == "сок", "hint: Enter on «подсказка» asks again")
        browser.enter()
        browser.click(".cell[data-cell='1']")
        browser.type("".join(ANSWERS))
        s = browser.state()
        check(s["dialog"] and s["text"] == "С подсказкой и я бы сумел!", f"hint: solved with a hint: {s['text']!r}")
    finally:
        browser.close()


# On a touch screen, the letter pad: a tap types as the key would, the
# erase key empties the cell and moves on, and no cell takes text input
# that would call up the phone's own keyboard.
def case_touch_pad(program, directory, shots):
    page = write_page(program, directory, "lesson", LESSON)
    for name, size in (("phone", PHONE), ("tablet", (1024, 768))):
        browser = Browser(size, mobile=name == "phone", touch=True)
        try:
            browser.open(page)
            check(not browser.js("return document.getElementById('pad').hidden"), f"pad {name}: shown")
            check(browser.js("return document.querySelectorAll('input, textarea, [contenteditable]').length") == 0,
                  f"pad {name}: no text field to call up the phone's keyboard")
            pad = browser.js("const r = document.getElementById('pad').getBoundingClientRect();"
                             "const b = document.getElementById('board').getBoundingClientRect();"
                             "return [r.left, r.top, r.right, r.bottom, innerWidth, innerHeight];")
            check(pad[0] >= -0.5 and pad[2] <= pad[4] + 0.5 and pad[3] <= pad[5] + 0.5, f"pad {name}: in sight: {pad}")
            browser.screenshot(shots, f"pad-{name}")
            # Upright, the clue of the row being typed, again in the margin, large enough to read.
            if name == "phone":
                browser.wait_until("document.getElementById('current-clue').textContent !== ''")
            clue = browser.js("const c = document.getElementById('current-clue');"
                              "return c.hidden ? null : [c.textContent, getComputedStyle(c).fontSize];")
            if name == "phone":
                check(clue == ["1. Морское животное.", "18px"], f"pad {name}: the current clue above the board: {clue}")
            else:
                check(clue is None, f"pad {name}: no clue above a board that fills the screen: {clue}")
            browser.tap(".key[aria-label='буква ж']")
            s = browser.state()
            check(s["letters"][0] == "ж" and s["focused"] == 2, f"pad {name}: a tap types and moves on: {s}")
            browser.tap(".key[aria-label='стереть']")
            s = browser.state()
            check(s["letters"][1] == "" and s["focused"] == 3, f"pad {name}: erase empties and moves on: {s}")
            fourth = first_cell_of_row(browser, 4)
            browser.tap(f".cell[data-cell='{fourth}']")
            if name == "phone":
                shown = browser.js("return document.getElementById('current-clue').textContent")
                check(shown == "4. Место для стрельбы.", f"pad {name}: the clue follows the cell tapped: {shown}")
            browser.tap(".cell[data-cell='1']")
            check(browser.state()["focused"] == 1, f"pad {name}: a tap on a cell gives it the keyboard")
            for letter in "".join(ANSWERS):
                browser.tap(f".key[aria-label='буква {letter}']")
            s = browser.state()
            check([s["pictures"][r - 1] for r in USED_ROWS] == [True] * 3, f"pad {name}: every thumbs-up")
            check(s["dialog"] and s["text"] == "Отлично!", f"pad {name}: the completion message: {s['text']!r}")
            browser.tap("#dialog-ok")
            check(not browser.state()["dialog"], f"pad {name}: a tap on ОК closes the message")
        finally:
            browser.close()


# Nothing but the page itself is requested, and no request is even tried:
# the page's policy refuses everything not inline, and it is not breached.
def case_no_network(program, directory, shots):
    page = write_page(program, directory, "lesson", LESSON)
    browser = Browser(DESKTOP, log_network=True)
    try:
        browser.driver.get_log("performance")  # the browser's own new tab, before the page
        browser.open(page)
        browser.type("".join(ANSWERS))
        browser.enter()
        browser.click("#hint")
        browser.enter()
        time.sleep(0.3)
        requests = []
        for entry in browser.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            # Made for the page's document: the page itself and anything it loads.
            if message["method"] == "Network.requestWillBeSent" and \
                    message["params"].get("documentURL") == browser.url:
                requests.append(message["params"]["request"]["url"])
        others = [u for u in requests if u != browser.url and not u.startswith("data:")]
        check(browser.url in requests, f"no_network: the page's own load is seen: {requests[:3]}")
        check(not others, f"no_network: requests beyond the page: {others}")
        violations = browser.js("return window.cspViolations")
        check(violations == [], f"no_network: the page's policy breached: {violations}")
        check(not browser.console_errors(), f"no_network: console errors: {browser.console_errors()}")
        policy = browser.js("return document.querySelector('meta[http-equiv=\"Content-Security-Policy\"]').content")
        check(policy.startswith("default-src 'none'"), f"no_network: the policy refuses by default: {policy}")
    finally:
        browser.close()


# The file's texts show as text: markup in a clue, the title or the credit
# line is neither parsed nor run.
def case_plain_text(program, directory, shots):
    page = write_page(program, directory, "hostile", HOSTILE)
    browser = Browser(DESKTOP)
    try:
        browser.open(page)
        texts = browser.js("""return {
            title: document.title,
            heading: document.getElementById('title').textContent,
            credit: document.getElementById('credit').textContent,
            clue: document.querySelector('.clue').textContent,
            markup: document.querySelectorAll('#form img:not(#background):not(.thumbs-up), #form b').length,
            scripts: document.scripts.length,
        }""")
        check(texts["title"] == "</title><script>document.title='взломано'</script>", f"plain: the tab's title: {texts}")
        check(texts["heading"] == texts["title"], f"plain: the title over the board: {texts}")
        check(texts["credit"] == "<b>жирный</b> &amp;", f"plain: the credit line: {texts}")
        check(texts["clue"] == "1. " + HOSTILE_CLUE, f"plain: the clue: {texts}")
        check(texts["markup"] == 0 and texts["scripts"] == 3, f"plain: no element made of the file's texts: {texts}")
        check(browser.js("return window.cspViolations") == [], "plain: nothing tried to load")
        browser.screenshot(shots, "plain-text")
    finally:
        browser.close()


# A page whose crossword was altered by hand plays nothing, and says so.
def case_damaged(program, directory, shots):
    page = write_page(program, directory, "lesson", LESSON)
    with open(page, encoding="utf-8") as f:
        text = f.read()
    start = text.index('id="crossword">') + len('id="crossword">')
    flipped = "B" if text[start + 12] != "B" else "C"
    with open(page, "w", encoding="utf-8") as f:
        f.write(text[:start + 12] + flipped + text[start + 13:])
    browser = Browser(DESKTOP)
    try:
        browser.open(page)
        shown = browser.js("return [!document.getElementById('page-problem').hidden,"
                           " document.querySelectorAll('.cell').length, document.getElementById('hint').disabled]")
        check(shown == [True, 0, True], f"damaged: the page says it is damaged and plays nothing: {shown}")
        check(not browser.console_errors(), f"damaged: console errors: {browser.console_errors()}")
        browser.screenshot(shots, "damaged")
    finally:
        browser.close()


CASES = {name[5:]: f for name, f in globals().items() if name.startswith("case_")}


def main():
    if len(sys.argv) < 3 or sys.argv[2] not in CASES:
        print(f"usage: {sys.argv[0]} PROGRAM {{{','.join(CASES)}}} [SCREENSHOT_DIR]", file=sys.stderr)
        return 2
    program, case = os.path.abspath(sys.argv[1]), sys.argv[2]
    shots = sys.argv[3] if len(sys.argv) > 3 else None
    with tempfile.TemporaryDirectory() as directory:
        CASES[case](program, directory, shots)
    if failures:
        print(f"{case}: {len(failures)} failed", file=sys.stderr)
        return 1
    print(f"{case}: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
