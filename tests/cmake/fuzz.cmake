# The libFuzzer target (tests/fuzz), built only in a clang tree configured by scripts/fuzz.sh
# with ZANT_FUZZ=ON; that tree compiles everything with -fsanitize=fuzzer-no-link so the engine
# is instrumented for coverage.
option(ZANT_FUZZ "Build the libFuzzer target fuzz_facade (clang only)" OFF)
if(ZANT_FUZZ)
  add_executable(fuzz_facade ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/fuzz_facade.cpp)
  target_link_libraries(fuzz_facade PRIVATE zant vorlan_converter zant_tokcompare)
  target_include_directories(fuzz_facade PRIVATE ${CMAKE_SOURCE_DIR}/engine)
  target_compile_definitions(fuzz_facade PRIVATE ZANT_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_compile_options(fuzz_facade PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_facade PRIVATE -fsanitize=fuzzer)
endif()
