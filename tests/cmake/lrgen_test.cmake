# The test grammar of the LR driver: generated into the build tree and compiled into the
# test program of tests/engine/lr. The converter's own checks run as a Python test.
zant_add_grammar(
  TARGET test_engine_lr
  GRAMMAR ${CMAKE_CURRENT_SOURCE_DIR}/engine/lr/lrtest.y
  KEYWORDS ${CMAKE_CURRENT_SOURCE_DIR}/engine/lr/lrtest_keywords.txt
  PREFIX lrtest
  NAMESPACE zant::lrtest
  CLASS TLrTestParser
  VALUE TLrTestValue
  HEADER engine/lr/lrtestparser.h
  PARTS 3)
target_compile_definitions(test_engine_lr PRIVATE
  ZANT_LRTEST_KEYWORDS="${CMAKE_CURRENT_SOURCE_DIR}/engine/lr/lrtest_keywords.txt")

add_test(NAME tools/lrgen
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/lrgen/test_lrgen.py
                 --bison ${ZANT_BISON})
