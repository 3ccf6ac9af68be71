#!/usr/bin/env bash
# Installs what the suite needs from Debian's packages. Idempotent: it asks apt only when a
# package is missing. Runs as root, or through sudo.
set -euo pipefail

packages=(
  cmake g++ make pkg-config ccache
  libgtest-dev libgmock-dev libbenchmark-dev
  libwxgtk3.2-dev libgtk-3-dev libx11-dev libcairo2-dev libpango1.0-dev libgdk-pixbuf-2.0-dev libfontconfig-dev libcups2-dev
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-noto-cjk
  xvfb xauth xdotool x11-utils poppler-utils openbox wmctrl imagemagick xdg-utils file python3
  locales wx3.2-i18n
  adwaita-icon-theme python3-gi gir1.2-pango-1.0
  clang
)

sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi

# The toolkit's own dialogs speak Japanese only when a Japanese locale exists.
ensure_japanese_locale() {
  locale -a 2>/dev/null | grep -qiE '^ja_JP\.utf-?8$' && return 0
  "${sudo[@]}" localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  ensure_japanese_locale
  exit 0
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
ensure_japanese_locale
