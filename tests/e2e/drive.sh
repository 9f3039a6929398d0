# Sourced by tests/e2e/run.sh and tools/measure_idle.sh: runs twdrive.exe,
# the end-to-end tests' driver, as drive ARGUMENTS..., with $driver its path
# and WINEPREFIX and DISPLAY set by the caller.
#
# Runs the driver. A query prints a line whenever it runs (only the rows of
# an empty list are nothing), yet on a loaded machine Wine now and then
# fails to run it at all, and then nothing comes: a query that printed
# nothing is asked again, a few times, so a check fails only on an answer
# the game gave. The commands that act (keys, close, post, repaint) print
# nothing when they work and run once: run again they would act twice.
drive_tries=3
drive() {
  case $1 in
    state | wait | rows | focus | selection | caret | visible | extent | checked | texts | \
      count | foreground | colour | named) ;;
    *) wine "$driver" "$@" 2>/dev/null; return ;;
  esac
  local said status try=1
  while :; do
    # The exit status rides after the output, so trailing empty rows stay.
    said=$(wine "$driver" "$@" 2>/dev/null; printf ':%s' "$?")
    status=${said##*:}
    said=${said%:*}
    [ -n "$said" ] || [ "$try" -ge "$drive_tries" ] && break
    try=$((try + 1))
    sleep 0.5
  done
  printf '%s' "$said"
  return "$status"
}
