#!/usr/bin/env bash
# Builds everything (natively with sanitizers, and for Windows) and runs every
# test: the core suite natively through ctest, the same suite under Wine.
# The last line is the total: "tests: N passed, M failed".
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc)

bash scripts/deps.sh || { echo "tests: 0 passed, 1 failed"; exit 1; }

passed=0
failed=0
note_failure() { echo "FAILED: $*"; failed=$((failed + 1)); }

# --- Build both trees. ---
# A tree that fails to build runs none of its tests (its old programs may
# still lie there).
native_ok=0
windows_ok=0
cmake -S . -B build/native -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DTAILWICK_SANITIZE=ON -DTAILWICK_BENCH=ON >/dev/null \
  && cmake --build build/native -j "$jobs" && native_ok=1 || note_failure "native build"
cmake -S . -B build/windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" >/dev/null \
  && cmake --build build/windows -j "$jobs" && windows_ok=1 || note_failure "Windows build"

# --- Native suite (one process per test, in parallel). ---
if [ "$native_ok" = 1 ]; then
  log=build/native/ctest.log
  (cd build/native && ctest -j "$jobs" --output-on-failure) | tee "$log" | grep -vE '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed' 
  total=$(sed -nE 's/.* tests failed out of ([0-9]+).*/\1/p' "$log" | tail -n 1)
  bad=$(sed -nE 's/.*, ([0-9]+) tests failed out of.*/\1/p' "$log" | tail -n 1)
  if [ -n "$total" ]; then
    passed=$((passed + total - bad)); failed=$((failed + bad))
  else
    note_failure "native ctest"
  fi
fi

# --- Windows suite under Wine, in a fresh prefix. ---
if [ "$windows_ok" = 1 ]; then
  export WINEPREFIX
  WINEPREFIX=$(mktemp -d /tmp/tailwick-wine.XXXXXX)
  export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  wineboot -i >/dev/null 2>&1 || true
  xml=build/windows/windows_suite.xml
  rm -f "$xml"
  (cd build/windows && ctest --output-on-failure) | tail -n 30
  if [ -f "$xml" ]; then
    wt=$(sed -nE 's/^<testsuites tests="([0-9]+)" failures="([0-9]+)".*/\1/p' "$xml")
    wf=$(sed -nE 's/^<testsuites tests="([0-9]+)" failures="([0-9]+)".*/\2/p' "$xml")
    echo "Windows suite under Wine: $((wt - wf)) of $wt passed"
    passed=$((passed + wt - wf)); failed=$((failed + wf))
  else
    note_failure "Windows suite under Wine (no results written)"
  fi
  wineserver -k >/dev/null 2>&1 || true
  rm -rf "$WINEPREFIX"
fi

# --- End-to-end: the real program under Wine on a private Xvfb display. ---
if [ "$windows_ok" = 1 ] && [ -f build/windows/target/Tailwick.exe ]; then
  log=build/windows/e2e.log
  bash tests/e2e/run.sh build/windows 2>&1 | tee "$log"
  ep=$(sed -nE 's/^e2e: ([0-9]+) passed, ([0-9]+) failed$/\1/p' "$log" | tail -n 1)
  ef=$(sed -nE 's/^e2e: ([0-9]+) passed, ([0-9]+) failed$/\2/p' "$log" | tail -n 1)
  if [ -n "$ep" ]; then
    passed=$((passed + ep)); failed=$((failed + ef))
  else
    note_failure "end-to-end tests (no results)"
  fi
fi

# --- Fuzz every file reader briefly (libFuzzer, clang, with ASan and UBSan). ---
if ls fuzz/*.cpp >/dev/null 2>&1; then
  if CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAILWICK_SANITIZE=ON \
       -DTAILWICK_FUZZ=ON -DTAILWICK_TESTS=OFF >/dev/null && cmake --build build/fuzz -j "$jobs" >/dev/null; then
    # The targets run side by side: each is single-threaded.
    names=()
    for f in build/fuzz/fuzz_*; do
      [ -x "$f" ] || continue
      name=$(basename "$f")
      names+=("$name")
      mkdir -p "build/fuzz/corpus/$name"
      ( "$f" -max_total_time="${TAILWICK_FUZZ_SECONDS:-15}" -rss_limit_mb=2048 "build/fuzz/corpus/$name" \
          >"build/fuzz/$name.log" 2>&1; echo $? >"build/fuzz/$name.rc" ) &
    done
    wait
    for name in "${names[@]}"; do
      if [ "$(cat "build/fuzz/$name.rc")" = 0 ]; then
        echo "fuzz $name: nothing found"; passed=$((passed + 1))
      else
        tail -n 40 "build/fuzz/$name.log"; note_failure "fuzz $name"
      fi
    done
  else
    note_failure "fuzz build"
  fi
fi

echo "tests: $passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
