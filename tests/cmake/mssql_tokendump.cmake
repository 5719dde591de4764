# The test-only token dumper program (tests/tools/tokendump); not installed.
add_executable(zant_tokendump ${CMAKE_CURRENT_SOURCE_DIR}/tools/tokendump/tokendump.cpp)
target_link_libraries(zant_tokendump PRIVATE zant)
target_include_directories(zant_tokendump PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
