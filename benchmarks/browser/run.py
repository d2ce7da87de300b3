"""Frames a second and frame times in a browser: the heaviest level of each theme, at both speeds, along its
route, in headless Chromium held as a phone. Builds what it needs first.

Usage: /usr/bin/python3 benchmarks/browser/run.py [THEME...]
"""

import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

root = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(root / "tests" / "web"))
from phone import Phone, Server  # noqa: E402

SPEEDS = ("turbo", "normal")
PIXEL_RATIO = float(os.environ.get("PIXEL_RATIO", 3))
# A level plays for at most ten seconds, after its art has loaded.
PATIENCE_PER_LEVEL = 60


def heaviest_levels(themes):
    """The desktop benchmark's choice: theme, number and name of the level."""
    listing = subprocess.run([root / "build" / "playtest", "heaviest"], check=True, capture_output=True, text=True)
    levels = [line.split() for line in listing.stdout.splitlines()]
    return [level for level in levels if not themes or level[0] in themes]


def main():
    subprocess.run([root / "tools" / "build-web"], check=True)
    subprocess.run(["cmake", "--build", "--preset", "web", "--target", "browser_benchmark"], cwd=root, check=True,
                   stdout=subprocess.DEVNULL)
    levels = heaviest_levels(sys.argv[1:])
    themes = {int(number): theme for theme, number, _ in levels}
    server = Server(root / "build" / "web" / "benchmark")
    with tempfile.TemporaryDirectory() as folder:
        phone = Phone(server.address + "?levels=" + ",".join(number for _, number, _ in levels),
                      Path(folder) / "profile", Path(folder), pixel_ratio=PIXEL_RATIO)
        try:
            deadline = time.monotonic() + PATIENCE_PER_LEVEL * 2 * len(levels)
            while not phone.run("return window.benchmarkDone"):
                if time.monotonic() > deadline:
                    sys.exit("The benchmark did not finish: " + str(phone.run("return window.levelsMeasured")))
                time.sleep(1)
            measured = phone.run("return window.levelsMeasured")
        finally:
            phone.quit()
            server.stop()

    print("| theme | level | speed | fps | aim | off_ms_p99 | off_ms_worst |")
    print("|---|---|---|---|---|---|---|")
    for level in measured:
        print(f"| {themes[level['number']]} | {level['name']} | {SPEEDS[level['speed']]} | {level['fps']:.2f} "
              f"| {level['frameRate']} | {level['offMsP99']:.1f} | {level['offMsWorst']:.1f} |")
    within = [abs(level["fps"] - level["frameRate"]) <= level["frameRate"] / 100 for level in measured]
    print(f"\n{sum(within)} of {len(within)} within 1 % of their aim")


if __name__ == "__main__":
    main()
