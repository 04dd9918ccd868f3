#!/usr/bin/env bash
# Remakes the clips named on the command line, or all of them. The same recipe gives the same bytes.
set -euo pipefail
export LC_ALL=C SOX_OPTS="-R -D -V2"

recipes=$(cd "$(dirname "$0")" && pwd)
source "$recipes/common.sh"
source "$recipes/kit.sh"
need_packages sox libsox-fmt-base abcmidi fluidsynth fluid-soundfont-gm

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sox -r "$rate" -c 1 -n -b 32 "$work/noise.wav" synth 30 pinknoise gain -12

# Mixes the layers, takes off rumble and sharpness, and puts them in a small room.
mix_layers() {
  local file inputs=()
  for file in "${layers[@]}"; do inputs+=(-v 1 "$file"); done
  ((${#layers[@]} == 1)) || inputs=(-m "${inputs[@]}")
  sox "${inputs[@]}" "$work/mix.wav" pad 0 1.5 highpass 70 lowpass 8500 \
    reverb "$reverberance" 60 "$reverberance" 0 0 -7 gain -n -9
}

close_loop() {
  local samples
  samples=$(printf %.0fs "$(calc "$period * $rate")")
  sox "$work/mix.wav" "$work/body.wav" trim 0 "$samples"
  sox "$work/mix.wav" "$work/tail.wav" pad 0 "$samples" trim "$samples"
  sox -m "$work/body.wav" "$work/tail.wav" "$work/clip.wav" trim 0 "$samples"
}

# Cuts the silence off the end and softens both edges.
close_one_shot() {
  local ending=(reverse silence 1 1s -58d fade h 0.03 reverse)
  [[ $end ]] && ending=(fade h 0 "$end" "$(calc "$end * 0.6")")
  sox "$work/mix.wav" "$work/clip.wav" "${ending[@]}" fade h 0.003 pad 0.004 0.01
}

# Brings the clip to its loudness, unless its peak would come too near the limit.
encode() {
  local wanted allowed quality=5
  [[ $(kind "$1") == loop ]] && quality=9 # Coarser coding leaves a step where the two ends meet.
  wanted=$(calc "${loudness_of[$(kind "$1")]} - ($(loudness "$work/clip.wav"))")
  allowed=$(calc "-4 - ($(peak "$work/clip.wav"))")
  sox "$work/clip.wav" -C "$quality" --comment "" "$recipes/../$1.ogg" \
    gain "$(calc "($wanted < $allowed ? $wanted : $allowed)")"
}

for clip in ${@:-$(all_clips)}; do
  declare -F "clip_$clip" >/dev/null || { echo "No recipe for '$clip'." >&2; exit 1; }
  layers=() seed=1 reverberance=25 period= end=
  "clip_$clip"
  mix_layers
  if [[ $period ]]; then close_loop; else close_one_shot; fi
  encode "$clip"
  echo "$clip.ogg"
done
