#!/usr/bin/env bash
# Installs the Debian packages that are missing; does nothing when all are there.
# Usage: tools/deps.sh run|test
set -euo pipefail
packages=(g++ cmake make ccache qt6-base-dev qt6-base-dev-tools libfontconfig-dev fonts-liberation2)
if [ "${1:-run}" = test ]; then
  packages+=(clang-format xvfb xauth xdotool xclip x11-utils libbenchmark-dev clang libclang-rt-14-dev imagemagick
    libxcb1-dev dbus at-spi2-core python3-pyatspi lintian desktop-file-utils appstream dpkg-dev file locales)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
# The tests run a second time under a Russian locale, where the C library's decimal point
# is a comma, as on a pupil's desktop.
if [ "${1:-run}" = test ] && ! locale -a 2>/dev/null | grep -qix 'ru_RU\.utf-\?8'; then
  echo "Generating the ru_RU.UTF-8 locale"
  if grep -q '^# *ru_RU.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    $sudo_cmd sed -i 's/^# *\(ru_RU.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  elif ! grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    echo 'ru_RU.UTF-8 UTF-8' | $sudo_cmd tee -a /etc/locale.gen >/dev/null
  fi
  $sudo_cmd locale-gen >/dev/null
fi
