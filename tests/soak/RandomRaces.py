#!/usr/bin/env python3
"""The soak: random headless races under the sanitizer build, each repeatable from its seed.

Each race chooses a circuit, a level, the pacing and the controls on the options screen, then
races with random race keys, camera keys, toggles, stick moves and (often) Esc at a random time,
or lets the autopilot drive it to the end. Every run must race what it chose (a state dump just
after the start tells), exit 0 within its --max-ms and print no sanitizer report. A failing run keeps its script and the command that repeats it in the folder
given, and the soak exits 1. A race still running after --timeout seconds of real time counts
as hung: it is killed and fails, so that a hang never stalls the soak.

  RandomRaces.py --game BUILD/ringroad --data BUILD/Data.Dat --out FOLDER
                 [--races N] [--jobs J] [--seed S] [--timeout SECONDS]
"""

import argparse
import functools
import json
import os
import random
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

# The options screen: the pointer follows the mouse (x 0..639, y 0..199) as
# h = x >> 1, pointer = (h - (h >> 2), y - (y >> 3)), and clicks act at pointer + (30, 15).
@functools.lru_cache(maxsize=None)
def mouse_for_hit(hit_x, hit_y):
    """The mouse position whose hit point comes nearest (hit_x, hit_y)."""
    def hit(x, y):
        h = x >> 1
        return h - (h >> 2) + 30, y - (y >> 3) + 15
    return min(((x, y) for x in range(0, 640, 2) for y in range(200)),
               key=lambda m: abs(hit(*m)[0] - hit_x) + abs(hit(*m)[1] - hit_y))

def circuit_hit(number):  # two rows of three, 72 x 42 each, from (94, 0)
    row, column = divmod(number - 1, 3)
    return 94 + 72 * column + 20, 42 * row + 21

def level_hit(level):  # three rows of 11 from (194, 105)
    return 214, 105 + 11 * (level - 1) + 5

PACING_HIT = (214, 190)
KEYBOARD_HIT = (100, 160)
JOYSTICK_HIT = (280, 150)
INFORMATION_HIT = (20, 40)
QUIT_MOUSE = (100, 100)   # hit point (68, 102), the quit box
START_MOUSE = (280, 100)  # the start box

TOGGLE_KEYS = ["w", "semicolon", "q", "r", "s"]
CAMERA_KEYS = [f"f{n}" for n in range(1, 11)] + ["space"]
DRIVING_KEYS = ["up", "down", "left", "right", "kp8", "kp2", "kp4", "kp6", "kp_plus", "kp_minus"]

class Script:
    def __init__(self):
        self.lines = []

    def at(self, ms, action):
        self.lines.append((ms, len(self.lines), f"at {ms} {action}"))

    def press(self, ms, key, hold=100):
        self.at(ms, f"key {key} down")
        self.at(ms + hold, f"key {key} up")

    def click(self, ms, position):
        x, y = position
        self.at(ms, f"mouse {x} {y} left")
        self.at(ms + 200, f"mouse {x} {y} none")

    def text(self, header):
        return header + "".join(line + "\n" for _, _, line in sorted(self.lines))

def make_race(seed, dump_path):
    """The script and --max-ms of race `seed`, and the settings it chose on the options screen,
    which the state dump the script writes to `dump_path` once the race runs must show."""
    rng = random.Random(seed)
    script = Script()
    script.press(500, "space")  # skip the introduction
    ms = 2000
    circuit = rng.randint(1, 6)
    level = rng.randint(1, 3)
    if rng.random() < 0.2:  # the information page and back
        script.click(ms, mouse_for_hit(*INFORMATION_HIT))
        script.click(ms + 600, mouse_for_hit(*INFORMATION_HIT))
        ms += 1200
    script.click(ms, mouse_for_hit(*circuit_hit(circuit)))
    script.click(ms + 500, mouse_for_hit(*level_hit(level)))
    ms += 1000
    if rng.random() < 0.3:
        script.click(ms, mouse_for_hit(*PACING_HIT))
        ms += 500
    joystick = rng.random() < 0.3
    script.click(ms, mouse_for_hit(*(JOYSTICK_HIT if joystick else KEYBOARD_HIT)))
    ms += 500
    script.click(ms, START_MOUSE)
    script.press(ms + 2000, "space")  # past the title
    race_start = ms + 2100
    script.at(race_start + 1000, f"dump {dump_path}")

    autopilot = rng.random() < 0.35
    if autopilot:
        script.at(race_start + rng.randint(0, 20000), "autopilot on")
        race_end = race_start + 1_200_000
        max_ms = race_end + 200_000
    else:
        race_end = race_start + rng.randint(3000, 150_000)
    held = set()
    t = race_start + rng.randint(0, 2000)
    inputs_until = min(race_end, race_start + 180_000)
    while t < inputs_until:
        kind = rng.random()
        if kind < 0.35:
            key = rng.choice(DRIVING_KEYS)
            script.at(t, f"key {key} {'up' if key in held else 'down'}")
            held ^= {key}
        elif kind < 0.55:
            script.press(t, rng.choice(CAMERA_KEYS), rng.randint(30, 600))
        elif kind < 0.7:
            script.press(t, rng.choice(TOGGLE_KEYS), rng.randint(30, 3000))
        elif kind < 0.95:
            buttons = rng.choice(["", " b1", " b2", " b1 b2"])
            script.at(t, f"joy {rng.randint(-100, 100)} {rng.randint(-100, 100)}{buttons}")
        else:
            script.press(t, "space")
        t += rng.randint(20, 3000)
    for key in sorted(held):
        script.at(inputs_until, f"key {key} up")
    script.at(inputs_until, "joy 0 0")
    if not autopilot:
        script.press(race_end, "esc")
        max_ms = race_end + 120_000
    # Once the race may be over: Space leaves the result screen, then a click on quit. While the
    # race still runs, Space only views the player's car and the mouse is not read.
    for ms in range(race_end + 5000, max_ms - 20000, 10000):
        script.press(ms, "space")
        script.click(ms + 3000, QUIT_MOUSE)
    header = (f"# soak race {seed}: circuit {circuit}, level {level}, "
              f"{'joystick' if joystick else 'keyboard'}, "
              f"{'autopilot to the end' if autopilot else 'Esc at ' + str(race_end)}\n")
    chosen = {"CircuitNumber": circuit, "OpponentLevel": level, "JoystickControl": int(joystick)}
    return script.text(header), max_ms, chosen

SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "UndefinedBehaviorSanitizer")

def raced_otherwise(dump_path, chosen):
    """What the race's state dump shows that differs from the options chosen, or None."""
    try:
        with open(dump_path) as f:
            dump = json.load(f)
    except (OSError, ValueError) as error:
        return f"no state dump of the race ({error})"
    if dump["stage"] != "race":
        return f"stage {dump['stage']} where the race should run"
    wrong = [f"{name} {dump['settings'][name]}, not {value}" for name, value in chosen.items()
             if dump["settings"][name] != value]
    return "raced with " + ", ".join(wrong) if wrong else None

def run_race(seed, options):
    script_path = os.path.join(options.out, f"race-{seed}.script")
    dump_path = script_path + ".dump.json"
    # The script names its dump inside the folder --out gives it.
    text, max_ms, chosen = make_race(seed, os.path.basename(dump_path))
    with open(script_path, "w") as f:
        f.write(text)
    command = [options.game, "--headless", "--script", script_path, "--data", options.data,
               "--max-ms", str(max_ms), "--out", options.out]
    env = dict(os.environ,
               ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1",
               UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1")
    started = time.monotonic()
    try:
        result = subprocess.run(command, capture_output=True, text=True, env=env,
                                timeout=options.timeout)
        output = result.stdout + result.stderr
    except subprocess.TimeoutExpired as expired:
        result = None
        output = "".join(part.decode(errors="replace") if isinstance(part, bytes) else part or ""
                         for part in (expired.stdout, expired.stderr))
    seconds = time.monotonic() - started
    if result is None:
        why = f"still running after {options.timeout} s of real time (killed)"
    elif any(mark in output for mark in SANITIZER_MARKS):
        why = "sanitizer report"
    elif result.returncode != 0:
        why = f"exit code {result.returncode}"
    else:
        why = raced_otherwise(dump_path, chosen)
    if why:
        with open(script_path + ".command", "w") as f:
            f.write(" ".join(command) + "\n")
        with open(script_path + ".output", "w") as f:
            f.write(output)
    else:
        os.remove(script_path)
        os.remove(dump_path)
    return seed, seconds, why, script_path, " ".join(command)

def main():
    parser = argparse.ArgumentParser(description="Random headless races under the sanitizers.")
    parser.add_argument("--game", required=True)
    parser.add_argument("--data", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--races", type=int, default=200)
    parser.add_argument("--jobs", type=int, default=1)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--timeout", type=int, default=900,
                        help="seconds of real time a race may take before it counts as hung")
    options = parser.parse_args()
    os.makedirs(options.out, exist_ok=True)
    seeds = range(options.seed, options.seed + options.races)
    started = time.monotonic()
    failures = []
    slowest = None
    with ThreadPoolExecutor(max_workers=options.jobs) as pool:
        for seed, seconds, why, path, command in pool.map(
                lambda s: run_race(s, options), seeds):
            if slowest is None or seconds > slowest[1]:
                slowest = (seed, seconds)
            if why:
                print(f"soak: race {seed} failed ({why}): script {path}\n  repeat: {command}",
                      flush=True)
                failures.append(seed)
    elapsed = time.monotonic() - started
    print(f"soak: {options.races} races in {elapsed:.0f} s with {options.jobs} jobs; "
          f"slowest race {slowest[0]} took {slowest[1]:.1f} s; {len(failures)} failed")
    return 1 if failures else 0

if __name__ == "__main__":
    sys.exit(main())
