# Read by ctest once the unit tests are found, as `mirelo-tests_TESTS`: the few that take many times as long as the
# rest start with the plays, rather than hold the end of a run with no times of its own to go by.
set(whisk_ways Beats/WhiskWays.PressingOnTheMarksBeatsTappingAndMashingOnPressesTimeAndPoints)
foreach(test TownsfolkTest.OverAWeekEveryVillagerReachesEveryAppointment
             MemoryTest.RoundsOfTitleWorldAndRecipeDoNotGrowMemory GameTest.AGameKilledWhileItSavesLeavesTheOldSaveOrTheNew
             ${whisk_ways}/Every300ms ${whisk_ways}/Every450ms ${whisk_ways}/Every600ms ${whisk_ways}/Mashing)
    list(FIND mirelo-tests_TESTS ${test} found)
    if(found GREATER -1)
        set_tests_properties(${test} PROPERTIES COST 20)
    endif()
endforeach()
