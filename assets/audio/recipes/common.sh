# Shared by make.sh and check.sh: the list of clips, and measurements in dB below full scale.

rate=44100

# figure LABEL WINDOW FILE [EFFECT...]: one line of sox's statistics. Silence counts as -200.
figure() {
  sox "$3" -n "${@:4}" stats -w "$2" 2>&1 |
    awk -v label="$1" 'index($0, label) == 1 { print ($NF == "-inf" ? -200 : $NF) }'
}

# peak FILE [EFFECT...]
peak() { figure "Pk lev dB" 0.05 "$@"; }

# loudness FILE: its loudest tenth of a second, without the bass that a phone cannot play.
loudness() { figure "RMS Pk dB" 0.1 "$1" pad 0.6 0.6 highpass 200; }

# The loudness that each kind of clip is brought to. Loops are softer because they go on.
declare -A loudness_of=([once]=-21 [loop]=-24 [music]=-30)

# kind CLIP: once, loop or music, as its recipe says.
kind() {
  if [[ $1 == music ]]; then
    echo music
  elif [[ $(declare -f "clip_$1") == *" loops "* ]]; then
    echo loop
  else
    echo once
  fi
}

all_clips() { compgen -A function clip_ | sed 's/^clip_//'; }

need_packages() {
  local package missing=() as_root=()
  for package; do
    [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *" installed" ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

for family in tunes handling water tools; do source "$recipes/$family.sh"; done
