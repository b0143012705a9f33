# Races on the real binary and in the level checker: every race is driven to the line by the
# autopilot with every computer car crossing it too.
add_test(NAME levelcheck_races COMMAND quillhaven-levelcheck 40 41 42 43 44 45 46 47 48 49)
set_tests_properties(levelcheck_races PROPERTIES TIMEOUT 900)
# A race row names the place, the race time and every computer car's time.
add_test(NAME levelcheck_race_row COMMAND quillhaven-levelcheck 40)
set_tests_properties(levelcheck_race_row PROPERTIES TIMEOUT 300
  PASS_REGULAR_EXPRESSION "40 +yes +[1-3] +[0-9]+\\.[0-9]+ +[0-9]+ +AICar0=[0-9]+\\.[0-9]+ AICar1=[0-9]+\\.[0-9]+")
# A race index outside 40-49 is refused with one message.
add_test(NAME race.level-outside-races
  COMMAND $<TARGET_FILE:quillhaven> --headless --scene GamePlay_Multiplayer --level 12)
set_tests_properties(race.level-outside-races PROPERTIES
  PASS_REGULAR_EXPRESSION "--level 12: expected a race level index from 40 to 49")
