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
game_exe=$build/target/Tailwick.exe
stand_in=$build/tests/e2e/nvdaControllerClient.dll
driver=$build/tests/e2e/twdrive.exe
fixture=$build/tests/e2e/twfixture.exe
sounds=$build/target/sounds.dat
for f in "$game_exe" "$stand_in" "$driver" "$fixture" "$sounds"; do
  [ -f "$f" ] || { echo "missing $f"; echo "e2e: 0 passed, 1 failed"; exit 1; }
done

work=$(mktemp -d /tmp/tailwick-e2e.XXXXXX)
xvfb_pid=
game_pids=()
desktop_keeper=
cleanup() {
  for pid in "${game_pids[@]}" $desktop_keeper; do kill "$pid" 2>/dev/null; done
  WINEPREFIX=$work/prefix wineserver -k >/dev/null 2>&1
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# How long any wait for the game may last, in seconds. A machine shared with
# other builds can hold Wine, the game and the driver back for long spells,
# so this is far more than the game ever needs; only a failing test waits
# it out. A check that something does NOT happen still sleeps briefly.
patience=120
patience_ms=$((patience * 1000))

# Runs a command until it succeeds, for at most $patience seconds: within COMMAND...
within() {
  local deadline=$(($(date +%s%N) + patience * 1000000000))
  until "$@"; do
    [ "$(date +%s%N)" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# --- A display of our own: Xvfb picks a free number and writes it once it
# takes connections. ---
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display_told() { grep -qx '[0-9][0-9]*' "$work/display" || ! kill -0 "$xvfb_pid" 2>/dev/null; }
if within display_told && kill -0 "$xvfb_pid" 2>/dev/null; then
  export DISPLAY=":$(cat "$work/display")"
else
  echo "no X display: $(tr '\n' ' ' <"$work/xvfb.log")"; echo "e2e: 0 passed, 1 failed"; exit 1
fi

export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot -i >/dev/null 2>&1
# Every window on one Wine virtual desktop: Wine then activates the game's
# windows itself, and no late X focus event from a window shown or hidden
# earlier can move the activation under the driver's keys.
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f >/dev/null 2>&1
# A program that crashes ends at once, its backtrace on its standard error,
# instead of waiting on Wine's crash dialog for a click that never comes.
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
wineserver -w
# Wine closes a desktop about a second after the last program on it ends
# and makes a new one for the next (between tests its explorer.exe comes and
# goes, at times two at once). A game that starts in that second may open the
# desktop that is closing and end with it, while the driver looks on the new
# one and finds no window. Between tests that second comes often (the game
# ends, a fixture runs, the next game starts), so one program of the driver's
# keeps the desktop in use for the whole run.
# It reads a pipe that this script holds open and ends when the pipe closes.
mkfifo "$work/keeper"
wine "$driver" stay <"$work/keeper" >/dev/null 2>&1 &
desktop_keeper=$!
exec {keeper_pipe}>"$work/keeper"

passed=0
failed=0
problems=()

# --- Helpers. ---
# drive ARGUMENTS... runs the driver, twdrive.exe, and asks a query again
# when it printed nothing (tests/e2e/drive.sh).
source "$here/drive.sh"
# A fresh game folder holding the program and the stand-in library.
# Each test names a game folder of its own: a name used twice starts the later
# test in the earlier one's saved game, with its pets and settings.
new_game() {
  local folder=$work/games/$1
  mkdir -p "$folder"
  cp "$game_exe" "$stand_in" "$folder/"
  echo "$folder"
}
# Starts the game in its folder; the process id goes to $started. A folder
# with an asound.conf (see sound_game) plays into the device it describes.
start_game() {
  if [ -f "$1/asound.conf" ]; then
    (cd "$1" && ALSA_CONFIG_PATH=$1/asound.conf exec wine ./Tailwick.exe "${@:2}" >/dev/null 2>&1) &
  else
    (cd "$1" && exec wine ./Tailwick.exe "${@:2}" >/dev/null 2>&1) &
  fi
  started=$!
  game_pids+=("$started")
}
# Waits for process $1 to end: ends PID
ended() { kill -0 "$1" 2>/dev/null && return 1; wait "$1" 2>/dev/null; return 0; }
ends() { within ended "$1"; }
# The focus comes back to Things to do (a window hides before the focus
# moves): focus_returns_to_things NAME
focus_returns_to_things() { check_within "$1" "$things" drive focus "${main[@]}"; }
# Closes the main window; the game must end by itself after.
close_the_game() {
  drive close "${main[@]}"
  ends "$1" || problems+=("the game still runs after its main window closed")
}
# Records a failed expectation: check NAME ACTUAL EXPECTED
check() {
  if [ "$2" != "$3" ]; then problems+=("$1: got '$2', expected '$3'"); fi
}
# The same for a state the game reaches in its own time: the command's output
# must become EXPECTED within $patience seconds. check_within NAME EXPECTED COMMAND...
check_within() {
  local got deadline=$(($(date +%s%N) + patience * 1000000000))
  while got=$("${@:3}"); [ "$got" != "$2" ]; do
    [ "$(date +%s%N)" -lt "$deadline" ] || { check "$1" "$got" "$2"; return 1; }
    sleep 0.1
  done
}
# Whether the newest row of What's happening matches the extended regular
# expression $1; the row is left in $newest.
newest_row_matches() {
  newest=$(drive rows "${main[@]}" "$happening" | head -n 1)
  [[ "$newest" =~ $1 ]]
}
# What the adoption window's name box holds: name_box_text CLASS TITLE
name_box_text() { drive texts "$@" | sed -n 's/^Edit\t//p'; }
adoption_windows_are() { [ "$(drive count "${adopt[@]}")" = "$1" ]; }
files_in() { (cd "$1" && find . -mindepth 1 | sort | tr '\n' ' '); }

adopt=(TailwickAdopt "Tailwick: choose your pet")
main=(TailwickMain Tailwick)
adopt_list=201
settings=(TailwickSettings Settings)
# The settings window's radio for the first growing-up speed: the settings'
# ids are 1000 + 16 x the setting's code, and its radios follow from 1 on.
first_growth_radio=1001

# --- Tests. Each leaves its problems in $problems. ---

# Whether the focus has moved off the adoption window's list to another
# control; the focused control's id is left in $moved.
focus_left_the_list() {
  moved=$(drive focus "${adopt[@]}")
  [ "$moved" != "$adopt_list" ] && [ "$moved" != 0 ]
}

test_first_start_without_a_saved_game() {
  local folder
  folder=$(new_game first)
  local t0
  t0=$(date +%s%N)
  start_game "$folder"
  local pid=$started
  check "adoption window" "$(drive wait "${adopt[@]}" shown "$patience_ms")" shown
  echo "  start to a visible window: $((($(date +%s%N) - t0) / 1000000)) ms"
  check "main window" "$(drive state "${main[@]}")" hidden
  check_within "focus at start" "$adopt_list" drive focus "${adopt[@]}"
  # Tab moves the focus on, as it would for a keyboard user.
  drive keys "${adopt[@]}" tab
  local moved
  within focus_left_the_list || problems+=("Tab left the focus at '$moved'")
  # Closing the adoption window before the first pet ends the game at once,
  # writing nothing.
  drive close "${adopt[@]}"
  ends "$pid" || problems+=("the game still runs after the adoption window closed")
  check "files after closing" "$(files_in "$folder")" "./Tailwick.exe ./nvdaControllerClient.dll "
}

test_second_start_brings_the_first_forward() {
  local folder other
  folder=$(new_game second)
  start_game "$folder"
  local first=$started
  check "adoption window" "$(drive wait "${adopt[@]}" shown "$patience_ms")" shown
  # WM_SYSCOMMAND SC_MINIMIZE: the first copy is out of sight.
  drive post "${adopt[@]}" 0x0112 0xF020
  check "minimised" "$(drive wait "${adopt[@]}" minimised "$patience_ms")" minimised
  start_game "$folder"
  local second=$started
  ends "$second" || problems+=("the second copy didn't end")
  check "first copy forward again" "$(drive wait "${adopt[@]}" shown "$patience_ms")" shown
  check "adoption windows" "$(drive count "${adopt[@]}")" 1
  kill -0 "$first" 2>/dev/null || problems+=("the first copy ended")
  # A copy in another folder is another game and runs beside it.
  other=$(new_game other)
  start_game "$other"
  local third=$started
  drive wait "${adopt[@]}" shown "$patience_ms" >/dev/null
  check_within "adoption windows of two folders" 2 drive count "${adopt[@]}"
  # Closing before the first pet ends each game at once.
  for left in 1 0; do
    drive close "${adopt[@]}"
    within adoption_windows_are "$left"
  done
  ends "$first" && ends "$third" || problems+=("the copies didn't both close")
}

# Settings as a returning player has them: no network (updates=2); the
# what's-new flags clear, so the opening note has a known text.
write_settings() {
  printf 'growth=0\nspeed=0\nday_night=0\nevents=1\nvolume=1\nupdates=2\nupdates_asked=1\npast_pets=1\nalpha5_told=0\npet_cap=3\nalpha6_told=0\n' >"$1/Settings.txt"
}
# pet FOLDER ID NAME dog|cat [GENERATION]: a good pet file (or backup).
pet() { wine "$fixture" pet "$@" 2>/dev/null; }
# A returning player's folder with Rex the dog and Misty the cat.
saved_game() {
  local folder
  folder=$(new_game "$1")
  write_settings "$folder"
  pet "$folder" 11 Rex dog
  pet "$folder" 12 Misty cat
  echo "$folder"
}
# Changes one value without mending the check line.
damage() { sed -i 's/^health=.*/health=12.5/' "$1"; }
# The stamp of What's happening rows: "9:05 AM: ", "12:30 PM: ".
stamp='([1-9]|1[0-2]):[0-5][0-9] (AM|PM): '
alpha5=' New in alpha 5: Settings has the game speed, day and night, six growing-up speeds, and how often random events happen.'
happening=103
things=101
message_box=('#32770' Tailwick)
# A folder's files with their checksums, the speech log left out.
sums_in() { (cd "$1" && find . -type f ! -name speech.log -print0 | sort -z | xargs -0 md5sum); }

test_start_with_a_saved_game() {
  local folder
  folder=$(saved_game saved)
  local t0
  t0=$(date +%s%N)
  start_game "$folder"
  local pid=$started
  check "main window" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  echo "  start to a visible main window with a saved game: $((($(date +%s%N) - t0) / 1000000)) ms"
  check "adoption window" "$(drive state "${adopt[@]}")" hidden
  check_within "focus at start" "$things" drive focus "${main[@]}"
  # The opening note: listed under the time of day, the oldest row of the list.
  local rows first notes
  rows=$(drive rows "${main[@]}" "$happening")
  first=$(printf '%s\n' "$rows" | tail -n 1)
  [[ "$first" =~ ^$stamp ]] || problems+=("opening row without a time stamp: '$first'")
  [[ "$first" == *"$alpha5"* ]] || problems+=("opening row without the alpha 5 note: '$first'")
  [[ "$first" == *" New in alpha 6: cats, and more than one pet."* ]] ||
    problems+=("opening row without the alpha 6 note: '$first'")
  notes=${first#*M: }
  # The note is far wider than the list: it scrolls sideways just far enough
  # to show all of it.
  local extent widest scrolls
  read -r extent widest scrolls < <(drive extent "${main[@]}" "$happening")
  check "sideways scroll bar" "$scrolls" 1
  [ "${extent:-0}" -ge "${widest:-1}" ] && [ "${extent:-0}" -le "$((${widest:-0} + 10))" ] ||
    problems+=("sideways extent '$extent' for a widest row of '$widest'")
  # ... and spoken as it was listed, without cutting anything off.
  check "first speech" "$(head -n 1 "$folder/speech.log")" "speak	$notes"
  # Every row has the stamp.
  local bad
  bad=$(printf '%s\n' "$rows" | grep -cvE "^$stamp")
  check "rows without a stamp" "$bad" 0
  # The notes are told once: the settings now say so.
  check "alpha 5 told" "$(grep -c '^alpha5_told=1$' "$folder/Settings.txt")" 1
  check "alpha 6 told" "$(grep -c '^alpha6_told=1$' "$folder/Settings.txt")" 1
  # Started games are saved at once, with a backup generation.
  [ -f "$folder/My pets/Household.txt" ] || problems+=("no household file after start-up")
  [ -f "$folder/My pets/Backups/Rex 1.pet" ] || problems+=("no backup of Rex after start-up")
  [ -f "$folder/My pets/Backups/Household 1.txt" ] || problems+=("no household backup after start-up")

  # Keys reach both lists: Tab moves between them, Home selects in What's happening.
  drive keys "${main[@]}" tab
  check_within "focus after Tab" "$happening" drive focus "${main[@]}"
  # The focus arriving highlights the newest row, so a screen reader has one to read.
  check "selection on arriving" "$(drive selection "${main[@]}" "$happening")" 0
  drive keys "${main[@]}" home
  check_within "selection after Home" 0 drive selection "${main[@]}" "$happening"
  drive keys "${main[@]}" tab
  check_within "focus after a second Tab" "$things" drive focus "${main[@]}"

  # A second start brings this game forward and ends by itself.
  start_game "$folder"
  ends "$started" || problems+=("the second copy didn't end")
  check "main windows" "$(drive count "${main[@]}")" 1

  close_the_game "$pid"
}

test_quitting_saves() {
  local folder
  folder=$(saved_game quit)
  start_game "$folder"
  local pid=$started
  check "main window" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  # Take the saved game away behind the running game's back, once the
  # start-up save has written its last backup: only the save on quitting can
  # bring it back.
  within test -f "$folder/My pets/Backups/Household 1.txt" ||
    problems+=("no household backup after start-up")
  rm -f "$folder/My pets/Household.txt" "$folder/My pets/Rex.pet" "$folder/My pets/Misty.pet"
  close_the_game "$pid"
  for f in Household.txt Rex.pet Misty.pet; do
    [ -f "$folder/My pets/$f" ] || problems+=("$f not saved on quitting")
  done
  [ -z "$(find "$folder" -name '*.saving')" ] || problems+=("temporary files left behind")
}

test_damaged_pet_file_without_a_good_backup() {
  local folder
  folder=$(saved_game damaged)
  damage "$folder/My pets/Rex.pet"
  pet "$folder" 11 Rex dog 1
  damage "$folder/My pets/Backups/Rex 1.pet"
  local before
  before=$(sums_in "$folder")
  start_game "$folder"
  local pid=$started
  check "error box" "$(drive wait "${message_box[@]}" shown "$patience_ms")" shown
  local texts
  texts=$(drive texts "${message_box[@]}")
  local expected="Rex's file couldn't be read (it was damaged), and there's no good backup.\\n\\nThe file is in the \"My pets\" folder next to the game."
  printf '%s\n' "$texts" | grep -qxF "Static	$expected" ||
    problems+=("error box text: $(printf '%s' "$texts" | tr '\n' '|')")
  check "main window behind the box" "$(drive state "${main[@]}")" hidden
  check "adoption window behind the box" "$(drive state "${adopt[@]}")" hidden
  drive keys "${message_box[@]}" enter
  ends "$pid" || problems+=("the game still runs after the error box")
  check "files after the error" "$(sums_in "$folder")" "$before"
  check "nothing spoken" "$([ -s "$folder/speech.log" ] && echo spoken || echo silent)" silent
}

test_damaged_pet_file_with_a_good_backup() {
  local folder
  folder=$(saved_game backup)
  damage "$folder/My pets/Rex.pet"
  pet "$folder" 11 Rex dog 2
  pet "$folder" 11 Rex dog 1
  damage "$folder/My pets/Backups/Rex 1.pet"
  start_game "$folder"
  local pid=$started
  # The main window opens and speaks its note first; then the notice.
  check "notice box" "$(drive wait "${message_box[@]}" shown "$patience_ms")" shown
  check "main window" "$(drive state "${main[@]}")" shown
  [[ "$(head -n 1 "$folder/speech.log")" == "speak	"*"$alpha5"* ]] ||
    problems+=("the opening note wasn't spoken before the notice")
  local texts
  texts=$(drive texts "${message_box[@]}")
  printf '%s\n' "$texts" |
    grep -qxF "Static	Rex's file was damaged, so the game used the most recent good backup copy." ||
    problems+=("notice box text: $(printf '%s' "$texts" | tr '\n' '|')")
  drive keys "${message_box[@]}" enter
  check "notice closed" "$(drive wait "${message_box[@]}" none "$patience_ms")" none
  check "main window after the notice" "$(drive state "${main[@]}")" shown
  # The start-up save put the good copy back in place.
  grep -q '^health=12.5$' "$folder/My pets/Rex.pet" && problems+=("Rex.pet still damaged")
  close_the_game "$pid"
}

colour_page_shows() { drive texts "${adopt[@]}" | grep -q "^Static	What color is your "; }
test_first_start_adopts_a_dog_by_keyboard() {
  local folder
  folder=$(new_game adopt)
  write_settings "$folder"
  start_game "$folder"
  local pid=$started
  check "adoption window" "$(drive wait "${adopt[@]}" shown "$patience_ms")" shown
  # A dog, the third breed; Escape on the colours goes back to the breeds,
  # where the third is still the one highlighted.
  drive keys "${adopt[@]}" enter down down enter
  within colour_page_shows || problems+=("no colour page after the breed")
  drive keys "${adopt[@]}" escape
  check_within "breed highlighted on going back" 2 drive selection "${adopt[@]}" "$adopt_list"
  # On: that breed again, the first colour, a boy, a puppy.
  drive keys "${adopt[@]}" enter enter enter enter
  check_within "focus on the name" 203 drive focus "${adopt[@]}"
  drive keys "${adopt[@]}" r e x
  check_within "the name typed" rex name_box_text "${adopt[@]}"
  drive keys "${adopt[@]}" enter
  check "main window" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  check "adoption window after Done" "$(drive state "${adopt[@]}")" hidden
  local first
  first=$(drive rows "${main[@]}" "$happening" | tail -n 1)
  [[ "$first" =~ ^$stamp"Welcome home, Rex! " ]] || problems+=("opening row: '$first'")
  grep -q "^speak	Welcome home, Rex! " "$folder/speech.log" || problems+=("the welcome wasn't spoken")
  for f in "My pets/Rex.pet" "My pets/Household.txt" "My pets/Backups/Rex 1.pet" Settings.txt; do
    [ -f "$folder/$f" ] || problems+=("no $f after the first adoption")
  done
  check "alpha 6 told" "$(grep -c '^alpha6_told=1$' "$folder/Settings.txt")" 1

  # Escape hides the game in the tray; the icon's message brings it back.
  drive keys "${main[@]}" escape
  check "hidden in the tray" "$(drive wait "${main[@]}" hidden "$patience_ms")" hidden
  # Escape again, as the hidden window's list passes it on while it keeps
  # the focus: the game is in the tray already, and nothing says otherwise.
  drive post "${main[@]}" 0x0111 2 0
  sleep 0.5
  check "hiding while hidden" "$(grep -c "couldn't go into the system tray" "$folder/speech.log")" 0
  # WM_APP+2 with NIN_SELECT, as a click on the icon sends it.
  drive post "${main[@]}" 32770 0 1024
  check "back from the tray" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  focus_returns_to_things "focus after the tray"
  # The window hides before the notice is spoken, so it is looked for only now.
  check "tray notices" "$(grep -cxF "speak	Tailwick is in the system tray. Rex will let you know if he needs anything." \
    "$folder/speech.log")" 1
  close_the_game "$pid"
}

walk=(TailwickWalk "Which walk?")
walk_list=301
chooser_list=501
# A returning player's folder with Rex the dog alone.
one_dog_game() {
  local folder
  folder=$(new_game "$1")
  write_settings "$folder"
  pet "$folder" 11 Rex dog
  echo "$folder"
}

test_one_dogs_things_to_do_and_the_walk_window() {
  local folder
  folder=$(one_dog_game onedog)
  start_game "$folder"
  local pid=$started
  check "main window" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  local expected
  expected=$(printf '%s\n' "Feed (F)" "Water (W)" "Play (P)" "Take for a walk (T)" \
    "Let outside into the back yard (O)" "Bedtime or nap (B)" "Give a treat (G)" "Pet (Space)" \
    "Belly rub" "Scratch behind the ears" "Cuddle" "Brush Rex's coat" "Trim Rex's nails" \
    "Give Rex a bath" "Move a pet to another room (A)" \
    "Crate: put Rex in or let him out, and the crate door" "Doors and gates" \
    "Where things go: the litter box, crates and carriers" "Train a trick (R)" \
    "Do a trick to show off (K)" "Go to the pet store (U)" "Go to the vet (V)" \
    "Enter a dog show or trick contest (E)" "Odd jobs (J)" "Money and supplies (M)" \
    "Trophies and ribbons" "Adopt a pet (fee \$30)" "Visit the animal shelter (fee \$15)" \
    "Call Rex (C)" "Where is Rex? (L)" "Status: what does it need? (S)" "Health (H)" \
    "Hide in the system tray (Escape)" "Settings" "Check for a new version (you have alpha 8)" \
    "Exit (Alt+F4)")
  check "Things to do" "$(drive rows "${main[@]}" "$things")" "$expected"
  # A letter runs its command without moving the list's highlight.
  check "highlight at start" "$(drive selection "${main[@]}" "$things")" 0
  drive keys "${main[@]}" t
  check "walk window from T" "$(drive wait "${walk[@]}" shown "$patience_ms")" shown
  check "highlight after T" "$(drive selection "${main[@]}" "$things")" 0
  check "walk rows" "$(drive rows "${walk[@]}" "$walk_list")" \
    "$(printf '%s\n' "Short walk (about a minute)" "Regular walk (about 2 minutes)" "Long walk (about 3 minutes)")"
  check "walk highlight" "$(drive selection "${walk[@]}" "$walk_list")" 1
  check_within "walk focus" "$walk_list" drive focus "${walk[@]}"
  # Escape leaves the walk window and says nothing.
  drive keys "${walk[@]}" escape
  check "walk window after Escape" "$(drive wait "${walk[@]}" hidden "$patience_ms")" hidden
  focus_returns_to_things "focus after Escape"
  # T again and Enter on the short walk: Rex goes out.
  drive keys "${main[@]}" t
  drive wait "${walk[@]}" shown "$patience_ms" >/dev/null
  drive keys "${walk[@]}" up enter
  check "walk window after Go" "$(drive wait "${walk[@]}" hidden "$patience_ms")" hidden
  local newest
  within newest_row_matches "^$stamp.*Rex" || problems+=("no walk line after Go: '$newest'")
  # M on What's happening speaks the money report without listing it.
  drive keys "${main[@]}" tab
  drive keys "${main[@]}" m
  within grep -q "^speak	You have \\$" "$folder/speech.log" || problems+=("M spoke no money report")
  drive rows "${main[@]}" "$happening" | grep -q 'You have \$' && problems+=("M listed its report")
  close_the_game "$pid"
}

test_the_pet_chooser_by_keyboard() {
  local folder
  folder=$(saved_game chooser)
  start_game "$folder"
  local pid=$started
  check "main window" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  local chooser=(TailwickChooser "Which pet?")
  drive keys "${main[@]}" f
  check "pet chooser" "$(drive wait "${chooser[@]}" shown "$patience_ms")" shown
  check "chooser rows" "$(drive rows "${chooser[@]}" "$chooser_list")" \
    "$(printf '%s\n' Misty Rex "All of them")"
  drive texts "${chooser[@]}" | grep -qxF "Static	&Which pet? (Feed (F))" ||
    problems+=("chooser prompt: $(drive texts "${chooser[@]}" | tr '\n' '|')")
  check "chooser highlight" "$(drive selection "${chooser[@]}" "$chooser_list")" 0
  check_within "chooser focus" "$chooser_list" drive focus "${chooser[@]}"
  # Escape closes it and nothing is fed.
  local listed
  listed=$(drive rows "${main[@]}" "$happening" | wc -l)
  drive keys "${chooser[@]}" escape
  check "chooser after Escape" "$(drive wait "${chooser[@]}" hidden "$patience_ms")" hidden
  check "rows after Escape" "$(drive rows "${main[@]}" "$happening" | wc -l)" "$listed"
  check_within "focus after Escape" "$things" drive focus "${main[@]}"
  # Enter on Misty feeds her: the house has no cat food for her yet.
  drive keys "${main[@]}" f
  drive wait "${chooser[@]}" shown "$patience_ms" >/dev/null
  drive keys "${chooser[@]}" enter
  check "chooser after Enter" "$(drive wait "${chooser[@]}" hidden "$patience_ms")" hidden
  local newest
  within newest_row_matches "^$stamp.*(Misty|cat food)" ||
    problems+=("no line about Misty after Enter: '$newest'")
  close_the_game "$pid"
}

# The text of the highlighted row of What's happening.
# The highlighted row of What's happening. The game lists lines of its own
# at any moment, and a line listed between reading the row's number and the
# rows would name the row above: the number is read again after the rows,
# until nothing came between.
selected_happening() {
  local row rows again tries
  for ((tries = 0; tries < 50; tries++)); do
    row=$(drive selection "${main[@]}" "$happening")
    rows=$(drive rows "${main[@]}" "$happening")
    again=$(drive selection "${main[@]}" "$happening")
    if [ "$row" = "$again" ]; then
      sed -n "$((row + 1))p" <<<"$rows"
      return 0
    fi
  done
  return 1
}

# A command key leaves the player where they were: the chooser or walk
# window it opens gives the focus back to that list, on the same row.
test_command_keys_leave_the_focus_where_it_was() {
  local folder
  folder=$(saved_game keys)
  start_game "$folder"
  local pid=$started
  check "main window" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  local chooser=(TailwickChooser "Which pet?")
  drive keys "${main[@]}" tab
  check_within "focus in What's happening" "$happening" drive focus "${main[@]}"
  drive keys "${main[@]}" end
  local row key
  row=$(selected_happening)
  [ -n "$row" ] || problems+=("no row highlighted in What's happening")
  for key in escape enter; do
    drive keys "${main[@]}" f
    check "pet chooser from F" "$(drive wait "${chooser[@]}" shown "$patience_ms")" shown
    drive keys "${chooser[@]}" "$key"
    check "chooser after $key" "$(drive wait "${chooser[@]}" hidden "$patience_ms")" hidden
    check_within "focus after the chooser's $key" "$happening" drive focus "${main[@]}"
    check_within "row after the chooser's $key" "$row" selected_happening
  done
  for key in escape enter; do
    drive keys "${main[@]}" t
    check "walk window from T" "$(drive wait "${walk[@]}" shown "$patience_ms")" shown
    drive keys "${walk[@]}" "$key"
    check "walk window after $key" "$(drive wait "${walk[@]}" hidden "$patience_ms")" hidden
    check_within "focus after the walk window's $key" "$happening" drive focus "${main[@]}"
    check_within "row after the walk window's $key" "$row" selected_happening
  done
  close_the_game "$pid"
}

test_settings_changed_by_keyboard_are_saved() {
  local folder
  folder=$(one_dog_game settings)
  start_game "$folder"
  local pid=$started
  check "main window" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  # Settings is the third row from the end of Things to do.
  drive keys "${main[@]}" end up up enter
  check "settings window" "$(drive wait "${settings[@]}" shown "$patience_ms")" shown
  # The focus starts on the checked growing-up speed.
  check_within "focus in settings" "$first_growth_radio" drive focus "${settings[@]}"
  # Faster growing up; four Tabs on to the volume, Loud; then OK.
  drive keys "${settings[@]}" down tab tab tab tab down enter
  check "settings after OK" "$(drive wait "${settings[@]}" hidden "$patience_ms")" hidden
  check_within "growth saved" 1 grep -c '^growth=1$' "$folder/Settings.txt"
  check_within "volume saved" 1 grep -c '^volume=2$' "$folder/Settings.txt"
  # The window hides before the focus moves: give it a moment.
  focus_returns_to_things "focus after OK"
  close_the_game "$pid"
}

# Whether the caret of What's happening, where the arrow keys move from, is
# on its highlighted row; the two are left in $highlight and $caret.
caret_on_highlight() {
  highlight=$(drive selection "${main[@]}" "$happening")
  caret=$(drive caret "${main[@]}" "$happening")
  [ "$highlight" = "$caret" ]
}
# The oldest line stays the last row however many come in above it.
highlight_on_the_last_row() {
  local rows
  rows=$(drive rows "${main[@]}" "$happening" | wc -l)
  [ "$(drive selection "${main[@]}" "$happening")" = "$((rows - 1))" ]
}
more_happening_rows_than() { [ "$(drive rows "${main[@]}" "$happening" | wc -l)" -gt "$1" ]; }
happening_row_count() { drive rows "${main[@]}" "$happening" | wc -l; }
# Whether the row OLDEST has fallen off What's happening, which then holds
# its 200 rows. Count and last row come from one reading: the list read
# while a line comes in at the top may show another last row, but at 200
# rows a line coming in is the one that takes the oldest off.
oldest_fell_off() {
  local rows
  rows=$(drive rows "${main[@]}" "$happening")
  [ "$(wc -l <<<"$rows")" = 200 ] && [ "$(tail -n 1 <<<"$rows")" != "$1" ]
}
listed_more_or_fell_off() { more_happening_rows_than "$1" || oldest_fell_off "$2"; }

# Starts a one-dog game in the game folder NAME with the player reading the
# oldest line of What's happening; the game's process id goes to $started.
start_reading_the_oldest_line() {
  local folder
  folder=$(one_dog_game "$1")
  start_game "$folder"
  check "main window" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  drive keys "${main[@]}" tab
  check_within "focus in What's happening" "$happening" drive focus "${main[@]}"
  drive keys "${main[@]}" end
  within highlight_on_the_last_row || problems+=("the highlight never reached the last row")
}

# Lines arriving above the highlighted row of What's happening: the arrow
# keys go on from the row the player was reading.
test_new_lines_leave_the_arrows_on_the_row_being_read() {
  start_reading_the_oldest_line caret
  local pid=$started
  local count
  count=$(drive rows "${main[@]}" "$happening" | wc -l)
  local read
  read=$(selected_happening)
  # Calling Rex lists lines at the top, above the row being read.
  drive keys "${main[@]}" c c c
  within more_happening_rows_than $((count + 2)) || problems+=("calling Rex listed too little")
  check "highlighted row after new lines" "$(selected_happening)" "$read"
  local highlight caret
  within caret_on_highlight || problems+=("caret on row '$caret', the highlight on '$highlight'")
  # Up goes to the row just above the one being read; new lines only come
  # in at the top, so that row stays the same.
  local above
  above=$(drive rows "${main[@]}" "$happening" | awk -v read="$read" '$0 == read { print previous; exit } { previous = $0 }')
  drive keys "${main[@]}" up
  check_within "row after Up" "$above" selected_happening
  close_the_game "$pid"
}

# What's happening keeps its newest 200 lines: a player reading the oldest
# when it falls off the end is left on the new oldest, with the arrows'
# caret there too.
test_the_oldest_line_falling_off_leaves_the_highlight_on_the_new_oldest() {
  start_reading_the_oldest_line oldest_falls_off
  local pid=$started
  local oldest
  oldest=$(drive rows "${main[@]}" "$happening" | tail -n 1)
  # Each call of Rex lists a line, until the first line has fallen off. A
  # busy game takes its time over a batch of calls, so the next batch waits
  # until this one has listed something.
  local calls=0 before
  until oldest_fell_off "$oldest"; do
    [ "$calls" -lt 400 ] || { problems+=("no line fell off after $calls calls"); break; }
    before=$(drive rows "${main[@]}" "$happening" | wc -l)
    drive keys "${main[@]}" c c c c c c c c c c c c c c c c c c c c
    calls=$((calls + 20))
    within listed_more_or_fell_off "$before" "$oldest" || { problems+=("calling Rex listed nothing"); break; }
  done
  check_within "rows at the limit" 200 happening_row_count
  check_within "highlight on the new oldest" 199 drive selection "${main[@]}" "$happening"
  local highlight caret
  within caret_on_highlight || problems+=("caret on row '$caret', the highlight on '$highlight'")
  close_the_game "$pid"
}

new_version=(TailwickNewVersion "Tailwick: new version")
policy=(TailwickUpdatePolicy "Tailwick: new versions")

test_first_start_after_an_update_tells_whats_new() {
  local folder
  folder=$(one_dog_game updated)
  printf 'Version 0.8.0 - new toys\nA ball that squeaks.\n\nVersion 0.7.0 - old\nOld things.\n' \
    >"$folder/Change log.txt"
  start_game "$folder" --updated-from 0.7.0
  local pid=$started
  check "what's new" "$(drive wait "${new_version[@]}" shown "$patience_ms")" shown
  check "main window under it" "$(drive state "${main[@]}")" shown
  check_within "focus in the change log" 601 drive focus "${new_version[@]}"
  local texts
  texts=$(drive texts "${new_version[@]}")
  check "what's new texts" "$texts" "$(printf '%s\n' "Static	&Updated to alpha 8. What's new:" \
    'Edit	Version 0.8.0 - new toys\r\nA ball that squeaks.' "Button	OK" "Button	&Not now")"
  check "Not now hidden" "$(drive visible "${new_version[@]}" 603)" hidden
  # The opening note came first, as on any start.
  grep -q "^speak	.*Rex" "$folder/speech.log" || problems+=("no opening note spoken")
  # Enter in the change log closes the window; nothing else asks anything.
  drive keys "${new_version[@]}" enter
  check "what's new after Enter" "$(drive wait "${new_version[@]}" hidden "$patience_ms")" hidden
  check "no update question" "$(drive state "${policy[@]}")" hidden
  focus_returns_to_things "focus after OK"
  close_the_game "$pid"
}

test_first_start_asks_how_new_versions_are_handled() {
  local folder
  folder=$(one_dog_game policy)
  sed -i 's/^updates_asked=1$/updates_asked=0/; s/^updates=2$/updates=1/' "$folder/Settings.txt"
  # A version flag with nothing after it is no update.
  start_game "$folder" --updated-from
  local pid=$started
  check "update question" "$(drive wait "${policy[@]}" shown "$patience_ms")" shown
  check "what's new" "$(drive state "${new_version[@]}")" hidden
  check_within "focus on the first choice" 701 drive focus "${policy[@]}"
  check "first choice checked" "$(drive checked "${policy[@]}" 701)" 1
  check "second choice" "$(drive checked "${policy[@]}" 702)" 0
  # Down to "Don't check for new versions" and Enter.
  drive keys "${policy[@]}" down down enter
  check "question after OK" "$(drive wait "${policy[@]}" hidden "$patience_ms")" hidden
  check_within "policy saved" 1 grep -c '^updates=2$' "$folder/Settings.txt"
  check_within "asked saved" 1 grep -c '^updates_asked=1$' "$folder/Settings.txt"
  close_the_game "$pid"
}

# Runs the Things to do row with this text, reached from the end of the list
# with the arrow keys as a keyboard user would; 1 when it isn't there.
run_thing() {
  local rows count index
  rows=$(drive rows "${main[@]}" "$things")
  count=$(printf '%s\n' "$rows" | wc -l)
  index=$(printf '%s\n' "$rows" | grep -nxF -- "$1" | head -n 1 | cut -d: -f1)
  [ -n "$index" ] || { problems+=("no row '$1' in Things to do"); return 1; }
  local keys=(end)
  for _ in $(seq $((count - index))); do keys+=(up); done
  drive keys "${main[@]}" "${keys[@]}"
  check_within "highlight on '$1'" $((index - 1)) drive selection "${main[@]}" "$things"
  drive keys "${main[@]}" enter
}

test_adopting_at_the_pet_limit_is_refused() {
  local folder
  folder=$(saved_game limit)
  # Two pets at most, and Rex and Misty are two.
  sed -i 's/^pet_cap=.*/pet_cap=1/' "$folder/Settings.txt"
  start_game "$folder"
  local pid=$started
  check "main window" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  local refusal="speak	You have 2 pets, the most allowed by Settings (2). You can change that in Settings."
  local listed
  listed=$(drive rows "${main[@]}" "$happening" | wc -l)
  # "Adopt a pet" and the shelter both stop at the limit, before any window.
  local entry n=0
  for entry in "Adopt a pet (fee \$30)" "Visit the animal shelter (fee \$15)"; do
    n=$((n + 1))
    run_thing "$entry" || continue
    check_within "refusals heard after '$entry'" "$n" grep -cxF -- "$refusal" "$folder/speech.log"
    # Spoken at once, cutting off whatever was being said.
    check "speech before the refusal" \
      "$(grep -xF -B1 -- "$refusal" "$folder/speech.log" | tail -n 2 | head -n 1)" cancel
    check "adoption window after '$entry'" "$(drive state TailwickAdopt -)" hidden
    check "shelter after '$entry'" "$(drive state TailwickChooser -)" hidden
    check "rows after '$entry'" "$(drive rows "${main[@]}" "$happening" | wc -l)" "$listed"
    check_within "focus after '$entry'" "$things" drive focus "${main[@]}"
  done
  close_the_game "$pid"
  check "pets after the refusals" "$(cd "$folder/My pets" && ls ./*.pet | tr '\n' ' ')" "./Misty.pet ./Rex.pet "
}

# With Coco in the house, the name Coco is refused and left selected, so the
# name typed next replaces it instead of running on from its end.
test_a_refused_name_is_replaced_by_the_next_one_typed() {
  local folder
  folder=$(new_game refusedname)
  write_settings "$folder"
  pet "$folder" 11 Coco dog
  start_game "$folder"
  local pid=$started
  check "main window" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  run_thing "Adopt a pet (fee \$30)"
  local adopting=(TailwickAdopt "Tailwick: adopt a pet")
  check "adoption window" "$(drive wait "${adopting[@]}" shown "$patience_ms")" shown
  # A dog, the first breed and colour, a boy, a puppy, named coco.
  drive keys "${adopting[@]}" enter enter enter enter enter
  check_within "focus on the name" 203 drive focus "${adopting[@]}"
  drive keys "${adopting[@]}" c o c o
  check_within "the name typed" coco name_box_text "${adopting[@]}"
  drive keys "${adopting[@]}" enter
  check_within "refusal heard" 1 grep -cxF "speak	You already have a pet named Coco. Please pick another name." \
    "$folder/speech.log"
  check "focus after the refusal" "$(drive focus "${adopting[@]}")" 203
  drive keys "${adopting[@]}" b o
  check_within "the next name typed" bo name_box_text "${adopting[@]}"
  drive keys "${adopting[@]}" enter
  check_within "adoption window after Done" hidden drive state "${adopting[@]}"
  within grep -q "^speak	Welcome home, Bo! " "$folder/speech.log" ||
    problems+=("no welcome for Bo: $(grep "Welcome home" "$folder/speech.log" | tr '\n' '|')")
  close_the_game "$pid"
  check "pets after the adoption" "$(cd "$folder/My pets" && ls ./*.pet | tr '\n' ' ')" "./Bo.pet ./Coco.pet "
}

choose=(TailwickAdopt "Tailwick: choose your pet")
# Rex, alone and dying of a cough, with $77 and three years behind him; his
# dying seconds left are $2.
dying_dog_game() {
  local folder
  folder=$(new_game "$1")
  write_settings "$folder"
  pet "$folder" 11 Rex dog sick=cough:0 "dying=$2" age_days=1100.0000 money=77
  echo "$folder"
}
goodbye="Rex passed away from a cough. He was 3 years old. Rex was a wonderful boy, and you gave him a lot of love. Goodbye, Rex."
text_of() { cat "$1" 2>/dev/null; }
rex_and_household_files() {
  (cd "$1/My pets" && ls Household.txt Rex.pet Backups/Rex* 2>/dev/null | tr '\n' ' ')
}
# The goodbye as it stands while it lasts and what it leaves behind, checked
# in game folder $1.
check_goodbye() {
  local folder=$1
  check_within "Things to do in the goodbye" "(Saying goodbye)" drive rows "${main[@]}" "$things"
  check_within "goodbye row highlighted" 0 drive selection "${main[@]}" "$things"
  check_within "focus in the goodbye" "$things" drive focus "${main[@]}"
  check_within "main window in the goodbye" shown drive state "${main[@]}"
  check_within "adoption window in the goodbye" hidden drive state TailwickAdopt -
  local newest
  within newest_row_matches "^$stamp$goodbye\$" || problems+=("goodbye not listed: '$newest'")
  within grep -qxF "speak	$goodbye" "$folder/speech.log" || problems+=("goodbye not spoken")
  # Rex is on the past-pets list now, and his own files are gone with the household.
  check_within "past pets" \
    "$(printf 'Tailwick: past pets (number, name, breed, age in days, cause, trophies)\n11\tRex\tLabrador Retriever\t1100.00\ta cough\t')" \
    text_of "$folder/My pets/Past pets.txt"
  check_within "files of Rex and the household" "" rex_and_household_files "$folder"
  # No key does anything now; Escape would otherwise hide the game in the tray.
  drive keys "${main[@]}" escape enter f
  sleep 0.3
  check "main window after keys in the goodbye" "$(drive state "${main[@]}")" shown
  check "Things to do after keys in the goodbye" "$(drive rows "${main[@]}" "$things")" "(Saying goodbye)"
}
# The adoption window the goodbye ends in: a new start on the first page,
# with the main window out of sight.
check_new_start() {
  local folder=$1
  check "adoption window after the goodbye" "$(drive wait "${choose[@]}" shown "$patience_ms")" shown
  check_within "main window after the goodbye" hidden drive state "${main[@]}"
  check "adoption windows after the goodbye" "$(drive count TailwickAdopt -)" 1
  drive texts "${choose[@]}" | grep -qxF "Static	When you're ready, choose a new pet. First, a dog or a cat?" ||
    problems+=("adoption prompt: $(drive texts "${choose[@]}" | tr '\n' '|')")
  check "adoption rows" "$(drive rows "${choose[@]}" "$adopt_list")" "$(printf '%s\n' "A dog" "A cat")"
  check "adoption highlight" "$(drive selection "${choose[@]}" "$adopt_list")" 0
  check_within "adoption focus" "$adopt_list" drive focus "${choose[@]}"
  # Not opened from the game: Escape on the first page goes nowhere.
  drive keys "${choose[@]}" escape
  sleep 0.3
  check "adoption window after Escape" "$(drive state "${choose[@]}")" shown
  grep -q "You decide not to adopt right now" "$folder/speech.log" &&
    problems+=("Escape after the goodbye spoke of not adopting")
}

test_the_last_pet_dies_and_the_goodbye_ends_in_the_adoption_window() {
  local folder
  folder=$(dying_dog_game goodbye 3.0)
  start_game "$folder"
  local pid=$started
  check "main window" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  check_goodbye "$folder"
  check_new_start "$folder"
  # With no pet, closing the adoption window ends the game, writing nothing.
  local before
  before=$(sums_in "$folder")
  drive close "${choose[@]}"
  ends "$pid" || problems+=("the game still runs after the adoption window closed")
  check "files after closing" "$(sums_in "$folder")" "$before"
}

test_the_goodbye_closes_an_adoption_begun_in_the_game() {
  local folder
  # Long enough to open the adoption window first, however busy the machine.
  folder=$(dying_dog_game goodbye_adopting 30.0)
  start_game "$folder"
  local pid=$started
  check "main window" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  # The player starts adopting one more pet while Rex still lives.
  run_thing "Adopt a pet (fee \$30)"
  check "adoption from the game" "$(drive wait TailwickAdopt "Tailwick: adopt a pet" shown "$patience_ms")" shown
  grep -qF "$goodbye" "$folder/speech.log" && problems+=("Rex died before the adoption window opened")
  # On to the breed page: the death comes in the middle of the adoption.
  drive keys TailwickAdopt "Tailwick: adopt a pet" enter
  check_goodbye "$folder"
  check_new_start "$folder"
  check "adoption window titled for the game" "$(drive count TailwickAdopt "Tailwick: adopt a pet")" 0
  # The window works as a new start: a cat, the first breed, colour, a boy,
  # a kitten, indoors, named Misty.
  drive keys "${choose[@]}" down enter enter enter enter enter enter
  check_within "focus on the name" 203 drive focus "${choose[@]}"
  drive keys "${choose[@]}" m i s t y
  check_within "the name typed" misty name_box_text "${choose[@]}"
  drive keys "${choose[@]}" enter
  check "main window with Misty" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  check "adoption window after Done" "$(drive state TailwickAdopt -)" hidden
  # At night Misty's first tick may already send her to bed above the welcome.
  local rows
  rows=$(drive rows "${main[@]}" "$happening" | head -n 3)
  grep -qE "^$stamp""Welcome home, Misty! " <<<"$rows" || problems+=("no welcome row: '$rows'")
  [ -f "$folder/My pets/Household.txt" ] || problems+=("no household file after the new start")
  # Misty's own $210 and the $77 Rex left.
  check "Misty's money" "$(grep '^money=' "$folder/My pets/Misty.pet" 2>/dev/null)" money=287
  close_the_game "$pid"
}

# --- Sound. The game plays into an ALSA device that records to a file. ---

# A returning player's folder with the sounds and Rex the dog, and an ALSA
# configuration whose default device records what the game plays to
# played.raw: 32-bit float stereo frames at 48 kHz, the format Wine opens
# it with. The game closes the device after a second with nothing to play
# and opens it again for the next sound, so the recording is appended to. Rex's day runs on its own clock from noon, so he doesn't head
# for bed when the tests run at night; his seed is fixed: its first forty
# draws all fall below 0.98, so a trick he knows never misses. Further
# KEY=VALUE arguments go to his file.
sound_game() {
  local folder
  folder=$(new_game "$1")
  cp "$sounds" "$folder/"
  write_settings "$folder"
  sed -i 's/^day_night=.*/day_night=1/' "$folder/Settings.txt"
  printf 'pcm.!default {\n  type file\n  slave.pcm { type null }\n  file "| cat >>%s"\n  format "raw"\n}\n' \
    "$folder/played.raw" >"$folder/asound.conf"
  pet "$folder" 11 Rex dog clock=43200 seed=9744077863165745647 "${@:2}"
  echo "$folder"
}
# Frames recorded so far.
recorded() { echo $(($(stat -c %s "$1/played.raw" 2>/dev/null || echo 0) / 8)); }
# Waits until a second more has been recorded, or until the game has closed
# the device for want of sound (nothing recorded for a second and a half),
# so a sound that has just started is in the file whole.
record_a_second_more() {
  local goal=$(($(recorded "$1") + 48000)) last=-1 still=0 now
  local deadline=$(($(date +%s%N) + patience * 1000000000))
  while [ "$(date +%s%N)" -lt "$deadline" ]; do
    now=$(recorded "$1")
    [ "$now" -ge "$goal" ] && return 0
    if [ "$now" = "$last" ]; then
      still=$((still + 1))
      [ "$still" -ge 15 ] && return 0
    else
      still=0 last=$now
    fi
    sleep 0.1
  done
  problems+=("the recording neither grew nor stopped")
  return 1
}
# "LEFT RIGHT ODD" over frames FROM..TO of the recording (to its end without
# TO): each side's sum of |sample|, and how many samples are not numbers in
# -1..1, as they would be if the device had another format.
sound_sums() {
  local from=${2:-0}
  tail -c +$((from * 8 + 1)) "$1/played.raw" |
    if [ -n "${3:-}" ]; then head -c $((($3 - from) * 8)); else cat; fi |
    od -An -v -f -w8 |
    awk '{ for (i = 1; i <= NF; i++) if ($i !~ /^-?[0-9]/ || $i > 1 || $i < -1) odd++
           left += $1 < 0 ? -$1 : $1; right += $2 < 0 ? -$2 : $2 }
         END { printf "%.6g %.6g %d\n", left, right, odd }'
}
# Whether A > K x B.
more_than() { awk -v a="$1" -v k="$2" -v b="$3" 'BEGIN { exit !(a > k * b) }'; }
# How often the game has said the line.
times_said() { cat "$1/speech.log" 2>/dev/null | grep -cxF "speak	$2"; }
# Waits up to $3 seconds until the line has been said $4 times (1 without).
said_within() {
  local deadline=$(($(date +%s%N) + $3 * 1000000000))
  until [ "$(times_said "$1" "$2")" -ge "${4:-1}" ]; do
    [ "$(date +%s%N)" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}
trick_listed() { drive rows "${main[@]}" "$happening" | grep -qF "$woof"; }
# Rex knows one trick, Speak, so K has him do it at once: where you stand
# he barks; from farther away he runs over first.
knows_speak=skills=0.00,0.00,0.00,0.00,0.00,0.00,0.00,100.00,0.00
woof="Rex barks: woof! Good boy!"
# Presses K, once a second, until Rex has barked his trick $2 times in all;
# while one trick is still going on he only says he is in the middle of it.
trick_until_said() {
  local deadline=$(($(date +%s%N) + patience * 1000000000))
  while [ "$(date +%s%N)" -lt "$deadline" ]; do
    drive keys "${main[@]}" k
    said_within "$1" "$woof" 1 "$2" && return 0
  done
  problems+=("Rex didn't do his trick (time $2)")
  return 1
}

test_a_bark_is_heard_on_the_dogs_side() {
  # Rex stands at the right wall and is bored: the first tick has him bark.
  local folder
  folder=$(sound_game bark x=1.000 needs=85.000,85.000,30.000,80.000,80.000,90.000,80.000)
  start_game "$folder"
  local pid=$started
  check "main window" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  said_within "$folder" "Rex is bored and wants to play." "$patience" ||
    problems+=("the bored line wasn't said: $(tr '\n' '|' <"$folder/speech.log")")
  record_a_second_more "$folder"
  close_the_game "$pid"
  local left right odd
  read -r left right odd < <(sound_sums "$folder")
  check "samples that aren't 32-bit floats in -1..1" "$odd" 0
  more_than "$right" 1 1 || problems+=("nothing heard on the right: left $left, right $right")
  more_than "$right" 10 "$left" || problems+=("the bark isn't on the right: left $left, right $right")
}

test_in_the_tray_a_line_that_is_not_urgent_plays_nothing() {
  # Rex starts at the right wall, so he runs over before his trick.
  local folder
  folder=$(sound_game tray x=1.000 "$knows_speak")
  start_game "$folder"
  local pid=$started
  check "main window" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  # Escape goes right after K: the game hides before he gets to you.
  drive keys "${main[@]}" k escape
  check "hidden in the tray" "$(drive wait "${main[@]}" hidden "$patience_ms")" hidden
  # Leave out half a second for the pawsteps mixed before hiding.
  local from to
  from=$(($(recorded "$folder") + 24000))
  within trick_listed || problems+=("the trick's line wasn't listed in the tray")
  record_a_second_more "$folder"
  to=$(recorded "$folder")
  check "trick said in the tray" "$(times_said "$folder" "$woof")" 0
  # Whatever was recorded in the tray is silence; with nothing to play the
  # game may well have closed the device and recorded nothing more.
  local left=0 right=0 odd=0
  [ "$to" -gt "$from" ] && read -r left right odd < <(sound_sums "$folder" "$from" "$to")
  check "sound in the tray" "$left $right" "0 0"
  # Back from the tray the same line is heard: once the first trick is
  # over, he barks it again where he stands.
  drive post "${main[@]}" 32770 0 1024
  check "back from the tray" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  from=$(recorded "$folder")
  trick_until_said "$folder" 1 && record_a_second_more "$folder"
  close_the_game "$pid"
  read -r left right odd < <(sound_sums "$folder" "$from")
  more_than "$left" 1 1 || problems+=("the trick wasn't heard after the tray: left $left, right $right")
}

# Whether a sound has played out in the recording since frame FROM: some
# sound, then a quarter of a second of silence. Silence is mixed only while
# nothing plays (or for a buffer while the game adds a sound), so by then the
# sound was mixed whole, at the volume of its time: played_out FOLDER FROM
played_out() {
  tail -c +$(($2 * 8 + 1)) "$1/played.raw" 2>/dev/null | od -An -v -f -w8 |
    awk '$1 != 0 || $2 != 0 { last = NR } END { exit !(last && NR - last >= 12000) }'
}

test_the_volume_set_in_settings_applies_at_once() {
  # Rex stands where you are, so his trick's bark comes alone, without steps.
  local folder
  folder=$(sound_game volume "$knows_speak")
  sed -i 's/^volume=.*/volume=2/' "$folder/Settings.txt"
  start_game "$folder"
  local pid=$started
  check "main window" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  local loud quiet
  loud=$(recorded "$folder")
  trick_until_said "$folder" 1
  # A new volume applies to a sound still playing too, and on a busy machine
  # the bark may be mixed well after its line is said: Settings opens only
  # once the bark has played out.
  within played_out "$folder" "$loud" || problems+=("the bark at Loud didn't play out")
  # Settings: four Tabs on to the volume, Loud; two up to Quiet; then OK.
  drive keys "${main[@]}" end up up enter
  check "settings window" "$(drive wait "${settings[@]}" shown "$patience_ms")" shown
  # Keys go to the window only once its focus is on the growing-up speed.
  check_within "focus in settings" "$first_growth_radio" drive focus "${settings[@]}"
  drive keys "${settings[@]}" tab tab tab tab up up enter
  check "settings after OK" "$(drive wait "${settings[@]}" hidden "$patience_ms")" hidden
  check_within "volume saved" 1 grep -c '^volume=0$' "$folder/Settings.txt"
  focus_returns_to_things "focus after OK"
  quiet=$(recorded "$folder")
  trick_until_said "$folder" 2 &&
    { within played_out "$folder" "$quiet" || problems+=("the bark at Quiet didn't play out"); }
  close_the_game "$pid"
  check "barks" "$(times_said "$folder" "$woof")" 2
  # The same bark at the same place: Quiet plays it at 0.3 of Loud.
  local left right odd loud_sum quiet_sum
  read -r left right odd < <(sound_sums "$folder" "$loud" "$quiet")
  check "samples that aren't 32-bit floats in -1..1" "$odd" 0
  loud_sum=$(awk -v l="$left" -v r="$right" 'BEGIN { print l + r }')
  read -r left right odd < <(sound_sums "$folder" "$quiet")
  quiet_sum=$(awk -v l="$left" -v r="$right" 'BEGIN { print l + r }')
  if more_than "$loud_sum" 1 1; then
    awk -v q="$quiet_sum" -v l="$loud_sum" 'BEGIN { exit !(q > 0.25 * l && q < 0.35 * l) }' ||
      problems+=("Quiet isn't 0.3 of Loud: $quiet_sum against $loud_sum")
  else
    problems+=("the bark at Loud wasn't heard: $loud_sum")
  fi
}

# --- The picture above the lists. ---
# Pixels of the main window near a colour, as the screen shows them.
coloured() { drive colour "${main[@]}" "$1" 3; }
# Rex's red coat (175,85,45), by day or shaded by the indoor night (131,63,33):
# the living room itself has neither colour.
coat_pixels() { echo $(($(coloured AF552D) + $(coloured 833F21))); }
# Waits for the coat to show: coat_shows NAME
coat_seen() { seen=$(coat_pixels); [ "$seen" -gt 200 ]; }
coat_shows() {
  local seen=0
  within coat_seen || problems+=("$1: only $seen pixels of the dog's coat in the picture")
}

test_the_picture_shows_the_dog_in_the_living_room() {
  local folder
  folder=$(new_game picture)
  write_settings "$folder"
  pet "$folder" 11 Rex dog color=red room=1 x=0.500
  start_game "$folder"
  local pid=$started
  check "main window" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  coat_shows "at the start"
  drive keys "${main[@]}" escape
  check "hidden in the tray" "$(drive wait "${main[@]}" hidden "$patience_ms")" hidden
  drive post "${main[@]}" 32770 0 1024
  check "back from the tray" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  coat_shows "back from the tray"
  close_the_game "$pid"
}

# --- The updater, with doubles of curl.exe and tar.exe in the system folder. ---
# The curl double answers the website's addresses from C:\tailwick-site.
update_site=$WINEPREFIX/drive_c/tailwick-site
wine_system_folder=$WINEPREFIX/drive_c/windows/system32
install_update_doubles() {
  cp "$build/tests/e2e/curl.exe" "$build/tests/e2e/tar.exe" "$wine_system_folder/"
  rm -rf "$update_site"
  mkdir -p "$update_site"
}
remove_update_doubles() {
  rm -f "$wine_system_folder/curl.exe" "$wine_system_folder/tar.exe"
  rm -rf "$update_site"
}
# Lists the website's version 0.9.0: this very program with a mark at its
# end (or the file $1 as its program), and its change log, in a sub-folder of
# a zip archive of stored members.
publish_alpha_9() {
  local tree=$work/update-tree
  rm -rf "$tree"
  mkdir -p "$tree/Tailwick 0.9"
  if [ -n "${1:-}" ]; then
    cp "$1" "$tree/Tailwick 0.9/Tailwick.exe"
  else
    cp "$game_exe" "$tree/Tailwick 0.9/Tailwick.exe"
    printf 'NEW-COPY' >>"$tree/Tailwick 0.9/Tailwick.exe"
  fi
  local log='Version 0.9.0 - a new park\nThe dogs can run.\n\nVersion 0.8.0 - old\nOld things.\n'
  printf "$log" >"$tree/Tailwick 0.9/Change log.txt"
  # More of the version's files, when a test laid them out.
  [ -d "$work/alpha-9-files" ] && cp -r "$work/alpha-9-files/." "$tree/Tailwick 0.9/"
  (cd "$tree" && bsdtar --format zip --options zip:compression=store \
    -cf "$update_site/Tailwick-0.9.zip" "Tailwick 0.9")
  local size sum
  size=$(stat -c %s "$update_site/Tailwick-0.9.zip")
  sum=$(sha256sum "$update_site/Tailwick-0.9.zip" | cut -d' ' -f1)
  printf "Tailwick update information\nVersion: 0.9.0\nZip: Tailwick-0.9.zip\nSize: %s\nSHA-256: %s\n\n$log" \
    "$size" "$sum" >"$update_site/update.txt"
}
# Waits up to $3 seconds for the folder's speech log to have said $2,
# recording a problem when it hasn't.
update_said_within() {
  said_within "$@" && return 0
  problems+=("'$2' wasn't said: $(tr '\n' '|' <"$1/speech.log" 2>/dev/null)")
  return 1
}

test_a_new_version_is_offered_downloaded_and_started() {
  local folder
  folder=$(one_dog_game updater)
  sed -i 's/^updates=2$/updates=1/' "$folder/Settings.txt"
  install_update_doubles
  publish_alpha_9
  # Slow answers keep the silent check of the first opening running.
  touch "$update_site/slow"
  start_game "$folder"
  local pid=$started
  check "main window" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  run_thing "Check for a new version (you have alpha 8)"
  update_said_within "$folder" "Already checking for a new version." "$patience"
  rm -f "$update_site/slow"
  check "offer" "$(drive wait "${new_version[@]}" shown "$patience_ms")" shown
  check "offer texts" "$(drive texts "${new_version[@]}")" \
    "$(printf '%s\n' "Static	&Alpha 9 of Tailwick is ready. What's new:" \
      'Edit	Version 0.9.0 - a new park\r\nThe dogs can run.' "Button	&Update now" "Button	&Not now")"
  # Enter in the change log is "Update now".
  drive keys "${new_version[@]}" enter
  update_said_within "$folder" "Downloading alpha 9..." "$patience"
  update_said_within "$folder" "Tailwick was updated. Starting the new version..." "$patience"
  ends "$pid" || problems+=("the old copy didn't quit after the update")
  # The new copy, started with --updated-from 0.8.0, tells what's new.
  check "what's new" "$(drive wait "${new_version[@]}" shown "$patience_ms")" shown
  check "what's new texts" "$(drive texts "${new_version[@]}")" \
    "$(printf '%s\n' "Static	&Updated to alpha 8. What's new:" \
      'Edit	Version 0.9.0 - a new park\r\nThe dogs can run.' "Button	OK" "Button	&Not now")"
  check "new program in place" "$(tail -c 8 "$folder/Tailwick.exe")" NEW-COPY
  check "change log in place" "$(head -n 1 "$folder/Change log.txt")" "Version 0.9.0 - a new park"
  within test ! -e "$folder/Tailwick.exe.old"
  check "old program removed" "$([ -e "$folder/Tailwick.exe.old" ] && echo there || echo gone)" gone
  check "work folder removed" "$([ -e "$folder/update in progress" ] && echo there || echo gone)" gone
  # curl reads no configuration file, and never follows a redirect off https.
  [[ "$(head -n 1 "$update_site/curl.log")" == "-q	-s	-f	-L	--proto	=https	--proto-redir	=https	-m	20	"* ]] ||
    problems+=("curl's arguments: $(head -n 1 "$update_site/curl.log")")
  grep -qE '(^|	)(-k|--insecure)(	|$)' "$update_site/curl.log" && problems+=("curl was told to skip certificate checks")
  drive keys "${new_version[@]}" enter
  drive close "${main[@]}"
  check_within "new copy ended" 0 drive count "${main[@]}"
  remove_update_doubles
}

test_a_new_version_that_cannot_start_leaves_the_game_running() {
  local folder
  folder=$(one_dog_game unstartable)
  # Put new versions in by themselves.
  sed -i 's/^updates=2$/updates=0/' "$folder/Settings.txt"
  install_update_doubles
  # A program file that Windows can't start.
  printf 'not a program' >"$work/not-a-program"
  publish_alpha_9 "$work/not-a-program"
  start_game "$folder"
  local pid=$started
  check "main window" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  update_said_within "$folder" "Tailwick was updated. Starting the new version..." "$patience"
  within grep -q "^speak	The new version couldn't be started: " "$folder/speech.log" ||
    problems+=("why the new version didn't start wasn't said: $(tr '\n' '|' <"$folder/speech.log")")
  # The system's reason has a hole for the file ("Bad EXE format for %1."): never spoken as such.
  local why
  why=$(grep "^speak	The new version couldn't be started: " "$folder/speech.log")
  case $why in *%*) problems+=("the reason was spoken with a hole in it: $why") ;; esac
  case $why in *" The update couldn't be used, so this version goes on.") ;;
    *) problems+=("the player wasn't told this version goes on: $why") ;; esac
  sleep 1
  kill -0 "$pid" 2>/dev/null || problems+=("the game quit without a new copy to take over")
  check "still shown" "$(drive state "${main[@]}")" shown
  drive rows "${main[@]}" "$happening" | grep -q "Putting in the new version of Tailwick, alpha 9." ||
    problems+=("the download by itself wasn't listed")
  # The program's name is this version again, and it starts.
  cmp -s "$game_exe" "$folder/Tailwick.exe" || problems+=("Tailwick.exe isn't the version that ran")
  [ -e "$folder/Tailwick.exe.old" ] && problems+=("Tailwick.exe.old is still there")
  check "version remembered" "$(grep '^failed_version=' "$folder/Settings.txt")" "failed_version=0.9.0"
  close_the_game "$pid"
  start_game "$folder"
  pid=$started
  check "started again" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  close_the_game "$pid"
  remove_update_doubles
}

# How many times curl was asked for the update information, and for an archive.
checks_made() { grep -c 'update\.txt$' "$update_site/curl.log" 2>/dev/null; }
downloads_made() { grep -c 'Tailwick-0\.9\.zip' "$update_site/curl.log" 2>/dev/null; }
checked_more_than() { [ "$(checks_made)" -gt "$1" ]; }
# The player's check, asked again while the silent one of the first opening
# still runs, until it is answered with $2 or the patience runs out.
players_check_says() {
  local deadline=$(($(date +%s%N) + patience * 1000000000)) busy
  until [ "$(times_said "$1" "$2")" -ge 1 ]; do
    [ "$(date +%s%N)" -lt "$deadline" ] || return 1
    busy=$(times_said "$1" "Already checking for a new version.")
    run_thing "Check for a new version (you have alpha 8)"
    said_within "$1" "$2" 5 || [ "$(times_said "$1" "Already checking for a new version.")" -gt "$busy" ] || return 1
  done
}
# Whether the stand-in for a new version runs: "held" or "none".
new_version_runs() { drive named 'Local\tailwick-new-version-runs'; }

# The old version's sounds archive and a document beside the game, with
# copies to compare against, and the files the new version brings beside its
# program: a sounds archive the old version can't read, a document and a
# sound of its own. old_and_new_files FOLDER
old_and_new_files() {
  cp "$sounds" "$1/sounds.dat"
  printf 'The README of alpha 8.\r\n' >"$1/README.txt"
  rm -rf "$work/old-files" "$work/alpha-9-files"
  mkdir -p "$work/old-files" "$work/alpha-9-files/Sounds"
  cp "$1/sounds.dat" "$1/README.txt" "$work/old-files/"
  printf 'not a sounds archive alpha 8 reads' >"$work/alpha-9-files/sounds.dat"
  printf 'The README of alpha 9.\r\n' >"$work/alpha-9-files/README.txt"
  printf 'RIFF' >"$work/alpha-9-files/Sounds/bark.wav"
}
# After the game was put back: its own files, byte for byte, and none of the
# new version's, nor anything kept aside. old_files_are_back FOLDER
old_files_are_back() {
  local name left
  for name in sounds.dat README.txt; do
    cmp -s "$work/old-files/$name" "$1/$name" || problems+=("$name isn't the old version's")
  done
  [ -e "$1/Change log.txt" ] && problems+=("the new version's change log is still there")
  [ -e "$1/Sounds/bark.wav" ] && problems+=("the new version's sound is still there")
  left=$(cd "$1" && find . -name '*.old' -o -name '*.added' | tr '\n' ' ')
  [ -n "$left" ] && problems+=("files kept aside are still there: $left")
}
# How many times the stand-in for a new version was started.
new_version_starts() { cat "$update_site/new-version.started" 2>/dev/null | wc -c; }
new_version_started_twice() { [ "$(new_version_starts)" -ge 2 ]; }

# Publishes alpha 9 with the stand-in that ends at once (or, with "held",
# that runs until its hold file goes), starts the game of FOLDER ($started
# is its process) and waits until it has started the new version.
start_into_new_version() {
  publish_alpha_9 "$build/tests/e2e/ends_early.exe"
  [ "${2:-}" = held ] && touch "$update_site/hold"
  start_game "$1"
  check "main window" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  update_said_within "$1" "Tailwick was updated. Starting the new version..." "$patience"
  if [ "${2:-}" = held ]; then
    within test -e "$update_site/new-version.started" || problems+=("the new version wasn't started")
  fi
}

# A new version whose program ends at once, without a window: the game
# waited out of sight for it, takes its program's name back and goes on, and
# the next start passes that version over.
test_a_new_version_that_ends_at_once_is_put_back_and_not_put_in_again() {
  local folder
  folder=$(one_dog_game ends-early)
  sed -i 's/^updates=2$/updates=0/' "$folder/Settings.txt"
  install_update_doubles
  old_and_new_files "$folder"
  start_into_new_version "$folder"
  local pid=$started
  local why="The new version couldn't be started: it closed before its window opened. The update couldn't be used, so this version goes on."
  update_said_within "$folder" "$why" "$patience"
  check "shown again" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  kill -0 "$pid" 2>/dev/null || problems+=("the game quit without a new copy to take over")
  [ -e "$update_site/new-version.started" ] || problems+=("the new version wasn't started")
  cmp -s "$game_exe" "$folder/Tailwick.exe" || problems+=("Tailwick.exe isn't the version that ran")
  [ -e "$folder/Tailwick.exe.old" ] && problems+=("Tailwick.exe.old is still there")
  old_files_are_back "$folder"
  drive rows "${main[@]}" "$happening" | grep -qF -- "$why" || problems+=("why wasn't listed")
  check "version remembered" "$(grep '^failed_version=' "$folder/Settings.txt")" "failed_version=0.9.0"
  close_the_game "$pid"

  # The next start's silent check finds alpha 9 again and passes it over.
  local checks
  checks=$(checks_made)
  start_game "$folder"
  pid=$started
  check "started again" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  within checked_more_than "$checks" || problems+=("the next start didn't check")
  players_check_says "$folder" \
    "The newest version, alpha 9, couldn't be started here, so you still have alpha 8." ||
    problems+=("the player's check didn't say alpha 9 couldn't be started: $(tr '\n' '|' <"$folder/speech.log")")
  check "downloads" "$(downloads_made)" 1
  check "said updated" "$(times_said "$folder" "Tailwick was updated. Starting the new version...")" 1
  drive rows "${main[@]}" "$happening" | grep -q "Putting in the new version" &&
    problems+=("the next start put the version in again")
  old_files_are_back "$folder"
  close_the_game "$pid"
  rm -rf "$work/alpha-9-files"
  remove_update_doubles
}

# While the game waits for a new version that never opens its window, the
# player starts Tailwick.exe again, which runs the new file too. Once the
# patience runs out the game ends the one it started; the stray one still
# runs the new file, yet the old program takes its name back with its own
# sounds and documents, and the next start works. This waits out the
# game's real minute.
test_a_second_start_of_a_new_version_too_slow_leaves_the_old_game_whole() {
  local folder
  folder=$(one_dog_game second-start)
  sed -i 's/^updates=2$/updates=0/' "$folder/Settings.txt"
  install_update_doubles
  old_and_new_files "$folder"
  start_into_new_version "$folder" held
  local pid=$started
  start_game "$folder"
  local stray=$started
  within new_version_started_twice || problems+=("the second start didn't run the new file")
  local why="The new version couldn't be started: its window didn't open within a minute. The update couldn't be used, so this version goes on."
  update_said_within "$folder" "$why" "$patience"
  check "shown again" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  kill -0 "$stray" 2>/dev/null || problems+=("the second start ended before the put-back: nothing held the new file")
  cmp -s "$game_exe" "$folder/Tailwick.exe" || problems+=("Tailwick.exe isn't the version that ran")
  [ -e "$folder/Tailwick.exe.old" ] && problems+=("Tailwick.exe.old is still there")
  cmp -s "$build/tests/e2e/ends_early.exe" "$folder/Tailwick.exe.failed" ||
    problems+=("the new program file wasn't set aside as Tailwick.exe.failed")
  old_files_are_back "$folder"
  check "version remembered" "$(grep '^failed_version=' "$folder/Settings.txt")" "failed_version=0.9.0"
  rm -f "$update_site/hold"
  ends "$stray" || problems+=("the second start didn't end")
  close_the_game "$pid"
  start_game "$folder"
  pid=$started
  check "started again" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  within test ! -e "$folder/Tailwick.exe.failed" || problems+=("the set-aside program file wasn't removed")
  close_the_game "$pid"
  rm -rf "$work/alpha-9-files"
  remove_update_doubles
}

# The game is closed while it waits for the new version: the new one is
# ended, the game takes its program's name back and saves as it quits, and
# the version, not at fault, isn't remembered.
test_quitting_while_a_new_version_starts_puts_the_game_back() {
  local folder
  folder=$(one_dog_game quit-while-starting)
  sed -i 's/^updates=2$/updates=0/' "$folder/Settings.txt"
  install_update_doubles
  start_into_new_version "$folder" held
  local pid=$started
  check_within "the new version runs" held new_version_runs
  check "out of sight while it starts" "$(drive state "${main[@]}")" hidden
  [ -e "$folder/Tailwick.exe.old" ] || problems+=("the running program's file went before the new one was up")
  drive close "${main[@]}"
  ends "$pid" || problems+=("the game didn't quit")
  check_within "the new version after the game quit" none new_version_runs
  cmp -s "$game_exe" "$folder/Tailwick.exe" || problems+=("Tailwick.exe isn't the version that ran")
  [ -e "$folder/Tailwick.exe.old" ] && problems+=("Tailwick.exe.old is still there")
  check "version not remembered" "$(grep -c '^failed_version=' "$folder/Settings.txt")" 0
  rm -f "$update_site/hold"
  remove_update_doubles
}

# What a quit in the middle of removing an update's work folder leaves:
# thousands of folders side by side. The next start opens its window while
# their removal goes on beside it, and a quit then leaves the rest for the
# start after. That the start doesn't wait for the removal is shown by the
# core's own test, which holds the folder; here, whether the window beats the
# removal would only measure the machine's speed, so it isn't asserted.
test_the_window_opens_while_a_large_work_folder_is_removed() {
  local folder unpacked
  folder=$(one_dog_game leftovers)
  unpacked="$folder/update in progress/unpacked"
  mkdir -p "$unpacked"
  (cd "$unpacked" && seq 1 4000 | xargs mkdir && seq 1 4000 | sed 's|$|/file|' | xargs touch)
  start_game "$folder"
  local pid=$started
  check "main window" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  close_the_game "$pid"
  start_game "$folder"
  pid=$started
  check "main window again" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  within test ! -e "$folder/update in progress" || problems+=("the work folder wasn't removed")
  close_the_game "$pid"
}

# A good update by itself, put in by the game of FOLDER: the old copy quits,
# the new one tells what is new and, once it has cleaned up (its kept files
# and the previous program gone), is closed. The update doubles go with it,
# so later starts don't update again.
good_update_by_itself() {
  start_game "$1"
  local pid=$started
  check "main window before the update" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  update_said_within "$1" "Tailwick was updated. Starting the new version..." "$patience"
  ends "$pid" || problems+=("the old copy didn't quit after the update")
  check "what's new" "$(drive wait "${new_version[@]}" shown "$patience_ms")" shown
  check "new program in place" "$(tail -c 8 "$1/Tailwick.exe")" NEW-COPY
  within test ! -e "$1/Tailwick.exe.old" || problems+=("the previous program wasn't removed")
}
close_the_new_version() {
  drive keys "${new_version[@]}" enter
  drive close "${main[@]}"
  check_within "new copy ended" 0 drive count "${main[@]}"
}
# The files of the folder but the game's saves and the speech log.
game_files_in() {
  (cd "$1" && find . -type f ! -path './My pets/*' ! -name Settings.txt ! -name speech.log | sort | tr '\n' ' ')
}
# alpha 9's sounds archive, README and bark, byte for byte, with nothing
# kept aside beside them: new_set_is_whole FOLDER [OTHER FILES...]
new_set_is_whole() {
  local name
  for name in sounds.dat README.txt Sounds/bark.wav; do
    cmp -s "$work/alpha-9-files/$name" "$1/$name" || problems+=("$name isn't alpha 9's")
  done
  check "files after the update" "$(game_files_in "$1")" \
    "$(printf './%s\n' "Change log.txt" README.txt Sounds/bark.wav Tailwick.exe nvdaControllerClient.dll sounds.dat "${@:2}" | sort | tr '\n' ' ')"
}

# The player keeps a bark of their own and, beside it, the one before it as
# "bark.wav.old", as an update's kept files were once named. A start and a
# good update that brings a bark of its own leave that file as it was.
test_the_players_old_bark_stays_through_a_start_and_an_update() {
  local folder
  folder=$(one_dog_game players-bark)
  sed -i 's/^updates=2$/updates=0/' "$folder/Settings.txt"
  mkdir -p "$folder/Sounds"
  printf 'RIFF the bark the player likes' >"$folder/Sounds/bark.wav"
  printf 'RIFF the bark before it' >"$folder/Sounds/bark.wav.old"
  cp "$folder/Sounds/bark.wav" "$work/players-bark"
  cp "$folder/Sounds/bark.wav.old" "$work/players-old-bark"
  start_game "$folder"
  local pid=$started
  check "main window" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  close_the_game "$pid"
  cmp -s "$work/players-bark" "$folder/Sounds/bark.wav" || problems+=("a start changed the player's bark.wav")
  cmp -s "$work/players-old-bark" "$folder/Sounds/bark.wav.old" ||
    problems+=("a start changed the player's bark.wav.old")

  install_update_doubles
  old_and_new_files "$folder"
  publish_alpha_9
  good_update_by_itself "$folder"
  within test ! -e "$folder/Tailwick.exe.update" || problems+=("the update's record wasn't removed")
  cmp -s "$work/players-old-bark" "$folder/Sounds/bark.wav.old" ||
    problems+=("the update changed the player's bark.wav.old")
  new_set_is_whole "$folder" Sounds/bark.wav.old
  close_the_new_version
  rm -rf "$work/alpha-9-files"
  remove_update_doubles
}

# An antivirus or sync tool holds the kept sounds archive from the moment it
# is kept aside until the new version has given up deleting it. The next
# start finishes the clean-up; neither it nor the start after it brings the
# old archive back under the new program.
test_a_kept_file_held_while_the_new_version_cleans_up_goes_at_a_later_start() {
  local folder
  folder=$(one_dog_game held-kept)
  sed -i 's/^updates=2$/updates=0/' "$folder/Settings.txt"
  install_update_doubles
  old_and_new_files "$folder"
  publish_alpha_9
  rm -f "$work/release-held-kept"
  (cd "$folder" && exec wine "$driver" hold sounds.dat.old ../../release-held-kept "$patience_ms" \
    >"$work/held-kept" 2>/dev/null) &
  local holder=$!
  game_pids+=("$holder")
  good_update_by_itself "$folder"
  grep -qx held "$work/held-kept" || problems+=("sounds.dat.old wasn't held")
  [ -e "$folder/sounds.dat.old" ] || problems+=("the held sounds.dat.old went while it was held")
  close_the_new_version
  : >"$work/release-held-kept"
  ends "$holder" || problems+=("the holder still runs")
  remove_update_doubles
  local round pid
  for round in 1 2; do
    start_game "$folder"
    pid=$started
    check "main window, start $round" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
    within test ! -e "$folder/Tailwick.exe.update" || problems+=("the update's record is still there")
    close_the_game "$pid"
    new_set_is_whole "$folder"
  done
  rm -rf "$work/alpha-9-files"
}

# Another program holds the update's record from the moment it is written:
# hold_the_record HOLD-FILE [alone], until $work/release-record exists. "alone"
# shares it with nobody; otherwise it is shared for reading and writing but
# not for deleting, as a virus scanner holds a file just made. $holder is
# the holder's process.
hold_the_record() {
  rm -f "$work/release-record"
  (cd "$1" && exec wine "$driver" hold Tailwick.exe.update ../../release-record \
    "$((patience_ms * 2))" "${@:2}" >"$work/held-record" 2>/dev/null) &
  holder=$!
  game_pids+=("$holder")
}
# A start with no update to find: the record is settled and goes.
next_start_settles_the_record() {
  start_game "$1"
  local pid=$started
  check "main window at the next start" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  within test ! -e "$1/Tailwick.exe.update" || problems+=("the update's record is still there")
  close_the_game "$pid"
}
release_the_record() {
  : >"$work/release-record"
  ends "$holder" || problems+=("the record's holder still runs")
  grep -qx held "$work/held-record" || problems+=("the record wasn't held")
}

# The record is held as a good new version comes up, until the old copy has
# ended: the new version can't rewrite it as it takes over, yet it stays,
# the old copy leaves it be, and nothing is remembered as failed. The
# next start writes what the record had to say and cleans up.
test_a_record_held_as_a_good_version_comes_up_costs_it_nothing() {
  local folder holder
  folder=$(one_dog_game record-held-up)
  sed -i 's/^updates=2$/updates=0/' "$folder/Settings.txt"
  install_update_doubles
  old_and_new_files "$folder"
  publish_alpha_9
  hold_the_record "$folder"
  start_game "$folder"
  local pid=$started
  check "main window before the update" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  update_said_within "$folder" "Tailwick was updated. Starting the new version..." "$patience"
  check "what's new" "$(drive wait "${new_version[@]}" shown "$patience_ms")" shown
  # The old copy leaves the new version be while the record is still held.
  ends "$pid" || problems+=("the old copy didn't leave the new version be")
  [ -e "$folder/Tailwick.exe.update" ] || problems+=("the held record went")
  release_the_record
  check "new program in place" "$(tail -c 8 "$folder/Tailwick.exe")" NEW-COPY
  check "version not remembered" "$(grep -c '^failed_version=' "$folder/Settings.txt")" 0
  close_the_new_version
  remove_update_doubles
  next_start_settles_the_record "$folder"
  check "new program still in place" "$(tail -c 8 "$folder/Tailwick.exe")" NEW-COPY
  new_set_is_whole "$folder"
  rm -rf "$work/alpha-9-files"
}

# The record is held, shared with nobody, from the moment it is written
# while the game waits for a new version that ends at once: the game can't
# read what it kept aside, so it moves nothing and tells the player where
# its program is. Done as told, the next start has the old version whole.
test_a_record_held_as_a_new_version_ends_at_once_never_hides_it() {
  local folder holder
  folder=$(one_dog_game record-held-back)
  sed -i 's/^updates=2$/updates=0/' "$folder/Settings.txt"
  install_update_doubles
  old_and_new_files "$folder"
  hold_the_record "$folder" alone
  start_into_new_version "$folder"
  local pid=$started
  local why="The new version couldn't be started: it closed before its window opened. This version goes on, but its program file couldn't be put back: it is \"Tailwick.exe.old\" in the game's folder. Rename it to \"Tailwick.exe\" before starting Tailwick again."
  update_said_within "$folder" "$why" "$patience"
  release_the_record
  check "shown again" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  kill -0 "$pid" 2>/dev/null || problems+=("the game quit without a word")
  cmp -s "$build/tests/e2e/ends_early.exe" "$folder/Tailwick.exe" ||
    problems+=("Tailwick.exe isn't the new program")
  cmp -s "$game_exe" "$folder/Tailwick.exe.old" ||
    problems+=("Tailwick.exe.old isn't the program that runs")
  close_the_game "$pid"
  mv -f "$folder/Tailwick.exe.old" "$folder/Tailwick.exe"
  remove_update_doubles
  next_start_settles_the_record "$folder"
  old_files_are_back "$folder"
  rm -rf "$work/alpha-9-files"
}

# Whether a curl double runs: "held" or "none".
curl_runs() { drive named 'Local\tailwick-curl-runs'; }

test_quitting_during_a_check_ends_curl() {
  local folder
  folder=$(one_dog_game quitting)
  install_update_doubles
  publish_alpha_9
  touch "$update_site/hang"
  start_game "$folder"
  local pid=$started
  check "main window" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  run_thing "Check for a new version (you have alpha 8)"
  check_within "curl runs" held curl_runs
  close_the_game "$pid"
  # A curl left running would hang on for ten minutes, well past the wait.
  check_within "curl after the game ended" none curl_runs
  remove_update_doubles
}

tests=(test_first_start_without_a_saved_game test_second_start_brings_the_first_forward
  test_start_with_a_saved_game test_quitting_saves
  test_damaged_pet_file_without_a_good_backup test_damaged_pet_file_with_a_good_backup
  test_one_dogs_things_to_do_and_the_walk_window test_the_pet_chooser_by_keyboard
  test_first_start_adopts_a_dog_by_keyboard test_command_keys_leave_the_focus_where_it_was
  test_settings_changed_by_keyboard_are_saved
  test_first_start_after_an_update_tells_whats_new test_first_start_asks_how_new_versions_are_handled
  test_adopting_at_the_pet_limit_is_refused test_a_refused_name_is_replaced_by_the_next_one_typed
  test_the_last_pet_dies_and_the_goodbye_ends_in_the_adoption_window
  test_the_goodbye_closes_an_adoption_begun_in_the_game
  test_a_bark_is_heard_on_the_dogs_side test_in_the_tray_a_line_that_is_not_urgent_plays_nothing
  test_the_volume_set_in_settings_applies_at_once)
tests+=(test_a_new_version_is_offered_downloaded_and_started
  test_a_new_version_that_cannot_start_leaves_the_game_running
  test_a_new_version_that_ends_at_once_is_put_back_and_not_put_in_again
  test_a_second_start_of_a_new_version_too_slow_leaves_the_old_game_whole
  test_quitting_while_a_new_version_starts_puts_the_game_back test_quitting_during_a_check_ends_curl
  test_the_window_opens_while_a_large_work_folder_is_removed
  test_the_players_old_bark_stays_through_a_start_and_an_update
  test_a_kept_file_held_while_the_new_version_cleans_up_goes_at_a_later_start
  test_a_record_held_as_a_good_version_comes_up_costs_it_nothing
  test_a_record_held_as_a_new_version_ends_at_once_never_hides_it)
# --- A disk that won't take the game: "My pets" can't be written after start. ---
# Root writes anywhere, whatever a folder's mode says; for root the folder is
# replaced by a file of that name, which no save can get past either.
make_unwritable() {
  if [ "$(id -u)" = 0 ]; then
    mv "$1" "$1.kept" && : >"$1"
  else
    chmod a-w "$1"
  fi
}
make_writable() {
  if [ -f "$1" ] && [ -d "$1.kept" ]; then
    rm -f "$1" && mv "$1.kept" "$1"
  else
    chmod u+w "$1"
  fi
}
# What the first quit says when the game can't be saved: the system's
# reason in brackets, and one full stop after them.
quit_question="The game couldn't be saved: .*[^.][)][.] Exit or Alt[+]F4 again quits without saving[.]$"
test_a_failing_save_is_told_once() {
  local folder
  folder=$(saved_game unwritable)
  start_game "$folder"
  local pid=$started
  check "main window" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  # The saves at start go through first.
  within test -f "$folder/My pets/Backups/Household 1.txt"
  make_unwritable "$folder/My pets"
  # The save on the clock comes within a minute of the start.
  check_within "failing save spoken" 1 grep -c "^speak	The game couldn't be saved: ." "$folder/speech.log"
  local listed
  listed=$(drive rows "${main[@]}" "$happening" | grep -cE "^$stamp""The game couldn't be saved: .")
  check "failing save listed" "$listed" 1
  # Quitting fails the same way: the game stays and asks, and the failure
  # isn't said a second time on its own; the second quit goes unsaved.
  drive close "${main[@]}"
  check_within "quitting asks first" 1 grep -c "^speak	$quit_question" "$folder/speech.log"
  close_the_game "$pid"
  check "said once" "$(grep -c "^speak	The game couldn't be saved: .*)$" "$folder/speech.log")" 1
  make_writable "$folder/My pets"
}

# Quitting when the game can't be saved: the first Alt+F4 keeps the game
# open and says why; with the disk mended, the next saves and quits.
test_quitting_when_the_save_fails_asks_first() {
  local folder
  folder=$(saved_game quitfail)
  start_game "$folder"
  local pid=$started
  check "main window" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  within test -f "$folder/My pets/Backups/Household 1.txt"
  make_unwritable "$folder/My pets"
  drive close "${main[@]}"
  check_within "quitting asks first" 1 grep -c "^speak	$quit_question" "$folder/speech.log"
  local newest
  within newest_row_matches "^$stamp$quit_question" || problems+=("question not listed: '$newest'")
  # Nothing more is coming that a wait could see: give a quit a moment.
  sleep 2
  kill -0 "$pid" 2>/dev/null || problems+=("the game ended after the first quit")
  check "main window after the first quit" "$(drive state "${main[@]}")" shown
  make_writable "$folder/My pets"
  rm -f "$folder/My pets/Household.txt"
  close_the_game "$pid"
  [ -f "$folder/My pets/Household.txt" ] || problems+=("not saved on the second quit")
}

tests+=(test_a_failing_save_is_told_once test_quitting_when_the_save_fails_asks_first)
# Settings the disk won't take: the player hears why, once for each reason.
test_settings_that_cannot_be_saved_are_told_once() {
  local folder
  folder=$(one_dog_game settingsfail)
  start_game "$folder"
  local pid=$started
  check "main window" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  # A folder where Settings.txt should be: the settings can't be put in place.
  rm -f "$folder/Settings.txt"
  mkdir -p "$folder/Settings.txt/in the way"
  local loud
  for loud in down up; do
    # Settings is the third row from the end of Things to do; four Tabs on
    # to the volume, then Loud (and back to Normal the second time), then OK.
    drive keys "${main[@]}" end up up enter
    check "settings window" "$(drive wait "${settings[@]}" shown "$patience_ms")" shown
    check_within "focus in settings" "$first_growth_radio" drive focus "${settings[@]}"
    drive keys "${settings[@]}" tab tab tab tab "$loud" enter
    check "settings after OK" "$(drive wait "${settings[@]}" hidden "$patience_ms")" hidden
    focus_returns_to_things "focus after OK"
    check_within "failure spoken" 1 grep -c "^speak	Settings couldn't be saved: ." "$folder/speech.log"
  done
  local newest
  within newest_row_matches "^$stamp""Settings couldn't be saved: ." ||
    problems+=("failure not listed: '$newest'")
  close_the_game "$pid"
  check "said once" "$(grep -c "^speak	Settings couldn't be saved: " "$folder/speech.log")" 1
}

# A first adoption whose save fails: after the message, the focus is back
# on the name box with the name in it, so Enter tries again.
test_a_failed_adoption_save_gives_the_name_box_back() {
  local folder
  folder=$(new_game adoptfail)
  write_settings "$folder"
  # A file where "My pets" should be: the new household can't be saved.
  : >"$folder/My pets"
  start_game "$folder"
  local pid=$started
  check "adoption window" "$(drive wait "${adopt[@]}" shown "$patience_ms")" shown
  # A dog, the first breed and colour, a boy, a puppy.
  drive keys "${adopt[@]}" enter enter enter enter enter
  check_within "focus on the name" 203 drive focus "${adopt[@]}"
  drive keys "${adopt[@]}" r e x
  check_within "the name typed" rex name_box_text "${adopt[@]}"
  drive keys "${adopt[@]}" enter
  check "failure message" "$(drive wait "${message_box[@]}" shown "$patience_ms")" shown
  drive texts "${message_box[@]}" | grep -q "^Static	.*couldn't be saved: ." ||
    problems+=("message text: $(drive texts "${message_box[@]}" | tr '\n' '|')")
  drive keys "${message_box[@]}" enter
  check "message closed" "$(drive wait "${message_box[@]}" none "$patience_ms")" none
  check_within "focus after the message" 203 drive focus "${adopt[@]}"
  check "the name kept" "$(name_box_text "${adopt[@]}")" rex
  # With room for the household, Enter tries again and the game begins.
  rm -f "$folder/My pets"
  drive keys "${adopt[@]}" enter
  check "main window" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  [ -f "$folder/My pets/Household.txt" ] || problems+=("no household file after the second try")
  close_the_game "$pid"
}

tests+=(test_new_lines_leave_the_arrows_on_the_row_being_read
  test_the_oldest_line_falling_off_leaves_the_highlight_on_the_new_oldest
  test_settings_that_cannot_be_saved_are_told_once
  test_a_failed_adoption_save_gives_the_name_box_back)


# --- Loading what a player left in "My pets". ---

# A returning player's game of Rex and Mia, for the game itself to save and
# back up before a test goes on.
rex_and_mia_game() {
  local folder
  folder=$(new_game "$1")
  write_settings "$folder"
  pet "$folder" 11 Rex dog
  pet "$folder" 12 Mia cat
  echo "$folder"
}
# Starts the game in $1 and waits for its main window and the start-up
# save's backups; the process id goes to $started.
start_and_back_up() {
  local before
  before=$(number_in "$1/My pets/Backups/Household 1.txt")
  start_game "$1"
  check "main window" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  within saved_past "$1/My pets/Backups/Household 1.txt" "$before" ||
    problems+=("no backups after start-up")
}
# The save number a file carries, empty without one.
number_in() { sed -n 's/^save_number=//p' "$1" 2>/dev/null; }
# Whether file $1 carries a save number past $2.
saved_past() {
  local now
  now=$(number_in "$1")
  [ -n "$now" ] && [ "$now" -gt "${2:-0}" ]
}
# A file's lines but its save number and check line, which every save changes.
progress_in() { grep -v '^save_number=\|^check=' "$1" 2>/dev/null; }
# The oldest row of What's happening: the opening note of this start.
opening_note() { drive rows "${main[@]}" "$happening" | tail -n 1; }
# Starts the game in FOLDER and checks that it opens without a notice; the
# game's process id is left in $started and its opening note in $opening.
# LABEL names the start in what a check finds.
start_without_notices() {
  start_game "$1"
  check "main window, $2" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  # The notices of the load come in boxes before the main window takes
  # keys: once Tab has moved its focus, every notice would be up.
  drive keys "${main[@]}" tab
  check_within "focus after Tab, $2" "$happening" drive focus "${main[@]}"
  check "notices, $2" "$(drive count "${message_box[@]}")" 0
  opening=$(opening_note)
}

# Starting over as the README says: the pet files deleted, Household.txt
# kept, and a sync tool holds it open, so Windows won't move the new game's
# household file onto it. Bella's first save fails after her file moved in,
# and takes it back: she was never adopted. Once the hold ends, the player
# adopts Coco on the same page, plays, quits and starts twice: Coco alone.
# Started over beside the old household file, with Rex and Mia gone, and
# Bella's first save held up: the adoption window shows Bella's name and
# the message box is closed; $folder and $pets are set.
bella_held_up() {
  folder=$(rex_and_mia_game "$1")
  pets="$folder/My pets"
  start_and_back_up "$folder"
  close_the_game "$started"
  rm -f "$pets/Rex.pet" "$pets/Mia.pet"
  old_household=$(md5sum <"$pets/Household.txt")
  (cd "$pets" && exec wine "$driver" hold Household.txt ../release "$patience_ms" >"$folder/held" 2>/dev/null) &
  holder=$!
  game_pids+=("$holder")
  within grep -qx held "$folder/held" || problems+=("Household.txt couldn't be held")
  if [ "${2:-}" = alone ]; then
    # A scanner holds Bella's file the moment it appears, sharing it with
    # no one: it can be neither taken back nor read.
    (cd "$pets" && exec wine "$driver" hold Bella.pet ../release-bella "$((patience_ms * 8))" alone \
      >"$folder/held-bella" 2>/dev/null) &
    bella_holder=$!
    game_pids+=("$bella_holder")
  fi
  start_game "$folder"
  pid=$started
  check "adoption window" "$(drive wait "${adopt[@]}" shown "$patience_ms")" shown
  # A dog, the first breed and colour, a boy, a puppy, named Bella.
  drive keys "${adopt[@]}" enter enter enter enter enter
  check_within "focus on the name" 203 drive focus "${adopt[@]}"
  drive keys "${adopt[@]}" b e l l a
  check_within "the name typed" bella name_box_text "${adopt[@]}"
  drive keys "${adopt[@]}" enter
  check "failed save told" "$(drive wait "${message_box[@]}" shown "$patience_ms")" shown
  drive texts "${message_box[@]}" | grep -q "The household couldn't be saved: " ||
    problems+=("failure message: $(drive texts "${message_box[@]}" | tr '\n' '|')")
  drive keys "${message_box[@]}" enter
  check "message closed" "$(drive wait "${message_box[@]}" none "$patience_ms")" none
  # Taken back at once: nothing of Bella's is left to be found, but a file
  # another program holds.
  local kept=""
  [ "${2:-}" = alone ] && { kept="./Bella.pet "; check "Bella's file held" "$(cat "$folder/held-bella")" held; }
  check "pet files after the failed save" "$(cd "$pets" && ls ./*.pet 2>/dev/null | tr '\n' ' ')" "$kept"
  [ -z "$(find "$pets" -name '*.saving')" ] || problems+=("temporary files left behind: $(files_in "$pets")")
  check "old household file in place" "$(md5sum <"$pets/Household.txt")" "$old_household"
}

test_a_failed_first_save_after_starting_over_leaves_no_game() {
  local folder pets old_household holder pid
  bella_held_up noadoption
  drive close "${adopt[@]}"
  ends "$pid" || problems+=("the game still runs after the adoption window closed")
  : >"$folder/release"
  ends "$holder" || problems+=("the holder still runs")
  start_game "$folder"
  pid=$started
  check "adoption window at the next start" "$(drive wait "${adopt[@]}" shown "$patience_ms")" shown
  drive texts "${adopt[@]}" | grep -qxF "Static	Welcome to Tailwick! First, would you like a dog or a cat?" ||
    problems+=("adoption prompt: $(drive texts "${adopt[@]}" | tr '\n' '|')")
  check "main window at the next start" "$(drive state "${main[@]}")" hidden
  drive close "${adopt[@]}"
  ends "$pid" || problems+=("the game still runs after the adoption window closed")
}

test_after_a_failed_first_save_the_next_pet_starts_the_game_alone() {
  local folder pets old_household holder pid
  bella_held_up nextpet
  : >"$folder/release"
  ends "$holder" || problems+=("the holder still runs")
  # On the same page: the name box has the focus, Bella's name selected,
  # and Coco is typed in its place.
  check_within "focus on the name again" 203 drive focus "${adopt[@]}"
  drive keys "${adopt[@]}" c o c o
  check_within "the name typed again" coco name_box_text "${adopt[@]}"
  drive keys "${adopt[@]}" enter
  check "main window with Coco" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  local rows
  rows=$(drive rows "${main[@]}" "$happening")
  grep -q "Welcome home, Coco! " <<<"$rows" || problems+=("no welcome for Coco: '$rows'")
  # Play: Coco is fed.
  drive keys "${main[@]}" f
  within grep -q "^speak	.*Coco" "$folder/speech.log" || problems+=("nothing said of Coco")
  close_the_game "$pid"
  local start
  for start in first second; do
    start_without_notices "$folder" "$start start"
    pid=$started
    local note=$opening
    [[ "$note" == *Coco* && "$note" != *Bella* && "$note" != *Rex* && "$note" != *Mia* ]] ||
      problems+=("opening note, $start start: '$note'")
    close_the_game "$pid"
    check "pet files after the $start start" "$(cd "$pets" && ls ./*.pet | tr '\n' ' ')" "./Coco.pet "
  done
  grep -q "Bella" "$folder/speech.log" && problems+=("Bella was spoken of: $(grep Bella "$folder/speech.log" | head -n 3)")
}

# As above, with Bella's file held from the moment it moved in by a program
# that shares it with no one: Coco starts the game alone at every start,
# while it is held and after, and the first start after it is let go
# deletes it.
test_a_failed_first_save_whose_pet_file_is_held_alone_leaves_the_next_pet_alone() {
  local folder pets old_household holder pid bella_holder
  bella_held_up bellaalone alone
  : >"$folder/release"
  ends "$holder" || problems+=("the holder still runs")
  drive keys "${adopt[@]}" c o c o
  check_within "the name typed again" coco name_box_text "${adopt[@]}"
  drive keys "${adopt[@]}" enter
  check "main window with Coco" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  drive keys "${main[@]}" f
  close_the_game "$pid"
  local start
  for start in first second third; do
    [ "$start" = third ] && { : >"$folder/release-bella"; ends "$bella_holder" || problems+=("Bella's holder still runs"); }
    start_without_notices "$folder" "$start start"
    pid=$started
    [[ "$opening" == *Coco* && "$opening" != *Bella* ]] || problems+=("opening note, $start start: '$opening'")
    close_the_game "$pid"
  done
  check "pet files after the free start" "$(cd "$pets" && ls ./*.pet | tr '\n' ' ')" "./Coco.pet "
  grep -q "Bella" "$folder/speech.log" && problems+=("Bella was spoken of: $(grep Bella "$folder/speech.log" | head -n 3)")
}

# Rex, and Bo dying of a cough with $1 seconds left, in a game whose
# past-pets list already holds Max.
rex_and_bo_dying_game() {
  local folder
  folder=$(new_game "$1")
  write_settings "$folder"
  pet "$folder" 11 Rex dog
  pet "$folder" 13 Bo dog sick=cough:0 "dying=$2" age_days=1100.0000
  printf 'Tailwick: past pets (number, name, breed, age in days, cause, trophies)\n9\tMax\tBeagle\t4000.00\told age\t\n' \
    >"$folder/My pets/Past pets.txt"
  echo "$folder"
}
bo_listed() { grep -c "^13	Bo	" "$1/My pets/Past pets.txt"; }
failure_listed() {
  drive rows "${main[@]}" "$happening" | grep -qE "^${stamp}The past-pets list couldn't be saved: "
}

# Bo dies while another program holds "Past pets.txt": the game says the
# list couldn't be saved, and Bo stays gone through two starts with it
# still held, his file kept; the first start once it is free lists him,
# once, and his file goes. With "cut" as $2 his kept file is damaged
# (cut to its first 120 bytes) before those starts, and none stops at it.
bo_dies_while_the_list_is_held() {
  local folder pets
  folder=$(rex_and_bo_dying_game "$1" 3.0)
  pets="$folder/My pets"
  (cd "$pets" && exec wine "$driver" hold "Past pets.txt" ../release "$((patience_ms * 4))" >"$folder/held" 2>/dev/null) &
  local holder=$!
  game_pids+=("$holder")
  within grep -qx held "$folder/held" || problems+=("Past pets.txt couldn't be held")
  start_game "$folder"
  local pid=$started
  check "main window" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  within grep -q "^speak	Bo passed away from a cough" "$folder/speech.log" || problems+=("Bo didn't die")
  within failure_listed || problems+=("the failure wasn't listed")
  close_the_game "$pid"
  [ -f "$pets/Bo.pet" ] || problems+=("Bo's file was deleted while the list was held")
  [ "${2:-}" = cut ] && truncate -s 120 "$pets/Bo.pet"
  local start note
  for start in first second third fourth; do
    [ "$start" = third ] && { : >"$folder/release"; ends "$holder" || problems+=("the holder still runs"); }
    start_without_notices "$folder" "$start start"
    pid=$started
    note=$opening
    [[ "$note" == *Rex* && "$note" != *Bo* ]] || problems+=("opening note, $start start: '$note'")
    close_the_game "$pid"
    case $start in
      first | second)
        check "Bo listed, $start start, list held" "$(bo_listed "$folder")" 0
        [ -f "$pets/Bo.pet" ] || problems+=("Bo's file was deleted at the $start start, list held") ;;
      *)
        check "Bo listed, $start start" "$(bo_listed "$folder")" 1
        check "Max listed, $start start" "$(grep -c "^9	Max	" "$pets/Past pets.txt")" 1
        check "pet files, $start start" "$(cd "$pets" && ls ./*.pet | tr '\n' ' ')" "./Rex.pet "
        [ -z "$(find "$pets/Backups" -name 'Bo *')" ] || problems+=("Bo's backups are left") ;;
    esac
  done
}

