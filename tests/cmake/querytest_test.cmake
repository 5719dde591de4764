# The query test grammar of the parser run time: generated into the build tree and compiled into
# the test program of tests/engine/parser.
zant_add_grammar(
  TARGET test_engine_parser
  GRAMMAR ${CMAKE_CURRENT_SOURCE_DIR}/engine/parser/querytest.y
  KEYWORDS ${CMAKE_CURRENT_SOURCE_DIR}/engine/parser/querytest_keywords.txt
  PREFIX querytest
  NAMESPACE zant::querytest
  CLASS TQueryTestParser
  VALUE TQueryTestValue
  HEADER engine/parser/querytestparser.h
  PARTS 2)
