# The tests' own token comparison (tests/tools/tokcompare): a small library that does not use the
# engine, linked into the programs that compare tokens (its own tests, the fallback corpus test,
# the property checks, the fuzzer, the printers' corpus test), and the program `tokcompare` that runs it for people.
add_library(zant_tokcompare STATIC ${CMAKE_CURRENT_SOURCE_DIR}/tools/tokcompare.cpp)
target_include_directories(zant_tokcompare PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(zant_tokcompare PUBLIC ICU::uc)
add_executable(tokcompare ${CMAKE_CURRENT_SOURCE_DIR}/tools/tokcompare_main.cpp)
target_link_libraries(tokcompare PRIVATE zant_tokcompare)
target_link_libraries(test_tools PRIVATE zant_tokcompare)
target_link_libraries(test_engine_fallback PRIVATE zant_tokcompare)
target_link_libraries(test_engine_printers PRIVATE zant_tokcompare)
