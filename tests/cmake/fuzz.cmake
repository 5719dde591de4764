# The fuzz target (tests/fuzz). In a clang tree configured by scripts/fuzz.sh with ZANT_FUZZ=ON it
# is the libFuzzer program fuzz_facade, and everything is compiled with -fsanitize=fuzzer-no-link
# so the engine is instrumented for coverage. In every other tree it is fuzz_replay, which runs
# the target once on each file it is given: the reproducible run (scripts/fuzz.sh -ci) uses it
# from the sanitizer tree of the tests, so it costs no second build of the engine.
option(ZANT_FUZZ "Build the libFuzzer target fuzz_facade (clang only)" OFF)
if(ZANT_FUZZ)
  add_executable(fuzz_facade ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/fuzz_facade.cpp)
  target_compile_options(fuzz_facade PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_facade PRIVATE -fsanitize=fuzzer)
  set(target fuzz_facade)
else()
  add_executable(fuzz_replay ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/fuzz_facade.cpp
                             ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/replay_main.cpp)
  set(target fuzz_replay)
  # GCC's flow analysis of <regex> (the list of known differences) warns of a std::function it
  # cannot see initialised.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(fuzz_replay PRIVATE -Wno-maybe-uninitialized)
  endif()
endif()
target_link_libraries(${target} PRIVATE zant vorlan_converter zant_tokcompare)
target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/engine)
target_compile_definitions(${target} PRIVATE ZANT_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
