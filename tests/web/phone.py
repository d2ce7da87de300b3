"""A phone held in landscape, in headless Chromium, and the web server of the site that it plays.

The game tells the page of each frame through window.thistlewickState: the room's name and number, the witch's
place, the room's frame count and the frames a second that it plays at.
"""

import http.server
import json
import os
import socket
import threading
import time
from functools import partial
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.common.exceptions import JavascriptException, WebDriverException

WIDTH, HEIGHT, PIXEL_RATIO = 844, 390, 3
GAME_WIDTH, GAME_HEIGHT = 1280, 720
TURN_CARD = "turn"  # the id of the card that asks to turn the phone
PATIENCE = 60  # seconds for any one step; a world's pack may be coming down


class StepFailed(Exception):
    pass


class Link:
    """The one network line that every connection of the server shares, at a phone's speed if given one."""

    def __init__(self, bytes_a_second=None):
        self.bytes_a_second = bytes_a_second
        self.free_at = 0.0
        self.lock = threading.Lock()
        # What went out, headers and all, to the page and to its service worker alike: (wall-clock ms, bytes).
        self.sent = []

    def send(self, out, data):
        if self.bytes_a_second:
            with self.lock:
                self.free_at = max(time.time(), self.free_at) + len(data) / self.bytes_a_second
                done = self.free_at
            time.sleep(max(0.0, done - time.time()))
        written = out.write(data)
        self.sent.append((time.time() * 1000, len(data)))
        return written


class CountingWriter:
    """The server's side of a connection, sending through the link."""

    def __init__(self, out, link):
        self.out = out
        self.link = link

    def write(self, data):
        return self.link.send(self.out, data)

    def __getattr__(self, name):
        return getattr(self.out, name)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json"}

    def __init__(self, *args, link, **kwargs):
        self.link = link
        super().__init__(*args, **kwargs)

    def setup(self):
        super().setup()
        self.wfile = CountingWriter(self.wfile, self.link)

    def log_message(self, *args):
        pass


class Server:
    """A static server on 127.0.0.1 that can be stopped and started again on the same port, and that may send no
    faster than a phone's network would bring the site down."""

    def __init__(self, folder, port=0, bytes_a_second=None):
        self.folder = folder
        self.port = port
        self.httpd = None
        self.link = Link(bytes_a_second)
        self.start()
        self.address = f"http://127.0.0.1:{self.port}/"

    def start(self):
        handler = partial(QuietHandler, directory=str(self.folder), link=self.link)
        http.server.ThreadingHTTPServer.allow_reuse_address = True
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", self.port), handler)
        self.port = self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def bytes_sent(self, by=float("inf")):
        """Every byte that the server sent until then, to the page and to its service worker."""
        return sum(count for at, count in self.link.sent if at <= by)

    def stop(self):
        if self.httpd:
            self.httpd.shutdown()
            self.httpd.server_close()
            self.httpd = None