test_a_pet_that_died_while_the_past_pets_list_was_held_stays_gone() {
  bo_dies_while_the_list_is_held heldlist
}

test_a_damaged_file_of_a_pet_that_died_never_stops_a_start() {
  bo_dies_while_the_list_is_held damagedleft cut
}

# With the game closed the player restores Rex from a backup, copying
# Backups\Rex 2.pet over Rex.pet. No save was cut: Rex loads as the backup
# has him, the player hears that his file is from an earlier save, and Mia
# and the household go on from where they were.
test_a_pet_file_put_back_from_a_backup_loads_as_it_is() {
  local folder pets
  folder=$(rex_and_mia_game putback)
  pets="$folder/My pets"
  start_and_back_up "$folder"
  close_the_game "$started"
  # A second start backs up again, so the first backups become
  # generation 2; the game then runs until its own timed save, so Mia and
  # the household have moved on from every backup before the quit.
  start_and_back_up "$folder"
  local pid=$started
  local before backed_up
  backed_up=$(number_in "$pets/Backups/Household 1.txt")
  within saved_past "$pets/Mia.pet" "$backed_up" || problems+=("no timed save")
  close_the_game "$pid"

  cp "$pets/Backups/Rex 2.pet" "$pets/Rex.pet"
  local rex mia household
  rex=$(progress_in "$pets/Rex.pet" | grep '^age_days=')
  mia=$(progress_in "$pets/Mia.pet" | grep '^age_days=')
  household=$(progress_in "$pets/Household.txt")
  before=$(number_in "$pets/Backups/Household 1.txt")
  start_game "$folder"
  pid=$started
  check "notice box" "$(drive wait "${message_box[@]}" shown "$patience_ms")" shown
  local texts
  texts=$(drive texts "${message_box[@]}")
  printf '%s\n' "$texts" | grep -qxF "Static	Rex's file is from an earlier save than the rest of the game, and the game loaded it as it is." ||
    problems+=("notice box text: $(printf '%s' "$texts" | tr '\n' '|')")
  drive keys "${message_box[@]}" enter
  check "notice closed" "$(drive wait "${message_box[@]}" none "$patience_ms")" none
  # The backups of the start-up save hold the game as it was loaded.
  within saved_past "$pets/Backups/Household 1.txt" "$before" ||
    problems+=("no backups after the put-back start")
  check "Rex as the put-back file has him" "$(progress_in "$pets/Backups/Rex 1.pet" | grep '^age_days=')" "$rex"
  check "Mia as last saved" "$(progress_in "$pets/Backups/Mia 1.pet" | grep '^age_days=')" "$mia"
  check "household as last saved" "$(progress_in "$pets/Backups/Household 1.txt")" "$household"
  close_the_game "$pid"
}

