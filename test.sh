#!/usr/bin/env bash
# Installs what is missing, checks the formatting and runs every test: first on the release
# build, then under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")"
source tools/prepare.sh

check_format() {
  shopt -s globstar nullglob
  clang-format --dry-run -Werror {src,tools,tests,bench}/**/*.{cpp,h}
}

build_sanitized() {
  cmake -G Ninja -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOND_SANITIZE=ON
  cmake --build build-sanitize
}

run_tests() {
  ctest --test-dir "$1" --output-on-failure --no-tests=error -j"$(nproc)"
}

install_missing "${build_packages[@]}" xvfb xdotool x11-apps xauth strace clang-format desktop-file-utils appstream
build_release all
check_format
run_tests build
build_sanitized
run_tests build-sanitize
