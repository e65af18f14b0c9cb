#!/usr/bin/env bash
# Installs every Debian package Tumblepip needs to build, test and run.
# Idempotent: packages already present are left alone. Uses sudo only when not root.
set -euo pipefail

packages=(
  # toolchain
  cmake ninja-build g++ make pkg-config
  # the one code style of the tree, checked by the tests
  clang-format
  # windows, painting, sound, resources
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-svg-dev libgl-dev
  # the statistics' and the history's charts (Qt Charts' CMake files need Qt OpenGL's, which
  # Debian's package does not pull in)
  qt6-charts-dev libqt6opengl6-dev
  # fontconfig, prepared on a thread of its own as the game starts
  libfontconfig-dev
  # translations: lupdate and lrelease for the build, Qt's own German texts for standard buttons
  qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools qt6-translations-l10n
  # network transfers of pipcore
  libcurl4-openssl-dev
  # the game journal
  libsqlite3-dev
  # the lab's text and JSON output (std::format is not in GCC 12); header-only
  libfmt-dev
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev
  # the fuzz targets: libFuzzer and the sanitizers' runtime come with clang
  clang libclang-rt-14-dev
  # the start-up and roll timings watch the X server directly
  libxcb1-dev
  # real keyboard and mouse input in tests: a private X server, a window manager, XTEST input, layouts
  xvfb xauth openbox xdotool x11-xkb-utils xkb-data
  # what a screen reader hears: a private D-Bus session with the accessibility bus
  dbus at-spi2-core python3-pyatspi
  # fonts the windows ask for (Verdana, Courier New, Comic Sans MS stand-ins)
  fonts-dejavu-core fonts-liberation2 fonts-comic-neue
  # checks of the desktop entry and software-centre data (and their translations); the Debian
  # package's dependencies
  desktop-file-utils appstream libxml2-utils dpkg-dev
  # the Debian package checked as a distribution checks it (make package-test)
  lintian
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
