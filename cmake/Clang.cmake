# Debian 12's plain clang++ is too old, so a numbered one comes first. CXX overrides the choice.
if(NOT CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
    find_program(CMAKE_CXX_COMPILER NAMES clang++-16 clang++-17 clang++-18 clang++-19 clang++ REQUIRED)
endif()
