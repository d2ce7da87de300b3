"""Plays the web build in headless Chromium held as a phone, by taps alone, and keeps a screenshot of each step.

Usage: phone_test.py SITE SHOTS

SITE is the built site (build/web/site), served here on 127.0.0.1; SHOTS the folder for the screenshots. A step
that does not hold stops the test with its name, and the exit status is 1.
"""

import re
import shutil
import sys
import tempfile
from pathlib import Path

from phone import Phone, Server, StepFailed

# Where to tap, in the game's own 1280 x 720: the answer of the consent dialog, the title's play button, the
# first episode, greenland on the first map and its first level.
CONSENT_ANSWER = (776, 640)
PLAY = (740, 364)
FIRST_EPISODE = (300, 378)
GREENLAND = (335, 280)
GREENLAND_1 = (150, 290)
GREENLAND_1_ROOM = "greenland01"
# The touch buttons of a level, and in its pause the way back to the episodes.
PAUSE = (1205, 50)
BACK_TO_EPISODES = (128, 576)

# The most that may come down before the splash and before the title shows, and the most the whole site may hold.
SPLASH_ROOM = "creditintroBKG"
SPLASH_BYTES, TITLE_BYTES, SITE_BYTES = 4_000_000, 10_000_000, 40_000_000
# A phone's network, so that what has come down when a room shows is what a phone would have by then, and not
# whatever a server on this machine sends in an instant.
PHONE_NETWORK = 2_000_000

WALK_RIGHT = (358, 619)
JUMP = (1157, 619)


NEW_PAGE = "return document.querySelector('meta[name=new-version]') !== null"


def make_new_version(site):
    page = site / "index.html"
    page.write_text(page.read_text().replace("</head>", '<meta name="new-version" content="yes"></head>', 1))
    worker = site / "service-worker.js"
    worker.write_text(re.sub(r'const VERSION = "([^"]*)"', lambda old: old[0][:-1] + '-new"', worker.read_text(), count=1))


def into_greenland_1(phone):
    phone.tap_in("intro", PLAY, "the title's play button opens the episodes", "epsiodesel")
    phone.tap_in("epsiodesel", FIRST_EPISODE, "the first episode opens its map", "level_select")
    phone.tap_in("level_select", GREENLAND, "greenland opens its level select", "level_select_GL")
    phone.tap_in("level_select_GL", GREENLAND_1, "its first level starts", None)
    phone.wait_for("the witch stands in greenland 1", lambda s: s["witch"] is not None and s["room"] == GREENLAND_1_ROOM)


def walk_and_jump(phone):
    start = phone.wait_for("she stands still", lambda s: s["witch"] is not None, settle=1.0)["witch"]
    phone.touch_down(1, WALK_RIGHT)
    phone.pause(0.4)
    phone.touch_down(2, JUMP)
    highest = start["y"]
    rightmost = start["x"]
    for _ in range(30):
        phone.pause(0.03)
        witch = phone.state()["witch"]
        highest = min(highest, witch["y"])
        rightmost = max(rightmost, witch["x"])
    phone.touch_up(2)
    phone.pause(0.5)
    phone.touch_up(1)
    phone.shoot("walked and jumped")
    phone.check(f"a held touch walks her right ({start['x']:.0f} to {rightmost:.0f})", rightmost > start["x"] + 50)
    phone.check(f"a second finger makes her jump ({start['y']:.0f} up to {highest:.0f})", highest < start["y"] - 40)


def check_download(phone, server, site):
    """What a first visit brought down, counted at the server, so that the service worker's own fetches count too."""
    splash = server.bytes_sent(phone.shown_at(SPLASH_ROOM))
    title = server.bytes_sent(phone.shown_at("intro"))
    whole = sum(path.stat().st_size for path in site.rglob("*") if path.is_file())
    print(f"Bytes down before the splash: {splash}, before the title: {title}, by greenland 1: "
          f"{server.bytes_sent()}; the site: {whole}", flush=True)
    phone.check(f"the splash shows after at most {SPLASH_BYTES} bytes", splash <= SPLASH_BYTES)
    phone.check(f"the title shows after at most {TITLE_BYTES} bytes", title <= TITLE_BYTES)
    phone.check(f"the whole site is at most {SITE_BYTES} bytes", whole <= SITE_BYTES)


def answer_consent(phone):
    phone.wait_for("the consent dialog shows", lambda s: s["room"] == "loadintro", settle=2.0)
    phone.tap_in("loadintro", CONSENT_ANSWER, "a tap answers the consent dialog", "intro")
    return phone.state()


def main():
    site, shots = Path(sys.argv[1]), Path(sys.argv[2])
    shutil.rmtree(shots, ignore_errors=True)
    shots.mkdir(parents=True)
    with tempfile.TemporaryDirectory() as folder:
        # A copy, so that a new version can be put in its place.
        served = Path(folder) / "site"
        shutil.copytree(site, served)
        server = Server(served, bytes_a_second=PHONE_NETWORK)
        phone = Phone(server.address, Path(folder) / "profile", shots)
        try:
            phone.check_manifest()
            phone.check("a new game has no gold", answer_consent(phone)["gold"] == 0)
            into_greenland_1(phone)
            walk_and_jump(phone)
            gold = phone.state()["gold"]
            phone.check(f"she picks up gold on the way: {gold}", gold > 0)
            check_download(phone, server, site)
            # Leaving a level through its pause saves the game.
            phone.tap(PAUSE)
            phone.pause(1.0)
            phone.shoot("paused")
            phone.tap_in(GREENLAND_1_ROOM, BACK_TO_EPISODES, "the pause leads back to the episodes", "epsiodesel")
            phone.check("the service worker keeps the site", phone.run("return !!navigator.serviceWorker.controller"))
            saved = phone.saved_game()
            phone.check("the game is saved in the browser's storage", saved is not None and len(saved) > 0)

            phone.reload()
            phone.check("after a reload the save is there", answer_consent(phone)["gold"] == gold)

            # A new version of the site: another page, and so another list of files.
            old = phone.versions()["kept"]
            phone.check("one version of the site is kept", len(old) == 1)
            make_new_version(served)
            phone.reload()
            phone.wait_for("the new version comes down and waits", lambda s: phone.versions()["waiting"], patience=180)
            phone.check("while the game, reloaded, stays with the old", not phone.run(NEW_PAGE))
            phone.close_and_open()
            phone.wait_for("at the next start the new version takes over", lambda s: s["room"] == "loadintro" and phone.run(NEW_PAGE))
            phone.check("and the old one is gone", len(phone.versions()["kept"]) == 1 and phone.versions()["kept"] != old)
            phone.check("and the save is still there", answer_consent(phone)["gold"] == gold)

            phone.turn_to_portrait()
            phone.check("in portrait the turn card shows", phone.turn_card_shows())
            frame = phone.state()["frame"]
            phone.pause(1.0)
            phone.check("and the game waits", phone.state()["frame"] == frame)
            phone.turn_to_landscape()
            phone.check("in landscape the card goes", not phone.turn_card_shows())
            phone.pause(0.5)
            phone.check("and the game goes on", phone.state()["frame"] != frame)

            server.stop()
            phone.reload()
            phone.check("with the server stopped the kept site starts again", answer_consent(phone)["gold"] == gold)
            into_greenland_1(phone)
        except StepFailed as failure:
            print(f"FAILED: {failure}", file=sys.stderr)
            phone.shoot("failed")
            return 1
        finally:
            phone.quit()
            server.stop()
    print(f"The phone test passed; its screenshots are in {shots}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
