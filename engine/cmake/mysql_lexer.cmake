# The MySQL lexer: its scanner tables (from the rule file, by tools/lexgen) and its keyword table
# (from the keyword data, by tools/kwgen), both generated into the build tree.
include(${CMAKE_CURRENT_LIST_DIR}/lexgen.cmake)

set(ZANT_MYSQL_DIR ${CMAKE_CURRENT_LIST_DIR}/../dialects/mysql)

zant_add_lexer(TARGET zant
               RULES ${ZANT_MYSQL_DIR}/kxlexmysql.lexrules
               SYMBOL kxlexmysqlTables
               HEADER dialects/mysql/kxlexmysqltables.h)

set(ZANT_MYSQL_KEYWORDS_HEADER ${CMAKE_BINARY_DIR}/generated/dialects/mysql/mysql_keywords.h)
add_custom_command(
  OUTPUT ${ZANT_MYSQL_KEYWORDS_HEADER}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/kwgen/kwgen.py
          ${ZANT_MYSQL_DIR}/mysql_keywords.txt --namespace zant::mysql_keywords
          --header ${ZANT_MYSQL_KEYWORDS_HEADER}
  DEPENDS ${ZANT_MYSQL_DIR}/mysql_keywords.txt ${CMAKE_SOURCE_DIR}/tools/kwgen/kwgen.py
  COMMENT "kwgen mysql_keywords.txt"
  VERBATIM)
target_sources(zant PRIVATE ${ZANT_MYSQL_KEYWORDS_HEADER})
