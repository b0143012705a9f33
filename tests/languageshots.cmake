# Window screenshots in every language the game ships: the menus (the English ones are taken by
# menus.cmake at two sizes) and the completion panel of level 0 driven to its finish by the
# autopilot, each run in a fresh data folder with LANGUAGE naming the language, checked by the
# same programs as the English pictures.
set(QH_LANGUAGE_SHOT_DATA ${CMAKE_BINARY_DIR}/testdata/language-shots)
add_test(NAME language-shots.fresh-data COMMAND ${CMAKE_COMMAND} -E rm -rf ${QH_LANGUAGE_SHOT_DATA})
set_tests_properties(language-shots.fresh-data PROPERTIES FIXTURES_SETUP language_shot_data)
add_executable(completion_shot_check ${CMAKE_CURRENT_SOURCE_DIR}/window/CompletionShotCheck.cpp)
target_link_libraries(completion_shot_check PRIVATE game qh_stb)
if(QH_VIRTUAL_DISPLAY)
  foreach(lang en de es fr)
    set(shots ${CMAKE_BINARY_DIR}/language-shots-${lang})
    file(MAKE_DIRECTORY ${shots})
    set(run ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy LANGUAGE=${lang} ${QH_VIRTUAL_DISPLAY} --size 1280x720
            $<TARGET_FILE:quillhaven> --width 1280 --height 720)
    set(tests "")
    if(NOT lang STREQUAL "en")
      add_test(NAME language-shots.menus-${lang}
        COMMAND ${run} --scene MainMenu --data-dir ${QH_LANGUAGE_SHOT_DATA}/menus-${lang}
                --script ${CMAKE_CURRENT_SOURCE_DIR}/scripts/menu_screenshots.txt
        WORKING_DIRECTORY ${shots})
      set_tests_properties(language-shots.menus-${lang} PROPERTIES FIXTURES_SETUP language_menus_${lang})
      add_test(NAME language-shots.menus-${lang}-check COMMAND menu_screenshot_check ${shots} 1280 720)
      set_tests_properties(language-shots.menus-${lang}-check PROPERTIES FIXTURES_REQUIRED language_menus_${lang})
      list(APPEND tests language-shots.menus-${lang} language-shots.menus-${lang}-check)
    endif()
    add_test(NAME language-shots.complete-${lang}
      COMMAND ${run} --scene GamePlay --level 0 --skip-intro --autopilot --ads none
              --data-dir ${QH_LANGUAGE_SHOT_DATA}/complete-${lang}
              --script ${CMAKE_CURRENT_SOURCE_DIR}/scripts/complete_screenshot.txt
      WORKING_DIRECTORY ${shots})
    set_tests_properties(language-shots.complete-${lang} PROPERTIES FIXTURES_SETUP language_complete_${lang})
    add_test(NAME language-shots.complete-${lang}-check
      COMMAND completion_shot_check ${shots}/complete.png 1280 720)
    set_tests_properties(language-shots.complete-${lang}-check PROPERTIES FIXTURES_REQUIRED language_complete_${lang})
    list(APPEND tests language-shots.complete-${lang} language-shots.complete-${lang}-check)
    foreach(t ${tests})
      if(NOT t MATCHES "-check$")
        set_tests_properties(${t} PROPERTIES FIXTURES_REQUIRED language_shot_data TIMEOUT 600
          PASS_REGULAR_EXPRESSION "passed")
      endif()
      set_tests_properties(${t} PROPERTIES LABELS window)
    endforeach()
  endforeach()
endif()
