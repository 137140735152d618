enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB support CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(test_support STATIC ${support})
tallgate_compile(test_support)
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC engine GTest::gtest)

# Under the address checker, the graphics driver and the desktop bus library still hold a few small blocks when the
# leak check looks at the heap. The list names only those system libraries: the game's own leaks still fail a test.
set(leak_list "")
if("${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_DEBUG}" MATCHES "-fsanitize=[^ ]*address" AND CMAKE_BUILD_TYPE STREQUAL "Debug")
    set(leak_list ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/system-library-leaks.txt")
endif()

# One program for each folder of tests. CTest runs every test in a process of its own.
function(tallgate_tests name folder library label)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(sources)
        tallgate_program(${name} SOURCES ${sources} LINK test_support ${library})
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
            PROPERTIES LABELS ${label} TIMEOUT 900 ${leak_list})
    endif()
endfunction()

foreach(layer engine packages game content)
    file(GLOB folders CONFIGURE_DEPENDS LIST_DIRECTORIES true tests/${layer}/*)
    foreach(folder ${folders})
        cmake_path(GET folder FILENAME topic)
        tallgate_tests(test_${layer}_${topic} ${folder} ${layer} unit)
    endforeach()
endforeach()

tallgate_tests(test_play tests/play pilot play)
# Some play tests start the programs themselves.
add_dependencies(test_play tallgate tallgate-bot)

add_test(NAME PlayMainRoad.InARealWindow
    COMMAND ${PROJECT_SOURCE_DIR}/tests/window/play-in-window $<TARGET_FILE:tallgate>)
add_test(NAME Bot.Tour COMMAND tallgate-bot tour --seconds 180)
add_test(NAME Bot.Monkey COMMAND tallgate-bot monkey --seconds 600)
# Ten times the crowd, which the pools of the walkers' brains must be made ready for.
add_test(NAME Bot.BusiestCity COMMAND tallgate-bot monkey --crowd 10 --seconds 120)
set_tests_properties(PlayMainRoad.InARealWindow Bot.Tour Bot.Monkey Bot.BusiestCity PROPERTIES LABELS play TIMEOUT 900 ${leak_list})