tests+=(test_a_failed_first_save_after_starting_over_leaves_no_game
  test_after_a_failed_first_save_the_next_pet_starts_the_game_alone
  test_a_failed_first_save_whose_pet_file_is_held_alone_leaves_the_next_pet_alone
  test_a_pet_that_died_while_the_past_pets_list_was_held_stays_gone
  test_a_damaged_file_of_a_pet_that_died_never_stops_a_start
  test_a_pet_file_put_back_from_a_backup_loads_as_it_is)

# Holds FILE in "My pets" of $folder from another program, as a sync tool
# or a scanner does, until RELEASE (in the game folder) appears; the holder's
# process id goes to $holder.
hold_in_pets() {
  (cd "$folder/My pets" && exec wine "$driver" hold "$1" "../$2" "$((patience_ms * 4))" >"$folder/$2.held" 2>/dev/null) &
  holder=$!
  game_pids+=("$holder")
  within grep -qx held "$folder/$2.held" || problems+=("$1 couldn't be held")
}
release_hold() {
  : >"$folder/$1"
  ends "$holder" || problems+=("the holder of $2 still runs")
}
# The save numbers of the household file and Rex's and Tess's in place.
numbers_in_place() {
  local f
  for f in Household.txt Rex.pet Tess.pet; do printf '%s ' "$(number_in "$folder/My pets/$f")"; done
}

