# The statement-start table generator's own checks.
add_test(NAME tools/cmdgen
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/cmdgen/test_cmdgen.py)
