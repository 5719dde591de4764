# The Oracle lexer: its scanner tables (from the rule file, by tools/lexgen) and its keyword
# table (from the keyword data, by tools/kwgen), both generated into the build tree.
include(${CMAKE_CURRENT_LIST_DIR}/lexgen.cmake)

set(ZANT_ORACLE_DIR ${CMAKE_CURRENT_LIST_DIR}/../dialects/oracle)

zant_add_lexer(TARGET zant
               RULES ${ZANT_ORACLE_DIR}/kxlexoracle.lexrules
               SYMBOL kxlexoracleTables
               HEADER dialects/oracle/kxlexoracletables.h)

set(ZANT_ORACLE_KEYWORDS_HEADER ${CMAKE_BINARY_DIR}/generated/dialects/oracle/oracle_keywords.h)
add_custom_command(
  OUTPUT ${ZANT_ORACLE_KEYWORDS_HEADER}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/kwgen/kwgen.py
          ${ZANT_ORACLE_DIR}/oracle_keywords.txt --namespace zant::oracle_keywords
          --header ${ZANT_ORACLE_KEYWORDS_HEADER}
  DEPENDS ${ZANT_ORACLE_DIR}/oracle_keywords.txt ${CMAKE_SOURCE_DIR}/tools/kwgen/kwgen.py
  COMMENT "kwgen oracle_keywords.txt"
  VERBATIM)
target_sources(zant PRIVATE ${ZANT_ORACLE_KEYWORDS_HEADER})