# Another program holds Rex.pet, the first file of a save to move in, so
# every save of a start fails there: the files in place stay the last whole
# save, and the newest save's temporary files stay beside them. The next start throws that save
# away while another program holds its temporary household file, which it
# can't delete with the rest. The start after, with nothing held, takes what
# is left for no save that began: the game is the last whole save, with no
# notice, and the household file saved next goes with the pets' files.
test_a_save_thrown_away_in_part_leaves_the_last_whole_save() {
  local folder holder pid whole
  # Rex's file moves in first, as he comes first in the household.
  folder=$(new_game throwaway)
  write_settings "$folder"
  pet "$folder" 11 Rex dog
  pet "$folder" 12 Tess cat
  local pets="$folder/My pets"
  start_and_back_up "$folder"
  close_the_game "$started"
  whole=$(numbers_in_place)
  hold_in_pets Rex.pet release-rex
  start_game "$folder"
  pid=$started
  check "main window, Rex.pet held" "$(drive wait "${main[@]}" shown "$patience_ms")" shown
  check_within "failing save spoken" 1 \
    grep -c "^speak	The game couldn't be saved: Rex's file couldn't be written (" "$folder/speech.log"
  drive close "${main[@]}"
  check_within "quitting asks first, Rex.pet held" 1 grep -c "^speak	$quit_question" "$folder/speech.log"
  close_the_game "$pid"
  release_hold release-rex Rex.pet
  check "files in place after the failed saves" "$(numbers_in_place)" "$whole"
  saved_past "$pets/Household.txt.saving" "${whole%% *}" ||
    problems+=("no newer save's household file left: $(files_in "$pets")")

  hold_in_pets Household.txt.saving release-household
  start_without_notices "$folder" "temporary household file held"
  pid=$started
  drive close "${main[@]}"
  check_within "quitting asks first, temporary household file held" 2 \
    grep -c "^speak	$quit_question" "$folder/speech.log"
  close_the_game "$pid"
  release_hold release-household Household.txt.saving
  check "files in place after the held start" "$(numbers_in_place)" "$whole"

  start_without_notices "$folder" "free start"
  close_the_game "$started"
  local numbers saved
  numbers=$(numbers_in_place)
  read -r -a saved <<<"$numbers"
  [ "${#saved[@]}" = 3 ] && [ "${saved[0]}" = "${saved[1]}" ] && [ "${saved[1]}" = "${saved[2]}" ] &&
    saved_past "$pets/Household.txt" "${whole%% *}" ||
    problems+=("files in place after the free start: '$numbers', the whole save was '$whole'")
  [ -z "$(find "$pets" -name '*.saving')" ] || problems+=("temporary files left behind: $(files_in "$pets")")
}
tests+=(test_a_save_thrown_away_in_part_leaves_the_last_whole_save)

tests+=(test_the_picture_shows_the_dog_in_the_living_room)
for t in ${E2E_ONLY:-"${tests[@]}"}; do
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
