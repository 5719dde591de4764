# The keyword table generator's own checks: data it refuses, the order of the tables it writes.
add_test(NAME tools/kwgen
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tools/kwgen/kwgen_test.py)
