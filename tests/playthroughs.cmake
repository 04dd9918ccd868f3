# A level joins this list once its walkthrough ends with its *_decorate.txt.
set(finished_levels 1 2 3 4)

function(add_playthrough name)
  add_test(NAME Playthrough.${name} COMMAND playtest ${ARGN})
  set_tests_properties(Playthrough.${name} PROPERTIES TIMEOUT 600)
endfunction()

foreach(level IN LISTS finished_levels)
  foreach(screen 720x1280 1080x2400 1080x2160 600x800 480x800)
    add_playthrough(Level${level}At${screen} --level ${level} --screen ${screen})
  endforeach()
  add_playthrough(Level${level}Clumsily --level ${level} --clumsy 20 --jobs 2)
  add_playthrough(Level${level}LeftAnywhere --level ${level} --leave --jobs 2)
endforeach()

list(LENGTH finished_levels finished_count)
if(finished_count EQUAL 4)
  add_playthrough(WholeGame --game)
endif()
