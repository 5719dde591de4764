# tessel_dump: prints the fallback formatter's tokens with their marks, blocks and statements
# (test-only, not installed). The fallback tests use the same dump through tools/tessel_dump.h.
add_executable(tessel_dump ${CMAKE_CURRENT_SOURCE_DIR}/tools/tessel_dump.cpp)
target_link_libraries(tessel_dump PRIVATE zant)
target_include_directories(tessel_dump PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
