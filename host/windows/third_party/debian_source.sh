#!/usr/bin/env bash
# Unpacks the Debian source package PACKAGE into DEST/<source dir> and prints that directory.
#   debian_source.sh PACKAGE DEST
# Debian ships some libraries the Windows build needs (the Brotli decoder) only for Linux; their source
# packages are the same code, cross-compiled here. apt-get works on private lists under DEST, so the
# machine's own apt configuration is left as it is.
set -euo pipefail
package=$1
dest=$2
mkdir -p "$dest"
dest=$(cd "$dest" && pwd)
existing=$(find "$dest" -maxdepth 1 -mindepth 1 -type d -name "$package-*" | head -n1)
if [[ -n "$existing" ]]; then echo "$existing"; exit 0; fi

apt_dir="$dest/.apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $suite main" \
  >"$apt_dir/sources.list"
opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
      -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o APT::Sandbox::User=root -qq)
apt-get "${opts[@]}" update >&2
(cd "$dest" && apt-get "${opts[@]}" source --download-only "$package" >&2)
dsc=$(find "$dest" -maxdepth 1 -name "${package}_*.dsc" | head -n1)
[[ -n "$dsc" ]] || { echo "no source package for $package" >&2; exit 1; }
(cd "$dest" && dpkg-source --no-check -x "$dsc" >&2)
rm -rf "$apt_dir"
find "$dest" -maxdepth 1 -mindepth 1 -type d -name "$package-*" | head -n1
