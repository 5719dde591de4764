# The DB2 grammar: tables and action routine of TKxParserdb2Sql, generated into the build tree
# from the grammar and the dialect's keyword data.
include(${CMAKE_CURRENT_LIST_DIR}/lrgen.cmake)

zant_add_grammar(
  TARGET zant
  GRAMMAR ${CMAKE_CURRENT_LIST_DIR}/../dialects/db2/kxparserdb2sql.y
  KEYWORDS ${CMAKE_CURRENT_LIST_DIR}/../dialects/db2/db2_keywords.txt
  PREFIX kxparserdb2sql
  NAMESPACE zant::db2
  CLASS TKxParserdb2Sql
  VALUE db2YYSType
  HEADER dialects/db2/kxparserdb2sql.h
  PARTS 3)
