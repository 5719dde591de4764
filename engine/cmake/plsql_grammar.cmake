# The PL/SQL grammar: tables and action routine of TKxParserOraclePlsql, generated into the build
# tree from the grammar and the Oracle keyword data (shared with the Oracle SQL grammar).
include(${CMAKE_CURRENT_LIST_DIR}/lrgen.cmake)

zant_add_grammar(
  TARGET zant
  GRAMMAR ${CMAKE_CURRENT_LIST_DIR}/../dialects/oracle/kxparserplsql.y
  KEYWORDS ${CMAKE_CURRENT_LIST_DIR}/../dialects/oracle/oracle_keywords.txt
  PREFIX kxparserplsql
  NAMESPACE zant::plsql
  CLASS TKxParserOraclePlsql
  VALUE oracleplsqlYYSType
  HEADER dialects/oracle/kxparserplsql.h
  PARTS 4)
