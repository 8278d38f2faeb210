#!/usr/bin/env bash
# Fuzzes the scene loader for ten minutes, starting from the real scenes and kit files. Needs clang and
# libclang-rt-dev.
# usage: tools/fuzz.sh [LIBFUZZER_OPTION...]
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -G Ninja -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOND_SANITIZE=ON -DPOND_FUZZ=ON \
  -DCMAKE_CXX_COMPILER=clang++
cmake --build build-fuzz --target scene_fuzzer
cd build-fuzz
mkdir -p corpus
./scene_fuzzer -max_total_time=600 -timeout=20 -max_len=8192 -detect_leaks=0 "$@" corpus ../content/Menu4 ../content/kit
