#!/usr/bin/env python3
"""Times window start-up, from exec to the first presented frame, of a
stickduel binary against a plain SDL2 program that opens a window and
clears it. Both are built here, run in turns on one X display (a private
Xvfb unless --display is given), and the medians are compared.

    bench/startup/start_up.py BINARY [--repeats 15] [--display :N]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def build(work):
    sdl = subprocess.run(["pkg-config", "--cflags", "--libs", "sdl2"], capture_output=True, text=True,
                         check=True).stdout.split()
    plain = os.path.join(work, "plain_window")
    shim = os.path.join(work, "first_present.so")
    subprocess.run(["cc", "-O2", "-o", plain, os.path.join(HERE, "plain_window.c")] + sdl, check=True)
    subprocess.run(["cc", "-O2", "-shared", "-fPIC", "-o", shim, os.path.join(HERE, "first_present.c"), "-ldl"],
                   check=True)
    return plain, shim


def start_xvfb():
    for number in range(90, 140):
        if os.path.exists("/tmp/.X11-unix/X%d" % number) or os.path.exists("/tmp/.X%d-lock" % number):
            continue
        server = subprocess.Popen(["Xvfb", ":%d" % number, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists("/tmp/.X11-unix/X%d" % number):
                return server, ":%d" % number
            if server.poll() is not None:
                break
            time.sleep(0.05)
        server.kill()
        server.wait()
    sys.exit("start_up: no free display for Xvfb")


def first_present(command, env, stamp):
    """Seconds from exec to the first SDL_RenderPresent returning."""
    if os.path.exists(stamp):
        os.remove(stamp)
    began = time.monotonic_ns()
    subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    try:
        with open(stamp) as f:
            return (int(f.read()) - began) / 1e9
    except (OSError, ValueError):
        sys.exit("start_up: %s presented no frame" % command[0])


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("binary")
    parser.add_argument("--repeats", type=int, default=15)
    parser.add_argument("--display", help="an X display to use instead of a private Xvfb")
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="sd-startup-")
    server = None
    try:
        plain, shim = build(work)
        display = args.display
        if not display:
            server, display = start_xvfb()
        stamp = os.path.join(work, "present")
        env = dict(os.environ, DISPLAY=display, LD_PRELOAD=shim, FIRST_PRESENT_FILE=stamp)
        data = os.path.join(work, "data")
        os.makedirs(data)
        game = [os.path.abspath(args.binary), "--data-dir", data]
        runs = {"plain SDL2": [], "stickduel": []}
        first_present(game, env, stamp)  # the first run writes the data folder; warm caches for both
        first_present([plain], env, stamp)
        for _ in range(args.repeats):
            runs["plain SDL2"].append(first_present([plain], env, stamp))
            runs["stickduel"].append(first_present(game, env, stamp))
        medians = {name: statistics.median(times) for name, times in runs.items()}
        for name, times in runs.items():
            print("%-11s median %.3f s  (min %.3f, max %.3f, %d runs)" % (name, medians[name], min(times),
                                                                         max(times), len(times)))
        print("ratio       %.2fx" % (medians["stickduel"] / medians["plain SDL2"]))
    finally:
        if server:
            server.terminate()
            server.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
