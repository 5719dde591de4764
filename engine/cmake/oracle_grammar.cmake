# The Oracle SQL grammar: tables and action routine of TKxParserOracleSql, generated into the
# build tree from the grammar and the dialect's keyword data.
include(${CMAKE_CURRENT_LIST_DIR}/lrgen.cmake)

zant_add_grammar(
  TARGET zant
  GRAMMAR ${CMAKE_CURRENT_LIST_DIR}/../dialects/oracle/kxparseroraclesql.y
  KEYWORDS ${CMAKE_CURRENT_LIST_DIR}/../dialects/oracle/oracle_keywords.txt
  PREFIX kxparseroraclesql
  NAMESPACE zant::oracle
  CLASS TKxParserOracleSql
  VALUE oracleYYSType
  HEADER dialects/oracle/kxparseroraclesql.h
  PARTS 4)
