function(add_playthrough name)
  add_test(NAME Playthrough.${name} COMMAND playtest ${ARGN})
  set_tests_properties(Playthrough.${name} PROPERTIES TIMEOUT 600)
endfunction()

foreach(level RANGE 1 4)
  foreach(screen 720x1280 1080x2400 1080x2160 600x800 480x800)
    add_playthrough(Level${level}At${screen} --level ${level} --screen ${screen})
  endforeach()
  # The extremes that --screen takes: bars above and below, or at the sides.
  foreach(screen 100x8000 8000x100)
    add_playthrough(Level${level}At${screen} --level ${level} --screen ${screen})
  endforeach()
  # Every frame drawn over what changed looks the same as one painted afresh.
  add_playthrough(Level${level}RedrawsOnlyWhatChanged --level ${level} --screen 180x320 --redraws)
  add_playthrough(Level${level}Clumsily --level ${level} --clumsy 20 --jobs 2)
  add_playthrough(Level${level}LeftAnywhere --level ${level} --leave --jobs 2)
  # Grabbed where drawn and let go over the destination's drawing, coming straight down on it so
  # that nothing counts on the way there, every drag takes on its first try.
  foreach(screen 720x1280 1080x2400)
    add_playthrough(Level${level}ByEyeAt${screen} --level ${level} --eye --strict --screen ${screen})
  endforeach()
endforeach()

add_playthrough(WholeGame --game)
