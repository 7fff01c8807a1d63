enable_testing()
include(GoogleTest)

# The sanitizers make everything run several times slower; a slow machine under them must not read as a hang.
if(MIRELO_SANITIZE)
    set(unit_test_seconds 900)
else()
    set(unit_test_seconds 300)
endif()
gtest_discover_tests(mirelo-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${unit_test_seconds})

# The random run is by far the longest play, so it goes in parts side by side, and they start early.
set(monkey_parts 4)
# Plays that each take over a minute go first of all, longest first, so that a run with no times of its own to go by
# (a new build folder) does not end waiting on one of them alone.
set(longest_scripts corners customers)
set(long_scripts screens ways_in walk upstairs furnish animals shopping round_homes upsets talk_reach first_day)

# Every start frees the last game's few hundred megabytes and asks for them again: a heap that keeps 64 MB spare at its
# top takes them back without faulting every page in anew, which was a tenth of a play's time.
set(play_environment GLIBC_TUNABLES=glibc.malloc.top_pad=67108864)

file(GLOB scripts CONFIGURE_DEPENDS tests/play/*.lua)
foreach(script ${scripts})
    get_filename_component(name ${script} NAME_WE)
    foreach(device keyboard pad touch)
        set(command mirelo-play ${script} --device ${device})
        # No check reads a picture, and drawing them was a good third of a play's time: the keyboard's plays draw and
        # keep theirs, so every scene is still drawn once, and the others draw none.
        if(device STREQUAL keyboard)
            list(APPEND command --shots ${CMAKE_BINARY_DIR}/shots/${device})
        endif()
        if(name STREQUAL monkey)
            foreach(part RANGE 1 ${monkey_parts})
                add_test(NAME play.${name}.${device}.${part} COMMAND ${command})
                set_tests_properties(play.${name}.${device}.${part} PROPERTIES TIMEOUT 900 COST 30
                                     ENVIRONMENT "MONKEY_PART=${part}/${monkey_parts};${play_environment}")
            endforeach()
        else()
            add_test(NAME play.${name}.${device} COMMAND ${command})
            if(name IN_LIST longest_scripts)
                set(cost 60)
            elseif(name IN_LIST long_scripts)
                set(cost 40)
            else()
                set(cost 10)
            endif()
            set_tests_properties(play.${name}.${device} PROPERTIES TIMEOUT 900 COST ${cost}
                                 ENVIRONMENT ${play_environment})
        endif()
    endforeach()
endforeach()

# Tests of the programs from outside; each is handed the folder that holds them.
file(GLOB scripts CONFIGURE_DEPENDS tests/programs/*.sh)
foreach(script ${scripts})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME programs.${name} COMMAND bash ${script} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
    set_tests_properties(programs.${name} PROPERTIES TIMEOUT 900 COST 10)
endforeach()
# It plays four games at once, so it starts first. Asking for four processors would only make it wait for the end.
set_tests_properties(programs.same_seed PROPERTIES COST 30)

# The unit tests are found as the run begins, so those that take the longest are put first here, once they are known.
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_LIST_DIR}/long_unit_tests.cmake)
