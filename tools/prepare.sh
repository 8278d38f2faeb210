# shellcheck shell=bash
# What run.sh and test.sh share: installing packages and building. Source it from the project root.

build_packages=(
  g++ cmake ninja-build pkg-config python3 rsync ca-certificates
  libsdl2-dev libopusfile-dev libcairo2-dev librsvg2-dev librsvg2-bin libpango1.0-dev libpugixml-dev
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-sil-andika
)
# Debian's npm conflicts with other Node installs, so any npm that is already here will do.
command -v npm >/dev/null || build_packages+=(npm)

is_installed() {
  dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

apt_get() {
  local command=(env DEBIAN_FRONTEND=noninteractive apt-get "$@")
  if ((EUID == 0)); then "${command[@]}"; else sudo "${command[@]}"; fi
}

# install_missing PACKAGE...
install_missing() {
  local package missing=()
  for package in "$@"; do
    is_installed "$package" || missing+=("$package")
  done
  if ((${#missing[@]} > 0)); then
    echo "Installing ${missing[*]}"
    apt_get update
    apt_get install --yes --no-install-recommends "${missing[@]}"
  fi
}

# build_release TARGET...
build_release() {
  cmake -G Ninja -B build -DCMAKE_BUILD_TYPE=Release
  cmake --build build --target "$@"
}
