# Cloths, hand tools and machines.

# A cloth or sponge rubs there and back. It is played again for as long as the child rubs.
clip_wipe() {
  stroke 0 0 0.3 700 3000 tremolo 60 25
  stroke 0.02 -7 0.26 250 800
  hum 0.1 -21 1050/1400 0.12
  stroke 0.25 -2 0.3 520 2300 tremolo 52 25
  stroke 0.27 -8 0.26 220 700
}

# Glints under the rubbing, for as long as the duster is held.
clip_polish() {
  loops 3.2
  room 55
  bed -17 1500 4500 tremolo 2.5 60
  local step=0 pitch
  for pitch in 1568 2093 1760 2637 2093 1568 2349 1760; do
    chime "$(calc "0.05 + $step * 0.4")" "$((step % 2 * -5))" "$pitch" 1.6
    step=$((step + 1))
  done
}

# A small hair dryer: warm air over a motor.
clip_dryer() {
  loops 2
  bed 0 350 2400
  bed -12 2400 6000 tremolo 6 20
  drone -16 196
  drone -15 392
  drone -22 394
  drone -25 784
}

# Scissors snip, every 0.44 s: the blades open, shear and meet.
clip_scissors() {
  loops 1.32
  local snip at pitch
  for snip in 0 1 2; do
    at=$(calc "0.11 + $snip * 0.44")
    roll pitch 1080 1260
    stroke "$(calc "$at - 0.11")" -14 0.1 2000 4500
    whoosh "$at" -3 0.13 2200 5000
    knock "$(calc "$at + 0.1")" -2 "$pitch" 0.16
    chime "$(calc "$at + 0.1")" -12 "$(calc "$pitch * 2.7")" 0.25
  done
}

# A zip's teeth part, faster and higher as it gets going.
clip_zip() {
  layer 0 0 -n synth 0.6 sawtooth 45/170 gain -12 highpass 900 highpass 900 lowpass 4200 \
    fade h 0.08 0.6 0.2
  whoosh 0 -10 0.6 1100 3400
  knock 0.58 -5 988 0.14
}

# A pencil draws along a ruler.
clip_pencil() {
  loops 1.8
  bed -12 1500 4800 tremolo 47 50
  scatter 70 0 1.8 -5 1800 4000 tick
  stroke 0 0 0.7 1100 3000 tremolo 29 45
  stroke 0.6 -2 0.6 1400 3600 tremolo 37 45
  stroke 1.15 -1 0.7 1000 2800 tremolo 33 45
}

# A knife scrapes powder out of a pan, and the crumbs fall. It is played again while the knife works.
clip_scrape() {
  local at
  for at in 0 0.36; do
    stroke "$at" 0 0.3 800 3400 tremolo 70 80
    stroke "$at" -9 0.28 300 800
    scatter 9 "$(calc "$at + 0.1")" "$(calc "$at + 0.32")" -4 1500 3800 tick
  done
}

# A stamp presses down on powder, which puffs out.
clip_press() {
  ring 0 0 360/170 0.36
  knock 0 -7 294 0.2
  noise 0.01 -7 0.28 500 2600 fade h 0.03 0.28 0.24
  scatter 7 0.01 0.13 -12 1200 2600 tick
}

# Crumbs of powder run out of a tin or a jug.
clip_powder() {
  loops 1.6
  bed -9 1400 5500 tremolo 10 30
  scatter 130 0 1.6 0 1500 4500 tick
  scatter 26 0 1.6 -3 900 1700 ring 0.08
}

# Beads of wax patter into a pan.
clip_beads() {
  loops 1.3
  scatter 30 0 1.3 0 650 1400 knock 0.14
  scatter 7 0 1.3 -9 1500 2100 chime 0.35
}

# Glitter is shaken out: fine grains and tiny bells.
clip_glitter() {
  loops 2
  room 50
  bed -14 4000 8000 tremolo 8 70
  local step notes=(2093 3136 2637 3520 2349 2637 1760) level
  for step in {0..23}; do
    roll level -9 0
    chime "$(calc "0.01 + $step / 12")" "$level" "${notes[step % 7]}" 0.6
  done
}

# The oven purrs while the lipstick melts.
clip_oven() {
  loops 3
  bed -5 180 800 tremolo 4 25
  drone -9 131
  drone -8 262
  drone -16 263
  drone -17 393
  scatter 14 0 3 -5 350 750 bubble 0.2
}

# The oven's door swings up, and latches as it arrives after 0.85 s.
clip_oven_close() {
  whoosh 0 -9 0.85 900 350
  hum 0.05 -20 520/350 0.72
  knock 0.84 0 220 0.5
  knock 0.9 -7 784 0.14
}

# Ready: the bell rings, the latch lets go and warm air escapes.
clip_oven_open() {
  chime 0 0 1568 3.2
  knock 0.02 -6 440 0.2
  whoosh 0.1 -11 0.7 400 1500
  knock 0.8 -9 262
}

# Tick, tock: one for each half-second step of the clock's hand.
clip_clock() {
  loops 1
  knock 0.01 0 1047 0.26
  tick 0.05 -15 3000
  knock 0.51 0 784 0.3
  tick 0.55 -15 2400
}
