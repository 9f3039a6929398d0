#!/usr/bin/env bash
# Builds Tailwick.exe and starts it (under Wine on Linux).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$(pwd)/cmake/mingw-w64.cmake" -DTAILWICK_TESTS=OFF >/dev/null
cmake --build build/windows -j "$(nproc)"
mkdir -p game
cp build/windows/target/Tailwick.exe game/
[ -f build/windows/target/sounds.dat ] && cp build/windows/target/sounds.dat game/
# The game keeps its settings and saved pets beside the program, in game/.
cd game && exec wine Tailwick.exe
