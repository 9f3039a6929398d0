#!/usr/bin/env bash
# End-to-end tests: runs the real Tailwick.exe under Wine on a private Xvfb
# display, in a fresh Wine prefix and a fresh game folder per test, and drives
# it with twdrive.exe as a keyboard and screen-reader user would. The stand-in
# controller library beside the game writes what it was asked to say to
# speech.log in the game folder.
#
#   bash tests/e2e/run.sh [WINDOWS_BUILD_FOLDER]     (default build/windows)
#
# The last line is "e2e: N passed, M failed".
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build/windows}" && pwd)
game_exe=$build/Tailwick.exe
stand_in=$build/tests/e2e/nvdaControllerClient.dll
driver=$build/tests/e2e/twdrive.exe
for f in "$game_exe" "$stand_in" "$driver"; do
  [ -f "$f" ] || { echo "missing $f"; echo "e2e: 0 passed, 1 failed"; exit 1; }
done

work=$(mktemp -d /tmp/tailwick-e2e.XXXXXX)
xvfb_pid=
game_pids=()
cleanup() {
  for pid in "${game_pids[@]}"; do kill "$pid" 2>/dev/null; done
  WINEPREFIX=$work/prefix wineserver -k >/dev/null 2>&1
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# --- A display of our own: the first free number, checked by its lock file. ---
for n in $(seq 90 189); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$n" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$xvfb_pid" 2>/dev/null && [ -e "/tmp/.X11-unix/X$n" ]; then
    export DISPLAY=":$n"
    break
  fi
  xvfb_pid=  # another one took this number first
done
[ -n "$xvfb_pid" ] || { echo "no free X display"; echo "e2e: 0 passed, 1 failed"; exit 1; }

export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot -i >/dev/null 2>&1

passed=0
failed=0
problems=()

# --- Helpers. ---
drive() { wine "$driver" "$@" 2>/dev/null; }
# A fresh game folder holding the program and the stand-in library.
new_game() {
  local folder=$work/games/$1
  mkdir -p "$folder"
  cp "$game_exe" "$stand_in" "$folder/"
  echo "$folder"
}
# Starts the game in its folder; the process id goes to $started.
start_game() {
  (cd "$1" && exec wine ./Tailwick.exe "${@:2}" >/dev/null 2>&1) &
  started=$!
  game_pids+=("$started")
}
# Waits up to $2 seconds for process $1 to end.
ended_within() {
  local pid=$1 limit=$(($2 * 10))
  for _ in $(seq "$limit"); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null; return 0; }
    sleep 0.1
  done
  return 1
}
# Records a failed expectation: check NAME ACTUAL EXPECTED
check() {
  if [ "$2" != "$3" ]; then problems+=("$1: got '$2', expected '$3'"); fi
}
files_in() { (cd "$1" && find . -mindepth 1 | sort | tr '\n' ' '); }

adopt=(TailwickAdopt "Tailwick: choose your pet")
main=(TailwickMain Tailwick)
adopt_list=201

# --- Tests. Each leaves its problems in $problems. ---

test_first_start_without_a_saved_game() {
  local folder
  folder=$(new_game first)
  local t0
  t0=$(date +%s%N)
  start_game "$folder"
  local pid=$started
  check "adoption window" "$(drive wait "${adopt[@]}" shown 30000)" shown
  echo "  start to a visible window: $((($(date +%s%N) - t0) / 1000000)) ms"
  check "main window" "$(drive state "${main[@]}")" hidden
  check "focus at start" "$(drive focus "${adopt[@]}")" "$adopt_list"
  # Tab moves the focus on, as it would for a keyboard user.
  drive keys "${adopt[@]}" tab
  local moved
  moved=$(drive focus "${adopt[@]}")
  [ "$moved" != "$adopt_list" ] && [ "$moved" != 0 ] || problems+=("Tab left the focus at '$moved'")
  # Closing the adoption window before the first pet ends the game at once,
  # writing nothing.
  drive close "${adopt[@]}"
  ended_within "$pid" 10 || problems+=("the game still runs after the adoption window closed")
  check "files after closing" "$(files_in "$folder")" "./Tailwick.exe ./nvdaControllerClient.dll "
}

test_second_start_brings_the_first_forward() {
  local folder other
  folder=$(new_game second)
  start_game "$folder"
  local first=$started
  check "adoption window" "$(drive wait "${adopt[@]}" shown 30000)" shown
  # WM_SYSCOMMAND SC_MINIMIZE: the first copy is out of sight.
  drive post "${adopt[@]}" 0x0112 0xF020
  check "minimised" "$(drive wait "${adopt[@]}" minimised 5000)" minimised
  start_game "$folder"
  local second=$started
  ended_within "$second" 10 || problems+=("the second copy didn't end")
  check "first copy forward again" "$(drive wait "${adopt[@]}" shown 5000)" shown
  check "adoption windows" "$(drive count "${adopt[@]}")" 1
  kill -0 "$first" 2>/dev/null || problems+=("the first copy ended")
  # A copy in another folder is another game and runs beside it.
  other=$(new_game other)
  start_game "$other"
  local third=$started
  drive wait "${adopt[@]}" shown 30000 >/dev/null
  for _ in $(seq 50); do
    [ "$(drive count "${adopt[@]}")" = 2 ] && break
    sleep 0.2
  done
  check "adoption windows of two folders" "$(drive count "${adopt[@]}")" 2
  # Closing before the first pet ends each game at once.
  for left in 1 0; do
    drive close "${adopt[@]}"
    for _ in $(seq 50); do
      [ "$(drive count "${adopt[@]}")" = "$left" ] && break
      sleep 0.2
    done
  done
  ended_within "$first" 10 && ended_within "$third" 10 || problems+=("the copies didn't both close")
}

tests=(test_first_start_without_a_saved_game test_second_start_brings_the_first_forward)
for t in "${tests[@]}"; do
  problems=()
  "$t"
  if [ ${#problems[@]} -eq 0 ]; then
    echo "PASS ${t#test_}"
    passed=$((passed + 1))
  else
    echo "FAIL ${t#test_}"
    printf '  %s\n' "${problems[@]}"
    failed=$((failed + 1))
  fi
done

echo "e2e: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
