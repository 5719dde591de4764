# The SQL Server grammar: tables and action routine of TKxParserMssqlSql, generated into the
# build tree from the grammar and the dialect's keyword data.
include(${CMAKE_CURRENT_LIST_DIR}/lrgen.cmake)

zant_add_grammar(
  TARGET zant
  GRAMMAR ${CMAKE_CURRENT_LIST_DIR}/../dialects/mssql/kxparsermssqlsql.y
  KEYWORDS ${CMAKE_CURRENT_LIST_DIR}/../dialects/mssql/mssql_keywords.txt
  PREFIX kxparsermssqlsql
  NAMESPACE zant::mssql
  CLASS TKxParserMssqlSql
  VALUE mssqlYYSType
  HEADER dialects/mssql/kxparsermssqlsql.h
  PARTS 4)
