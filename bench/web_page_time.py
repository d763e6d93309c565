#!/usr/bin/python3
"""The crossword's web page in headless Chromium: its first paint and the
time from a keystroke to the next frame.
    web_page_time.py PAGE [LOADS] [KEYSTROKES]
Prints one line per figure; the goals are scripts/bench's.

First paint: the page opened LOADS times from file://, each in the same
browser (as a pupil opens it again), the paint timing the browser reports.
A keystroke: the key sent through the DevTools protocol as a keyboard's,
timed in the page from the key event's own time stamp to the moment after
the frame that follows it (the animation frame, then a task after it); one
at a time, each once the one before is shown.
"""
import os
import shutil
import statistics
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

page = os.path.abspath(sys.argv[1])
loads = int(sys.argv[2]) if len(sys.argv) > 2 else 20
keystrokes = int(sys.argv[3]) if len(sys.argv) > 3 else 300

options = webdriver.ChromeOptions()
options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
profile = tempfile.mkdtemp(prefix="crossword-bench-")
for argument in ["--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--disable-quic", "--user-data-dir=" + profile]:
    options.add_argument(argument)
if hasattr(os, "geteuid") and os.geteuid() == 0:
    options.add_argument("--no-sandbox")
driver = webdriver.Chrome(service=Service(shutil.which("chromedriver") or "/usr/bin/chromedriver"),
                          options=options)
driver.set_window_size(1024, 768)
driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
    window.keystrokeTimes = [];
    window.handlingTimes = [];
    // After the page's own handler, which the cell has: the page's work alone.
    window.addEventListener('keydown', e => window.handlingTimes.push(performance.now() - e.timeStamp));
    document.addEventListener('keydown', e => {
        const start = e.timeStamp;
        requestAnimationFrame(() => {
            const after = new MessageChannel();
            after.port1.onmessage = () => window.keystrokeTimes.push(performance.now() - start);
            after.port2.postMessage(0);
        });
    }, true);"""})


def paints():
    return driver.execute_script("""
        const seen = {};
        for (const p of performance.getEntriesByType('paint')) seen[p.name] = p.startTime;
        return [seen['first-paint'], seen['first-contentful-paint'], !!window.crosswordPage];""")


first, contentful = [], []
for i in range(loads):
    driver.get("file://" + page)
    for _ in range(200):
        fp, fcp, ready = paints()
        if fp is not None and fcp is not None and ready:
            break
        driver.implicitly_wait(0)
    first.append(fp)
    contentful.append(fcp)

letters = "абвгдежзийклмнопрстуфхцчшщъыьэюя"
for i in range(keystrokes):
    letter = letters[i % len(letters)]
    driver.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": "keyDown", "key": letter, "text": letter})
    driver.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": "keyUp", "key": letter})
    # One keystroke at a time, as a pupil types: the next once this one is
    # shown, at any moment of a frame.
    driver.execute_script("return new Promise(r => requestAnimationFrame(() => setTimeout(r, Math.random() * 17)))")
driver.execute_script("return new Promise(r => requestAnimationFrame(() => setTimeout(r, 50)))")
times = sorted(driver.execute_script("return window.keystrokeTimes"))
handling = sorted(driver.execute_script("return window.handlingTimes"))
driver.quit()
shutil.rmtree(profile, ignore_errors=True)


def ms(x):
    return f"{x:.1f} ms"


print(f"first paint: median {ms(statistics.median(first))}, max {ms(max(first))} over {loads} loads")
print(f"first contentful paint: median {ms(statistics.median(contentful))}, max {ms(max(contentful))}")
p95 = times[int(len(times) * 0.95) - 1]
print(f"keystroke to the next frame: median {ms(statistics.median(times))}, 95th percentile {ms(p95)}, "
      f"max {ms(times[-1])} over {len(times)} keystrokes")
print(f"keystroke handled (the core's entry and the board shown again): median {ms(statistics.median(handling))}, "
      f"max {ms(handling[-1])}")
