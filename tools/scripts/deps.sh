# Installs the Debian packages that building, running and testing Telvaro need, when they are missing.
# Sourced by ./run and ./test.

# clang-format by version: the release the format check uses is the same on Debian 12 and 13.
TELVARO_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-svg-dev libqt6svg6 libgl-dev
  libmodbus-dev socat libgtest-dev libgmock-dev
  fonts-dejavu-core procps git clang-format-19 qt6-translations-l10n
)

telvaro_install_deps() {
  local missing=()
  local pkg
  for pkg in "${TELVARO_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
