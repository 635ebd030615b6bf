#!/bin/bash
# The window's share of one core under Xvfb (a display with no graphics processor, where OpenGL is
# Mesa's software rasteriser): a race played from a script at window scale 4, with the renderer
# SDL chooses and with SDL's software renderer, and the options screen at rest. The share is the
# game's processor time (all its threads, the rasteriser's too) over 20 s of wall time, from
# 10 s after start, as the median of ROUNDS runs.
#
#   bench/window/WindowShare.sh GAME [ROUNDS]
set -euo pipefail
game=$1
rounds=${2:-3}
here=$(cd "$(dirname "$0")" && pwd)
ticks=$(getconf CLK_TCK)

# Xvfb picks a free display and writes its number on the descriptor it is given.
exec 3< <(Xvfb -displayfd 1 -screen 0 1920x1200x24 -nolisten tcp 2>/dev/null)
xvfb=$!
read -r -u 3 display
trap 'kill "$xvfb" 2>/dev/null || true' EXIT

# Processor ticks of a process: user and system time, fields 14 and 15 of /proc/PID/stat.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

share_once() {
  local script=$1
  shift
  env "$@" DISPLAY=":$display" "$game" --replay "$script" --window-scale 4 --no-sound \
    >/dev/null 2>&1 &
  local pid=$!
  sleep 10
  local before
  before=$(cpu_ticks "$pid")
  sleep 20
  local after
  after=$(cpu_ticks "$pid")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo $(((after - before) * 1000 / (20 * ticks)))
}

median_share() {
  local label=$1
  shift
  local shares=()
  for ((round = 0; round < rounds; ++round)); do
    shares+=("$(share_once "$@")")
  done
  local median
  median=$(printf '%s\n' "${shares[@]}" | sort -n | sed -n "$(((rounds + 1) / 2))p")
  printf '%-44s %3d.%d%% of a core (runs: %s, in tenths of a percent)\n' "$label" \
    $((median / 10)) $((median % 10)) "${shares[*]}"
}

median_share "race, scale 4, the renderer SDL chooses" "$here/Race.txt"
median_share "race, scale 4, SDL_RENDER_DRIVER=software" "$here/Race.txt" SDL_RENDER_DRIVER=software
median_share "options screen at rest, scale 4" "$here/OptionsScreen.txt"
