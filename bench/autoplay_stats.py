#!/usr/bin/env python3
"""Plays autoplay runs of a stickduel binary over several seeds and sums up
what the event streams say: the bot's share of rounds, round lengths, how
long each side takes to hold a gun, deaths by cause, matches given up, per
arena.

    bench/autoplay_stats.py BINARY --seeds 11-30 --rounds 100 [--level-select 0|1] [--bot aiControl|AI]
"""
import argparse
import collections
import json
import os
import statistics
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor


def play(binary, seed, rounds, level_select, bot):
    with tempfile.TemporaryDirectory() as data:
        events = os.path.join(data, "events.jsonl")
        brain = ["--bot", bot] if bot else []
        report = subprocess.run(
            [binary, "--headless", "--autoplay", "--rounds", str(rounds), "--seed", str(seed),
             "--set", "LevelSelect=%d" % level_select, "--data-dir", data, "--events", events] + brain,
            capture_output=True, text=True, check=True).stdout
        with open(events) as f:
            lines = [json.loads(line) for line in f]
    return seed, lines


def rounds_of(lines):
    """One record per round: arena, winner (None for a round given up),
    length, first pick-up time per fighter, deaths as (fighter, cause)."""
    out, current = [], None
    for e in lines:
        if e["type"] == "arena":
            if current:
                out.append(dict(current, winner=None, length=e["t"] - current["start"]))
            current = {"arena": e["name"], "start": e["t"], "pickup": {}, "deaths": []}
        elif current and e["type"] == "pickup":
            current["pickup"].setdefault(e["fighter"], e["t"] - current["start"])
        elif current and e["type"] == "death":
            current["deaths"].append((e["fighter"], e.get("cause", "?")))
        elif current and e["type"] == "round":
            current["winner"] = e["winner"]
            current["length"] = e["t"] - current["start"]
            out.append(current)
            current = None
    return out


def summary(values):
    if not values:
        return "-"
    return "median %.1f s, p90 %.1f s" % (statistics.median(values), sorted(values)[int(0.9 * (len(values) - 1))])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--seeds", default="11-30")
    parser.add_argument("--rounds", type=int, default=100)
    parser.add_argument("--level-select", type=int, default=1)
    parser.add_argument("--bot", choices=["aiControl", "AI"], help="the bot's brain (default: the stored one)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    args = parser.parse_args()
    first, last = (int(s) for s in args.seeds.split("-"))
    with ThreadPoolExecutor(args.jobs) as pool:
        runs = list(pool.map(lambda s: play(args.binary, s, args.rounds, args.level_select, args.bot), range(first, last + 1)))
    rounds, given_up = [], []
    for seed, lines in runs:
        for r in rounds_of(lines):
            if r["winner"]:
                rounds.append(r)
            else:
                given_up.append("seed %d %s at %.0f s" % (seed, r["arena"], r["start"]))
    by_arena = collections.defaultdict(list)
    for r in rounds:
        by_arena[r["arena"]].append(r)
    print("%d rounds on seeds %s, LevelSelect %d, bot %s; rounds given up: %d %s" % (
        len(rounds), args.seeds, args.level_select, args.bot or "stored", len(given_up), "; ".join(given_up)))
    for arena, rs in sorted(by_arena.items()) + [("all", rounds)]:
        bot = sum(r["winner"] == "Bot" for r in rs)
        print("%-16s rounds %4d  bot share %3.0f%%  length %s" % (arena, len(rs), 100.0 * bot / len(rs), summary([r["length"] for r in rs])))
        for fighter in ("Player1", "Bot"):
            times = [r["pickup"][fighter] for r in rs if fighter in r["pickup"]]
            causes = collections.Counter(c for r in rs for f, c in r["deaths"] if f == fighter)
            print("%16s %-8s gun in %3.0f%% of rounds, %s; deaths %s" % (
                "", fighter, 100.0 * len(times) / len(rs), summary(times),
                ", ".join("%s %d" % kv for kv in causes.most_common()) or "none"))


if __name__ == "__main__":
    sys.exit(main())
