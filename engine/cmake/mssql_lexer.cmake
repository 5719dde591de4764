# The SQL Server lexer: its scanner tables (from the rule file, by tools/lexgen) and its word
# tables (from the keyword data, by tools/kwgen), both generated into the build tree.
include(${CMAKE_CURRENT_LIST_DIR}/lexgen.cmake)

set(ZANT_MSSQL_DIR ${CMAKE_CURRENT_LIST_DIR}/../dialects/mssql)

zant_add_lexer(TARGET zant
               RULES ${ZANT_MSSQL_DIR}/kxlexmssql.lexrules
               SYMBOL kxlexmssqlTables
               HEADER dialects/mssql/kxlexmssqltables.h)

set(ZANT_MSSQL_KEYWORDS_HEADER ${CMAKE_BINARY_DIR}/generated/dialects/mssql/mssql_keywords.h)
add_custom_command(
  OUTPUT ${ZANT_MSSQL_KEYWORDS_HEADER}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/kwgen/kwgen.py
          ${ZANT_MSSQL_DIR}/mssql_keywords.txt --namespace zant::mssql_keywords
          --header ${ZANT_MSSQL_KEYWORDS_HEADER}
  DEPENDS ${ZANT_MSSQL_DIR}/mssql_keywords.txt ${CMAKE_SOURCE_DIR}/tools/kwgen/kwgen.py
  COMMENT "kwgen mssql_keywords.txt"
  VERBATIM)
target_sources(zant PRIVATE ${ZANT_MSSQL_KEYWORDS_HEADER})
