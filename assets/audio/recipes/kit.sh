# What the recipes are written in. A recipe lays voices on a time line, and make.sh mixes them.
#
# Every voice begins with AT, its start in seconds, and LEVEL, its peak in dB beside the other
# voices of the clip (0 is the loudest). Pitches are in Hz and lengths in seconds.

# ---- Arithmetic ----

calc() { awk "BEGIN { printf \"%.5f\", $1 }"; }

# roll NAME LOW HIGH: sets the variable NAME at random, to the same value on every run.
roll() {
  seed=$(((seed * 1103515245 + 12345) % 2147483648))
  printf -v "$1" %s "$(calc "$2 + ($3 - ($2)) * $seed / 2147483648")"
}

# scatter COUNT FROM TO LEVEL LOW HIGH VOICE [ARGUMENT...]: many small voices, unevenly spaced,
# with pitches between LOW and HIGH and levels up to 12 dB under LEVEL.
scatter() {
  local count=$1 from=$2 to=$3 loudest=$4 low=$5 high=$6 voice=$7 i slot level pitch
  shift 7
  for ((i = 0; i < count; i++)); do
    roll slot "$i" "$((i + 1))"
    roll level "$((loudest - 12))" "$loudest"
    roll pitch "$low" "$high"
    "$voice" "$(calc "$from + ($to - $from) * $slot / $count")" "$level" "$pitch" "$@"
  done
}

# ---- Raw layers ----

# layer AT LEVEL INPUT EFFECT...: any sox chain, kept 20 dB down so that the mix cannot clip.
layer() {
  local at=$1 level=$2 input=$3 format=()
  shift 3
  [[ $input == -n ]] && format=(-r "$rate" -c 1)
  layers+=("$work/layer${#layers[@]}.wav")
  sox "${format[@]}" "$input" -b 32 "${layers[-1]}" "$@" gain -n "$(calc "$level - 20")" pad "$at"
}

# noise AT LEVEL LENGTH LOW HIGH EFFECT...: a band of noise, a different stretch each time.
noise() {
  local offset
  roll offset 0 20
  layer "$1" "$2" "$work/noise.wav" trim "$offset" "$3" \
    highpass "$4" highpass "$4" lowpass "$5" lowpass "$5" "${@:6}"
}

# ---- Voices ----

# ring AT LEVEL PITCH LENGTH: a sine that dies away, and is heard for about half of LENGTH.
# PITCH may be a glide, FROM/TO.
ring() { layer "$1" "$2" -n synth "$4" sine "$3" gain -6 fade h 0.003 fade l 0 "$4" "$4"; }

# hum AT LEVEL PITCH LENGTH: a sine that swells and sinks. PITCH may be a glide.
hum() {
  layer "$1" "$2" -n synth "$4" sine "$3" gain -6 fade h "$(calc "$4 * 0.3")" "$4" "$(calc "$4 * 0.6")"
}

# bubble AT LEVEL PITCH [LENGTH]: a bubble's note rises as it nears the surface.
bubble() { ring "$1" "$2" "$3/$(calc "$3 * 2.6")" "${4:-0.14}"; }

# tick AT LEVEL PITCH: the instant at which two things touch.
tick() { noise "$1" "$2" 0.06 "$(calc "$3 * 0.7")" "$(calc "$3 * 1.4")" fade h 0.002 fade l 0 0.06 0.06; }

# knock AT LEVEL PITCH [LENGTH]: wood or plastic, with overtones that die at once.
knock() {
  local length=${4:-0.3}
  ring "$1" "$2" "$3" "$length"
  ring "$1" "$(calc "$2 - 6")" "$(calc "$3 * 2.31")" "$(calc "$length * 0.55")"
  ring "$1" "$(calc "$2 - 13")" "$(calc "$3 * 3.87")" "$(calc "$length * 0.3")"
  tick "$1" "$(calc "$2 - 12")" "$(calc "$3 * 3")"
}

# chime AT LEVEL PITCH [LENGTH]: glass or metal, with overtones that linger.
chime() {
  local length=${4:-0.9}
  ring "$1" "$2" "$3" "$length"
  ring "$1" "$(calc "$2 - 9")" "$(calc "$3 * 1.004")" "$length"
  ring "$1" "$(calc "$2 - 15")" "$(calc "$3 * 2.76")" "$(calc "$length * 0.4")"
}

# stroke AT LEVEL LENGTH LOW HIGH [EFFECT...]: noise that swells and sinks, as one rub does.
stroke() { noise "$@" fade h "$(calc "$3 * 0.4")" "$3" "$(calc "$3 * 0.58")"; }

# whoosh AT LEVEL LENGTH FROM TO: air whose pitch travels, as five overlapping strokes.
whoosh() {
  local step pitch
  for step in 0 1 2 3 4; do
    pitch=$(calc "$4 * ($5 / $4) ^ ($step / 4)")
    stroke "$(calc "$1 + $3 * $step / 8")" "$(calc "$2 - ($step - 2) ^ 2")" "$(calc "$3 / 2")" \
      "$(calc "$pitch * 0.8")" "$(calc "$pitch * 1.3")"
  done
}

# tune AT LEVEL NAME: the score NAME.abc, played on General MIDI instruments.
tune() {
  abc2midi "$recipes/$3.abc" -o "$work/tune.mid" -quiet -silent
  fluidsynth -niq -g 0.4 -r "$rate" -C 0 -O s32 -F "$work/tune.wav" \
    /usr/share/sounds/sf2/FluidR3_GM.sf2 "$work/tune.mid"
  layer "$1" "$2" "$work/tune.wav" remix -
}

# ---- The whole clip ----

# room PERCENT: how much the clip echoes.
room() { reverberance=$1; }

# ends LENGTH: fades a clip that would ring on for longer.
ends() { end=$1; }

# loops LENGTH: whatever sounds after LENGTH is laid over the beginning, so there is no seam.
loops() { period=$1; }

# bed LEVEL LOW HIGH [EFFECT...]: noise that runs all the way round a loop.
bed() {
  local length
  length=$(calc "$period + 0.2")
  noise 0 "$1" "$length" "${@:2}" fade q 0.2 "$length" 0.2
}

# drone LEVEL PITCH: a sine that runs all the way round a loop; it must fit in whole cycles.
drone() { layer 0 "$1" -n synth "$period" sine "$2" gain -6; }