def chromium(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    # With no graphics card, the browser's own software drawing of WebGL manages a third of the game's frames at a
    # phone's pixel ratio; Mesa's, which the desktop game draws with too, keeps up.
    drawing = ["--use-gl=angle", "--use-angle=gl-egl", "--ignore-gpu-blocklist"]
    for flag in ["--headless", *drawing, "--disable-quic", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", f"--user-data-dir={profile}",
                 "--autoplay-policy=no-user-gesture-required", f"--window-size={WIDTH},{HEIGHT}"]:
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    return webdriver.Chrome(service=Service(executable_path="/usr/bin/chromedriver"), options=options)


class Phone:
    def __init__(self, address, profile, shots, pixel_ratio=PIXEL_RATIO):
        self.address = address
        self.pixel_ratio = pixel_ratio
        self.shots = shots
        self.shot_count = 0
        self.driver = chromium(profile)
        self.hold(WIDTH, HEIGHT, "landscapePrimary", 90)
        self.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        self.fingers = {}
        # When each room first showed, in the page's own time, to tell what had come down by then.
        self.cdp("Page.addScriptToEvaluateOnNewDocument", source="""
            window.firstFrameIn = {};
            window.onThistlewickFrame = (state) => {
              if (!(state.room in window.firstFrameIn)) window.firstFrameIn[state.room] = state.at;
            };""")
        self.driver.get(address)

    def quit(self):
        try:
            self.driver.quit()
        except WebDriverException:
            pass

    def cdp(self, command, **arguments):
        return self.driver.execute_cdp_cmd(command, arguments)

    def hold(self, width, height, orientation, angle):
        self.cdp("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=self.pixel_ratio,
                 mobile=True, screenOrientation={"type": orientation, "angle": angle})

    def turn_to_portrait(self):
        self.hold(HEIGHT, WIDTH, "portraitPrimary", 0)
        self.pause(1.0)
        self.shoot("portrait")

    def turn_to_landscape(self):
        self.hold(WIDTH, HEIGHT, "landscapePrimary", 90)
        self.pause(1.0)
        self.shoot("landscape again")

    def run(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def run_async(self, script, *arguments):
        return self.driver.execute_async_script(script, *arguments)

    def state(self):
        try:
            return self.run("return window.thistlewickState || null")
        except JavascriptException:
            return None

    def pause(self, seconds):
        time.sleep(seconds)

    def shoot(self, what):
        self.shot_count += 1
        name = f"{self.shot_count:02d} {what}.png".replace("/", "-")
        self.driver.save_screenshot(str(self.shots / name))

    def check(self, what, holds):
        if not holds:
            raise StepFailed(what)
        print(f"ok: {what}", flush=True)

    def wait_for(self, what, test, settle=0.0, patience=PATIENCE):
        """Waits until the game's state passes the test, lets it play for `settle` seconds, and shoots."""
        deadline = time.monotonic() + patience
        while True:
            state = self.state()
            if state is not None and test(state):
                break
            if time.monotonic() > deadline:
                raise StepFailed(f"{what}: the game stays at {state}, the site at {self.versions()}")
            time.sleep(0.1)
        self.pause(settle)
        self.shoot(what)
        print(f"ok: {what}", flush=True)
        return self.state()

    # Touches land on the picture as the game draws it: 1280 x 720, as large as fits, in the middle of the canvas.
    def on_screen(self, at):
        box = self.run("const box = document.getElementById('canvas').getBoundingClientRect();"
                       "return [box.left, box.top, box.width, box.height];")
        scale = min(box[2] / GAME_WIDTH, box[3] / GAME_HEIGHT)
        left = box[0] + (box[2] - GAME_WIDTH * scale) / 2
        top = box[1] + (box[3] - GAME_HEIGHT * scale) / 2
        return left + at[0] * scale, top + at[1] * scale

    def send_touches(self, kind):
        points = [{"x": x, "y": y, "id": finger, "radiusX": 4, "radiusY": 4, "force": 1}
                  for finger, (x, y) in self.fingers.items()]
        self.cdp("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def touch_down(self, finger, at):
        self.fingers[finger] = self.on_screen(at)
        self.send_touches("touchStart")

    def touch_up(self, finger):
        del self.fingers[finger]
        # The touches that stay are the event's points; a lift with none left is a plain end.
        self.send_touches("touchEnd")

    def tap(self, at):
        self.touch_down(0, at)
        self.pause(0.1)
        self.touch_up(0)

    def tap_in(self, room, at, what, next_room):
        """Taps once the room has settled, and again if its buttons were still coming in, until the next room."""
        self.wait_for(f"{room} shows", lambda s: s["room"] == room, settle=1.5)
        deadline = time.monotonic() + PATIENCE
        while True:
            self.tap(at)
            moved = time.monotonic() + 3
            while time.monotonic() < moved:
                state = self.state()
                if state and state["room"] != room and (next_room is None or state["room"] == next_room):
                    print(f"ok: {what}", flush=True)
                    return
                time.sleep(0.1)
            if time.monotonic() > deadline:
                raise StepFailed(f"{what}: the game stays at {self.state()}")

    def shown_at(self, room):
        """When the room first showed on this page, in wall-clock milliseconds, as the server's clock counts."""
        return self.run("return performance.timeOrigin + window.firstFrameIn[arguments[0]]", room)

    def reload(self):
        self.run("window.thistlewickState = null")
        self.driver.refresh()

    def turn_card_shows(self):
        return self.run("const card = document.getElementById(arguments[0]);"
                        "return card !== null && card.getClientRects().length > 0 &&"
                        "  getComputedStyle(card).visibility !== 'hidden';", TURN_CARD)

    def close_and_open(self):
        """As a player leaves the game and starts it again: the page goes, and comes back."""
        self.driver.get("about:blank")
        self.pause(0.5)
        self.driver.get(self.address)

    def check_manifest(self):
        manifest = self.run_async("""
            const done = arguments[arguments.length - 1];
            const link = document.querySelector('link[rel=manifest]');
            if (!link) return done(null);
            fetch(link.href).then(r => r.json()).then(async manifest => {
              for (const icon of manifest.icons) {
                const picture = new Image();
                picture.src = new URL(icon.src, link.href);
                await picture.decode().catch(() => {});
                icon.drawn = picture.naturalWidth + 'x' + picture.naturalHeight;
              }
              done(manifest);
            }, () => done(null));""")
        self.check("the page links a manifest", manifest is not None)
        self.check(f"it names the game: {manifest['name']}", manifest["name"] == "Thistlewick")
        self.check("in landscape and full screen",
                   manifest["orientation"] == "landscape" and manifest["display"] == "fullscreen")
        sizes = {icon["drawn"] for icon in manifest["icons"]}
        self.check(f"with icons of 192 and 512 px: {sorted(sizes)}",
                   all(icon["drawn"] == icon["sizes"] for icon in manifest["icons"]) and {"192x192", "512x512"} <= sizes)
        self.check("and a maskable one", any(icon.get("purpose") == "maskable" for icon in manifest["icons"]))

    def saved_game(self):
        """The bytes of the save file in the browser's storage, wherever the game keeps it there."""
        return self.run_async("""
            const done = arguments[arguments.length - 1];
            const open = (name) => new Promise((resolve, reject) => {
              const request = indexedDB.open(name);
              request.onsuccess = () => resolve(request.result);
              request.onerror = () => reject(request.error);
            });
            const all = (store) => new Promise((resolve) => {
              const entries = [];
              store.openCursor().onsuccess = (event) => {
                const cursor = event.target.result;
                if (!cursor) return resolve(entries);
                entries.push([String(cursor.key), cursor.value]);
                cursor.continue();
              };
            });
            (async () => {
              for (const {name} of await indexedDB.databases()) {
                const database = await open(name);
                for (const storeName of database.objectStoreNames) {
                  const store = database.transaction(storeName).objectStore(storeName);
                  for (const [key, value] of await all(store)) {
                    if (key.endsWith('/savegame') && value && value.contents) {
                      database.close();
                      return done(Array.from(value.contents));
                    }
                  }
                }
                database.close();
              }
              done(null);
            })().catch(() => done(null));""")

    def versions(self):
        """Whether a new version of the site waits to take over, and the versions whose files the browser keeps."""
        return self.run_async("""
            const done = arguments[arguments.length - 1];
            (async () => {
              const registration = await navigator.serviceWorker.getRegistration();
              const kept = (await caches.keys()).filter(name => name.startsWith('thistlewick-core-'));
              done({waiting: !!(registration && registration.waiting), kept: kept.sort()});
            })().catch(() => done(null));""")
