#!/usr/bin/env python3
"""Autoplay rounds over many seeds and how each side died in them.

Runs the headless game with --autoplay --events once per seed (in parallel)
and counts the death lines of the event stream by fighter and cause, and
the rounds each side won. Example, the Medieval arena group:

    bench/autoplay_stats.py --binary build/app/stickduel --seeds 1-20 \
        --rounds 10 --set LevelSelect=4
"""
import argparse
import collections
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile


def seed_list(text):
    first, _, last = text.partition("-")
    return list(range(int(first), int(last or first) + 1))


def play(binary, seed, rounds, settings):
    """The event lines of one autoplay run."""
    with tempfile.TemporaryDirectory() as data:
        events = os.path.join(data, "events.jsonl")
        args = [binary, "--headless", "--autoplay", "--scene", "Game", "--rounds", str(rounds),
                "--seed", str(seed), "--seconds", str(rounds * 120), "--events", events,
                "--data-dir", data]
        for s in settings:
            args += ["--set", s]
        run = subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if run.returncode != 0:
            sys.exit(f"seed {seed}: stickduel exited {run.returncode}: {run.stderr.strip()}")
        with open(events) as f:
            return [json.loads(line) for line in f]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", default="build/app/stickduel")
    parser.add_argument("--seeds", default="1-10", type=seed_list, help="first-last")
    parser.add_argument("--rounds", default=10, type=int, help="rounds per seed")
    parser.add_argument("--set", default=[], action="append", help="KEY=VALUE stored before the start")
    parser.add_argument("--jobs", default=4, type=int)
    opts = parser.parse_args()

    deaths = collections.Counter()
    arenas = collections.Counter()
    with concurrent.futures.ThreadPoolExecutor(opts.jobs) as pool:
        runs = pool.map(lambda s: play(opts.binary, s, opts.rounds, opts.set), opts.seeds)
        for events in runs:
            for e in events:
                if e["type"] == "death":
                    deaths[(e["fighter"], e["cause"])] += 1
                elif e["type"] == "arena":
                    arenas[e["name"]] += 1
    total = sum(deaths.values())
    print(f"seeds {opts.seeds[0]}-{opts.seeds[-1]}, rounds started: {sum(arenas.values())} "
          f"({', '.join(f'{n} {a}' for a, n in sorted(arenas.items()))}), deaths: {total}")
    for fighter in sorted({f for f, _ in deaths}):
        mine = {c: n for (f, c), n in deaths.items() if f == fighter}
        line = ", ".join(f"{c} {n} ({100.0 * n / total:.1f} %)" for c, n in sorted(mine.items(), key=lambda x: -x[1]))
        print(f"  {fighter} died {sum(mine.values())} times: {line}")


if __name__ == "__main__":
    main()
