#!/usr/bin/env bash
# Installs the Debian packages that are missing; does nothing when all are there.
# Usage: tools/deps.sh run|test
set -euo pipefail
packages=(g++ cmake make ccache qt6-base-dev qt6-base-dev-tools qt6-l10n-tools libfontconfig-dev libxcb1-dev
  fonts-liberation2 qt6-translations-l10n)
if [ "${1:-run}" = test ]; then
  packages+=(clang-format xvfb xauth xdotool xclip x11-utils libbenchmark-dev clang libclang-rt-14-dev imagemagick
    dbus at-spi2-core python3-pyatspi lintian desktop-file-utils appstream dpkg-dev file locales
    xfwm4 openbox wmctrl weston qt6-wayland qt6-gtk-platformtheme
    orca speech-dispatcher speech-dispatcher-espeak-ng)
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
# is a comma, as on a pupil's desktop; the screen reader is heard in English too.
if [ "${1:-run}" = test ]; then
  generate=()
  for wanted in ru_RU en_US; do
    locale -a 2>/dev/null | grep -qix "$wanted\.utf-\?8" && continue
    generate+=("$wanted")
    if grep -q "^# *$wanted.UTF-8 UTF-8" /etc/locale.gen 2>/dev/null; then
      $sudo_cmd sed -i "s/^# *\($wanted.UTF-8 UTF-8\)/\1/" /etc/locale.gen
    elif ! grep -q "^$wanted.UTF-8 UTF-8" /etc/locale.gen 2>/dev/null; then
      echo "$wanted.UTF-8 UTF-8" | $sudo_cmd tee -a /etc/locale.gen >/dev/null
    fi
  done
  if [ ${#generate[@]} -gt 0 ]; then
    echo "Generating the locales ${generate[*]}"
    $sudo_cmd locale-gen >/dev/null
  fi
fi
