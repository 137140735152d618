find_package(benchmark REQUIRED)

file(GLOB benchmarks CONFIGURE_DEPENDS tools/benchmarks/*.cpp)
if(benchmarks)
    tallgate_program(tallgate-benchmarks SOURCES ${benchmarks} LINK packages benchmark::benchmark_main)
    target_include_directories(tallgate-benchmarks PRIVATE tests)
endif()

file(GLOB pilot CONFIGURE_DEPENDS tools/pilot/*.cpp)
add_library(pilot STATIC ${pilot})
tallgate_compile(pilot)
target_include_directories(pilot PUBLIC tools)
target_link_libraries(pilot PUBLIC app)

file(GLOB bot CONFIGURE_DEPENDS tools/bot/*.cpp)
tallgate_program(tallgate-bot SOURCES ${bot} LINK pilot)

# The fuzz preset builds one for each reader of outside text: build/fuzz/fuzz-Csv -max_total_time=300 -close_fd_mask=2
# Starting texts for a reader, where it has them, are in tools/fuzz/corpus/READER. Give a folder of your own first, where
# it keeps what it finds, and that one after it: build/fuzz/fuzz-Dialog -max_total_time=300 found tools/fuzz/corpus/Dialog
if(CMAKE_CXX_FLAGS_DEBUG MATCHES fuzzer-no-link)
    foreach(reader Profile Dialog Camera Csv Language SaveValue Remote)
        tallgate_program(fuzz-${reader} SOURCES tools/fuzz/Readers.cpp LINK game -fsanitize=fuzzer)
        target_compile_definitions(fuzz-${reader} PRIVATE READER=${reader})
    endforeach()
endif()
