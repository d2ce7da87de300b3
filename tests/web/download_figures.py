#!/usr/bin/env python3
"""Prints how many bytes of the web version come down before the splash shows, before the title shows, and in all.

usage: download_figures.py URL

Opens the site in headless Chromium as a landscape phone, answers the consent dialog with a tap, and waits until
every pack is in. The page keeps the figures itself (thistlewickPacks.figures() in web/packs.js): it adds up the
page, the program and the packs as they come.
"""

import json
import os
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

SPLASH, CONSENT, TITLE = "0", "1", "2"
CONSENT_NO = (776, 632)  # the consent dialog's "No", in the game's own 1280 x 720
TIMEOUT = 240


def phone():
    options = webdriver.ChromeOptions()
    for argument in ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--user-data-dir=" + tempfile.mkdtemp()]:
        options.add_argument(argument)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.add_experimental_option(
        "mobileEmulation", {"deviceMetrics": {"width": 844, "height": 390, "pixelRatio": 3, "touch": True}})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def tap(browser, x, y):
    box = browser.execute_script(
        "const box = document.getElementById('canvas').getBoundingClientRect();"
        "return [box.left, box.top, box.width, box.height];")
    # The picture is letterboxed in the canvas.
    scale = min(box[2] / 1280, box[3] / 720)
    point = {"x": box[0] + (box[2] - 1280 * scale) / 2 + x * scale,
             "y": box[1] + (box[3] - 720 * scale) / 2 + y * scale}
    browser.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [point]})
    time.sleep(0.2)
    browser.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[2])
    browser = phone()
    try:
        browser.get(sys.argv[1])
        start = time.time()
        figures = lambda: browser.execute_script("return window.thistlewickPacks && thistlewickPacks.figures()")
        last_tap = 0
        while time.time() - start < TIMEOUT:
            now = figures() or {"shown": {}, "packs": [{"here": False}]}
            shown = now["shown"]
            if TITLE in shown and all(pack["here"] for pack in now["packs"]):
                print(json.dumps({"before_splash": shown[SPLASH], "before_title": shown[TITLE],
                                  "all": now["all"]}))
                return
            # The dialog takes a moment to open after its room shows, and a tap in a wipe is lost.
            if CONSENT in shown and TITLE not in shown and time.time() - last_tap > 8:
                time.sleep(2)
                tap(browser, *CONSENT_NO)
                last_tap = time.time()
            time.sleep(0.5)
        sys.exit("the title did not show, or the packs did not all come, within %d s" % TIMEOUT)
    finally:
        browser.quit()


if __name__ == "__main__":
    main()
