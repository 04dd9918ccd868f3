# Things are touched, carried, opened and put down.

# A finger touches the right thing: a round little boop.
clip_tap() {
  ring 0 0 480/1100 0.22
  ring 0.045 -3 784 0.65
  ring 0.045 -15 1568 0.3
  tick 0 -16 1800
}

# A tool slides in, and twinkles as it stops.
clip_arrive() {
  whoosh 0 0 0.42 500 2200
  hum 0.04 -13 392/784 0.32
  chime 0.27 -7 1047 1.1
  chime 0.34 -9 1568 1.1
}

# Something is stood on the wooden table, and rocks once.
clip_put() {
  knock 0 0 330 0.45
  ring 0 -5 220/150 0.25
  knock 0.075 -10 392 0.32
}

# Something lands where it belongs: a knock and a small well-done.
clip_place() {
  knock 0 0 392
  chime 0.05 -7 1047 1.1
  chime 0.13 -6 1319 1.3
}

# Two pieces click together.
clip_fit() {
  knock 0 -6 880 0.12
  knock 0.065 0 587 0.28
  tick 0.065 -8 2800
  chime 0.09 -12 1568 1.1
}

# A plastic compact settles into its drawer.
clip_kit_drop() {
  knock 0 0 440
  ring 0 -6 260/180 0.22
  knock 0.09 -7 620 0.18
  knock 0.15 -12 660 0.14
  knock 0.19 -18 700 0.12
}

# A brush drops in among the others and the handles rattle.
clip_brush_drop() {
  stroke 0 -14 0.09 1200 4000
  knock 0.04 0 523
  scatter 5 0.1 0.32 -3 700 1250 knock 0.16
}

# Rubbish tumbles into a hollow bin.
clip_bin() {
  hum 0 -14 900/420 0.13
  knock 0.1 0 247 0.5
  ring 0.1 -6 370/300 0.45
  knock 0.23 -7 294
  knock 0.32 -14 330 0.22
  scatter 9 0.1 0.36 -13 1500 3500 tick
}

# Something slips into its slot in a box or drawer, and is at home.
clip_stow() {
  stroke 0 -7 0.1 400 1600
  knock 0.05 0 294 0.35
  knock 0.12 -11 440 0.2
  chime 0.1 -10 1319 0.9
}

# A stopper squeaks and pops out of a bottle.
clip_cap_pop() {
  hum 0 -15 700/1150 0.13
  ring 0.14 0 340/1300 0.2
  ring 0.145 -7 520 0.35
  tick 0.14 -7 1500
  stroke 0.15 -22 0.2 2000 6000
}

# A compact's catch lets go and its lid swings up.
clip_lid() {
  knock 0 0 740 0.16
  whoosh 0.03 -12 0.24 800 2400
  hum 0.04 -15 523/880 0.2
  knock 0.24 -5 988 0.18
}

# A cracked mirror gives way, and its pieces tinkle as they fall.
clip_shards() {
  room 45
  knock 0 -2 988 0.14
  scatter 5 0.05 0.24 -7 2000 3600 tick
  chime 0.07 0 2093 0.6
  local step=0 pitch
  for pitch in 3136 2637 2349 2637 2093 1760 1568; do
    chime "$(calc "0.3 + $step * 0.11")" "$((-2 - step))" "$pitch" 0.6
    step=$((step + 1))
  done
}

# A flower is picked: the stem twangs and the leaves rustle.
clip_pluck() {
  ends 0.6
  tick 0 -9 2000
  bubble 0 -3 440 0.18
  layer 0.02 0 -n synth 0.6 pluck 784 gain -9 lowpass 2500 fade h 0.004 0.6 0.55
  stroke 0 -17 0.2 2000 6000 tremolo 40 70
}

# Flowers float down.
clip_petals() {
  ends 1.1
  tune 0 0 petals
  whoosh 0 -13 0.5 3200 1200
}
