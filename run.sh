#!/usr/bin/env bash
# Installs what is missing, builds Number Pond and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/prepare.sh

install_missing "${build_packages[@]}"
build_release numberpond scenetool
exec build/numberpond
