#!/usr/bin/env bash
# Runs COMMAND while every core is busy, as on a machine shared with other
# builds, to show that the tests don't lean on the machine's speed:
#   bash scripts/busy.sh bash scripts/test.sh
# It starts two busy processes per core at this script's own priority (no
# `nice`: a shared machine's other builds don't yield to the tests), ends
# them by the ids it kept once COMMAND is done, fails or is interrupted, and
# exits with COMMAND's exit code.
set -u
[ $# -gt 0 ] || { echo "usage: bash scripts/busy.sh COMMAND..." >&2; exit 2; }

busy_ids=()
end_load() {
  [ ${#busy_ids[@]} -gt 0 ] || return 0
  kill "${busy_ids[@]}" 2>/dev/null
  wait "${busy_ids[@]}" 2>/dev/null
  busy_ids=()
}
trap end_load EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Each spins in bash itself and looks up now and then whether this script
# still runs, so that not even a `kill -9` of the script leaves it spinning.
owner=$$
cores=$(nproc)
for ((n = 0; n < 2 * cores; n++)); do
  (
    while kill -0 "$owner" 2>/dev/null; do
      for ((i = 0; i < 20000; i++)); do :; done
    done
  ) &
  busy_ids+=($!)
done
echo "busy.sh: ${#busy_ids[@]} busy processes on $cores cores" >&2

"$@"
status=$?
end_load
exit "$status"
