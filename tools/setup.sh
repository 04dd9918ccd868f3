# shellcheck shell=bash
# Sourced by ./play and ./test: installs what is missing and offers `build`.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_missing_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: install the equivalents of tools/packages.txt yourself." >&2
    return
  fi
  local package missing=() as_root=()
  while read -r package; do
    if [[ $(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null) != *?i\ * ]]; then
      missing+=("$package")
    fi
  done < <(grep -vE '^(#|$)' "$root/tools/packages.txt")
  ((${#missing[@]})) || return 0

  echo "Installing missing packages: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300)
  # One unreachable source must not stop us: the install below fails if it matters.
  "${apt[@]}" update || true
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET]
build() {
  [[ -f $root/$2/build.ninja ]] || cmake -S "$root" --preset "$1"
  cmake --build "$root/$2" --target "${3:-all}"
}

install_missing_packages
