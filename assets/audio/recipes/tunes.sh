# The music and the buttons. All are in C major, so that a button never clashes with the music.

# Thirty-two bars of three beats, at 108 beats a minute.
clip_music() {
  loops "$(calc "32 * 3 * 60 / 108")"
  room 60
  tune 0 0 music
}

# The big Play button: a run up to a bright chord.
clip_play() {
  ends 1.2
  bubble 0 -5 392 0.25
  tune 0 0 play
}

# A design is chosen or a step is done: a twinkle, short enough to hear often.
clip_panel() {
  ends 0.8
  tune 0 0 panel
  scatter 4 0.08 0.3 -20 3000 4200 chime 0.4
}

# A button: two marimba notes, going up.
clip_select() {
  ends 0.4
  tune 0 0 select
  bubble 0 -9 520
}

# A tab of the decoration panel: a card flicks over.
clip_tab() {
  whoosh 0 -9 0.1 1200 3000
  knock 0.04 0 784 0.35
  ring 0.04 -9 1568 0.5
}
