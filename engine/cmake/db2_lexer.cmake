# The DB2 lexer: its scanner tables (from the rule file, by tools/lexgen) and its keyword table
# (from the keyword data, by tools/kwgen), both generated into the build tree.
include(${CMAKE_CURRENT_LIST_DIR}/lexgen.cmake)

set(ZANT_DB2_DIR ${CMAKE_CURRENT_LIST_DIR}/../dialects/db2)

zant_add_lexer(TARGET zant
               RULES ${ZANT_DB2_DIR}/kxlexdb2.lexrules
               SYMBOL kxlexdb2Tables
               HEADER dialects/db2/kxlexdb2tables.h)

set(ZANT_DB2_KEYWORDS_HEADER ${CMAKE_BINARY_DIR}/generated/dialects/db2/db2_keywords.h)
add_custom_command(
  OUTPUT ${ZANT_DB2_KEYWORDS_HEADER}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/kwgen/kwgen.py
          ${ZANT_DB2_DIR}/db2_keywords.txt --namespace zant::db2_keywords
          --header ${ZANT_DB2_KEYWORDS_HEADER}
  DEPENDS ${ZANT_DB2_DIR}/db2_keywords.txt ${CMAKE_SOURCE_DIR}/tools/kwgen/kwgen.py
  COMMENT "kwgen db2_keywords.txt"
  VERBATIM)
target_sources(zant PRIVATE ${ZANT_DB2_KEYWORDS_HEADER})
