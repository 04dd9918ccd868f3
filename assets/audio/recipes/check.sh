#!/usr/bin/env bash
# Measures the encoded clips, and fails if one is too loud, uneven or hard-edged, clicks at its
# seam, is played by no scene, or is looped by a scene without being a loop (or the other way round).
set -euo pipefail
export LC_ALL=C

recipes=$(cd "$(dirname "$0")" && pwd)
source "$recipes/common.sh"
need_packages sox libsox-fmt-base

# edge FILE: the peak of its first and last millisecond.
edge() { printf '%s\n' "$(peak "$1" trim 0 0.001)" "$(peak "$1" trim -0.001)" | sort -g | tail -1; }

# seam FILE: a click is a burst of treble, so this is how far the treble at the join stands above
# the treble of the 50 ms on either side. Anything under -66 dB is too faint to matter.
seam() {
  sox "$1" "$1" -t dat - trim "$(($(soxi -s "$1") - 4410))s" 8820s sinc 10k | awk '
    /^;/ { next }
    { distance = ++n - 4410; if (distance < 0) distance = -distance; size = $2 < 0 ? -$2 : $2 }
    distance <= 20 && size > join { join = size }
    distance > 100 && distance < 2205 && size > beside { beside = size }
    END { printf "%.1f", 20 * log((join + 1e-9) / (beside > 0.0005 ? beside : 0.0005)) / log(10) }'
}

failed=0
fault() { echo "FAULT $clip: $1"; failed=1; }
expect() { awk "BEGIN { exit !($1) }" || fault "$2"; }

row='%-14s %-6s %7s %7s %9s %13s\n'
printf "$row" clip kind seconds peak loudness "edge or seam"
for clip in $(all_clips); do
  file=$recipes/../$clip.ogg
  [[ -f $file ]] || { fault "has not been made"; continue; }
  kind=$(kind "$clip") seconds=$(soxi -D "$file") peak=$(peak "$file") loudness=$(loudness "$file")
  if [[ $kind == once ]]; then ends=$(edge "$file"); else ends=$(seam "$file"); fi
  printf "$row" "$clip" "$kind" "$(printf %.2f "$seconds")" "$peak" "$loudness" "$ends"

  expect "$(soxi -r "$file") == $rate && $(soxi -c "$file") == 1" "is not mono at $rate Hz"
  expect "$peak < -3" "peaks above -3 dBFS"
  expect "($loudness - (${loudness_of[$kind]})) ^ 2 <= 1.5 ^ 2" "is over 1.5 dB from its loudness"
  if [[ $kind == once ]]; then
    expect "$ends < -45" "starts or stops abruptly"
  else
    expect "$ends < 6" "clicks at its seam"
  fi
  [[ $kind != music ]] || expect "$seconds >= 40" "repeats too soon"

  sources=$(grep -rh "\"sound\": \"$clip\"" "$recipes/../../scenes") ||
    { fault "is played by no scene"; continue; }
  if [[ $kind == once ]]; then
    ! grep -q '"loop": true' <<<"$sources" || fault "is looped by a scene, but its recipe does not loop"
  else
    ! grep -qv '"loop": true' <<<"$sources" || fault "is played once by a scene, but has a loop's hard edges"
  fi
done
exit "$failed"
