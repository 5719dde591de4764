# The Access grammar: tables and action routine of TKxParserMsaccessSql, generated into the build
# tree from the grammar and the dialect's keyword data.
include(${CMAKE_CURRENT_LIST_DIR}/lrgen.cmake)

zant_add_grammar(
  TARGET zant
  GRAMMAR ${CMAKE_CURRENT_LIST_DIR}/../dialects/access/kxparsermsaccesssql.y
  KEYWORDS ${CMAKE_CURRENT_LIST_DIR}/../dialects/access/access_keywords.txt
  PREFIX kxparsermsaccesssql
  NAMESPACE zant::access
  CLASS TKxParserMsaccessSql
  VALUE accessYYSType
  HEADER dialects/access/kxparsermsaccesssql.h
  PARTS 2)
