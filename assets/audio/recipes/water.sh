# Water and other liquids: bubbles over a wash of noise.

# One drop leaves a dropper. It is over within the 0.2 s that the quickest drop takes to fall.
clip_drip() {
  tick 0 -17 2600
  bubble 0.005 0 820 0.24
  bubble 0.085 -11 1350 0.13
}

# A fat drop lands in a jar.
clip_plop() {
  room 45
  ring 0 -7 420/200 0.1
  bubble 0.025 0 430 0.36
  stroke 0.01 -21 0.14 1500 5000
  scatter 3 0.14 0.34 -8 900 1500 bubble
}

# A drop of oil leaves the bottle, and lands in the jar 0.4 s later.
clip_falling_drop() {
  room 45
  bubble 0 -13 900 0.12
  hum 0.04 -17 1320/660 0.34
  ring 0.38 -7 420/200 0.1
  bubble 0.4 0 430 0.36
  scatter 3 0.52 0.72 -8 900 1500 bubble
}

# A jug pours into a bowl.
clip_pour() {
  loops 2.5
  bed -11 500 3200 tremolo 7.2 35
  scatter 40 0 2.5 0 380 800 bubble 0.2
  scatter 110 0 2.5 -5 800 2100 bubble 0.1
}

# A bottle pours, gulping air.
clip_glug() {
  loops 2
  bed -19 600 2800 tremolo 5 60
  local gulp pitch
  for gulp in {0..9}; do
    roll pitch 270 350
    bubble "$(calc "0.01 + $gulp * 0.2")" 0 "$pitch" 0.4
    bubble "$(calc "0.07 + $gulp * 0.2")" -7 "$(calc "$pitch * 1.6")" 0.22
  done
  scatter 45 0 2 -11 800 1800 bubble 0.1
}

# Oil, cream or melted wax runs out in a slow, thick ribbon.
clip_ooze() {
  loops 2
  bed -10 300 1300 tremolo 6 60
  scatter 22 0 2 0 240 480 bubble 0.34
  scatter 24 0 2 -8 500 950 bubble 0.18
}

# The tap runs into the basin.
clip_running_water() {
  loops 3
  bed -6 900 5500 tremolo 11 15
  bed -12 250 900 tremolo 3 30
  scatter 150 0 3 0 900 2800 bubble 0.08
  scatter 30 0 3 -3 450 900 bubble
}

# Brushes slosh to and fro in the jar.
clip_swish() {
  whoosh 0 -8 0.5 450 1700
  whoosh 0.42 -9 0.5 1500 500
  scatter 22 0.08 0.8 0 420 1300 bubble 0.2
}

# A stick goes round in something thick, and touches the bowl.
clip_stir() {
  stroke 0 -9 0.5 300 1200 tremolo 17 55
  stroke 0.36 -10 0.5 380 1500 tremolo 21 55
  scatter 11 0.05 0.72 0 260 620 bubble 0.2
  chime 0.24 -13 1760 0.4
  chime 0.62 -16 1976 0.4
}

# Glue is squeezed out in squelches.
clip_glue() {
  stroke 0 -6 0.42 350 1500 tremolo 31 90
  hum 0.02 -12 260/430 0.36
  stroke 0.34 -8 0.36 450 1800 tremolo 38 90
  scatter 13 0.05 0.6 0 300 800 bubble 0.1
  bubble 0.64 -3 520 0.2
}

# Glue is drawn along, squelching. It lasts as long as the three strokes on the mirror, and is played
# again for as long as the nozzle is on the bag's seam.
clip_glue_line() {
  stroke 0 -6 0.6 350 1500 tremolo 31 90
  stroke 0.48 -7 0.6 450 1800 tremolo 38 90
  stroke 0.96 -6 0.56 380 1600 tremolo 27 90
  scatter 28 0 1.42 0 300 800 bubble 0.1
}

# Foam billows out of a can.
clip_foam() {
  tick 0 -6 1400
  stroke 0 0 0.62 700 3600 tremolo 43 45
  whoosh 0.02 -5 0.58 500 1400
  scatter 35 0.08 0.56 -7 1400 3200 bubble 0.05
}

# One puff of a spray.
clip_spray() {
  knock 0 -9 660 0.1
  noise 0.015 0 0.34 2600 7000 fade h 0.025 0.34 0.29
  stroke 0.01 -10 0.14 900 2400
}
