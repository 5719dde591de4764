# The MySQL grammar: tables and action routine of TKxParserMySQLSql, generated into the build tree
# from the grammar and the dialect's keyword data.
include(${CMAKE_CURRENT_LIST_DIR}/lrgen.cmake)

zant_add_grammar(
  TARGET zant
  GRAMMAR ${CMAKE_CURRENT_LIST_DIR}/../dialects/mysql/kxparsermysqlsql.y
  KEYWORDS ${CMAKE_CURRENT_LIST_DIR}/../dialects/mysql/mysql_keywords.txt
  PREFIX kxparsermysqlsql
  NAMESPACE zant::mysql
  CLASS TKxParserMySQLSql
  VALUE mysqlYYSType
  HEADER dialects/mysql/kxparsermysqlsql.h
  PARTS 1)
