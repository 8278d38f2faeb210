#!/usr/bin/env bash
# An author's loop: records new lines, checks a lesson's scenes, runs its play-throughs, and puts the
# pictures on contact sheets in build/review/. Needs opus-tools, imagemagick and tools/requirements.txt,
# in the Python that $PYTHON names (python3 if unset).
# usage: tools/review.sh FOLDER_NUMBER [SCENE...]
set -euo pipefail
cd "$(dirname "$0")/.."
lesson="lession$1"
shift
[ $# -gt 0 ] || mapfile -t all < <(basename -s .xml "content/Menu4/$lesson"/*.xml)
scenes=("${all[@]}" "$@")
out="build/review/$lesson"
status=0

cmake --build build --target scenetool >/dev/null || cmake --build build --target scenetool
"${PYTHON:-python3}" tools/record_voice.py
cmake --build build --target app_folder >/dev/null
build/scenetool check "${scenes[@]/#/Menu4/$lesson/}" || status=1

rm -rf "$out" "$out"-*.png
mkdir -p "$out"
build/scenetool shoot "tests/plays/$lesson.txt" "$out" "${scenes[@]}" || status=1
montage "$out"/*.png -tile 2x3 -geometry 720x405+3+3 -define png:compression-level=1 "$out-%d.png"
ls "$out"-*.png
exit $status
