#!/usr/bin/env bash
# What the game costs while it is left open: runs Tailwick.exe under Wine on a
# private Xvfb display with a saved game of one sleeping dog and an ALSA
# device that plays into nothing (so the sound stream runs as it would on a
# machine with speakers), and prints the game process's CPU (utime + stime
# from /proc) as % of one core beside wineserver's:
#   - 60 s with the main window shown,
#   - 20 s of repaints forced from outside, 20 a second, giving a paint's CPU
#     (what the forced phase costs beyond the shown rate, per forced paint),
#   - 60 s hidden in the notification area.
#
#   bash tools/measure_idle.sh [WINDOWS_BUILD_FOLDER]     (default build/windows)
#
# Needs the Windows build with its end-to-end helpers (tests/e2e).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build/windows}" && pwd)
seconds=${MEASURE_SECONDS:-60}
repaints=${MEASURE_REPAINTS:-400}
driver=$build/tests/e2e/twdrive.exe
fixture=$build/tests/e2e/twfixture.exe
for f in "$build/target/Tailwick.exe" "$build/tests/e2e/nvdaControllerClient.dll" "$driver" "$fixture" \
  "$build/target/sounds.dat"; do
  [ -f "$f" ] || { echo "missing $f" >&2; exit 1; }
done

work=$(mktemp -d /tmp/tailwick-idle.XXXXXX)
xvfb_pid=
game=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  WINEPREFIX=$work/prefix wineserver -k >/dev/null 2>&1
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

for n in $(seq 190 289); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$n" ] && break
    sleep 0.1
  done
  if kill -0 "$xvfb_pid" 2>/dev/null && [ -e "/tmp/.X11-unix/X$n" ]; then
    export DISPLAY=":$n"
    break
  fi
  xvfb_pid=
done
[ -n "$xvfb_pid" ] || { echo "no free X display" >&2; exit 1; }

export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot -i >/dev/null 2>&1
source "$here/../tests/e2e/drive.sh"
main=(TailwickMain Tailwick)

# Rex the dog asleep at two in the morning of his own clock, nothing pressing.
folder=$work/game
mkdir -p "$folder"
cp "$build/target/Tailwick.exe" "$build/tests/e2e/nvdaControllerClient.dll" "$build/target/sounds.dat" "$folder/"
printf 'growth=0\nspeed=0\nday_night=1\nevents=0\nvolume=1\nupdates=2\nupdates_asked=1\npast_pets=1\nalpha5_told=1\npet_cap=3\nalpha6_told=1\n' \
  >"$folder/Settings.txt"
printf 'pcm.!default {\n  type null\n}\n' >"$folder/asound.conf"
wine "$fixture" pet "$folder" 11 Rex dog clock=7200 doing=sleeping \
  needs=90.000,90.000,90.000,90.000,90.000,20.000,90.000 2>/dev/null ||
  { echo "the saved game couldn't be made" >&2; exit 1; }

(cd "$folder" && ALSA_CONFIG_PATH=$folder/asound.conf exec wine ./Tailwick.exe >/dev/null 2>&1) &
started=$!
[ "$(drive wait "${main[@]}" shown 30000)" = shown ] || { echo "the main window didn't show" >&2; exit 1; }

# The processes of this prefix: the game (found by its command line) and
# its wineserver (by the prefix in its environment).
in_prefix() { { tr '\0' '\n' <"/proc/$1/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX"; }
for p in /proc/[0-9]*; do
  p=${p#/proc/}
  in_prefix "$p" || continue
  case "$({ tr '\0' ' ' <"/proc/$p/cmdline"; } 2>/dev/null)" in
    *Tailwick.exe*) game=$p ;;
  esac
  case "$(cat "/proc/$p/comm" 2>/dev/null)" in wineserver*) server=$p ;; esac
done
if [ -z "$game" ] || [ -z "${server:-}" ]; then
  echo "the game's processes weren't found (game '$game', wineserver '${server:-}')" >&2
  ps -u "$(id -u)" -o pid,comm,args | grep -i -e wine -e tailwick >&2
  exit 1
fi
ticks_per_second=$(getconf CLK_TCK)
# utime + stime of a process, in clock ticks.
cpu() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }
# Runs "$@" and prints "GAME SERVER SECONDS": each process's CPU in clock
# ticks over the run, and how long it took.
measure() {
  local g0 s0 t0 g1 s1 t1
  g0=$(cpu "$game"); s0=$(cpu "$server"); t0=$(date +%s%N)
  "$@"
  g1=$(cpu "$game"); s1=$(cpu "$server"); t1=$(date +%s%N)
  echo "$((g1 - g0)) $((s1 - s0)) $(awk -v d=$((t1 - t0)) 'BEGIN { print d / 1e9 }')"
}
percent() { awk -v c="$1" -v s="$2" -v hz="$ticks_per_second" 'BEGIN { printf "%.2f", 100 * c / hz / s }'; }

sleep 5  # the start-up's own work settles
read -r shown_game shown_server shown_s < <(measure sleep "$seconds")
read -r paint_game paint_server paint_s < <(measure drive repaint "${main[@]}" "$repaints" 50)
drive keys "${main[@]}" escape
[ "$(drive wait "${main[@]}" hidden 5000)" = hidden ] || { echo "the game didn't go to the tray" >&2; exit 1; }
sleep 3
read -r tray_game tray_server tray_s < <(measure sleep "$seconds")
kill -0 "$started" 2>/dev/null || { echo "the game ended early" >&2; exit 1; }

echo "shown: game $(percent "$shown_game" "$shown_s") %, wineserver $(percent "$shown_server" "$shown_s") % of one core"
echo "tray:  game $(percent "$tray_game" "$tray_s") %, wineserver $(percent "$tray_server" "$tray_s") % of one core"
awk -v g="$paint_game" -v s="$paint_s" -v sg="$shown_game" -v ss="$shown_s" -v n="$repaints" \
  -v hz="$ticks_per_second" -v ws="$paint_server" \
  'BEGIN { printf "a paint: %.2f ms of the game'"'"'s CPU (%d forced in %.1f s, wineserver %.2f %%)\n",
           1000 * (g / hz - sg / hz / ss * s) / n, n, s, 100 * ws / hz / s }'
drive close "${main[@]}"
for _ in $(seq 100); do kill -0 "$started" 2>/dev/null || break; sleep 0.1; done
game=
