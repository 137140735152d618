find_package(benchmark REQUIRED)

file(GLOB benchmarks CONFIGURE_DEPENDS tools/benchmarks/*.cpp)
if(benchmarks)
    tallgate_program(tallgate-benchmarks SOURCES ${benchmarks} LINK packages benchmark::benchmark_main)
endif()
