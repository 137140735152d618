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
