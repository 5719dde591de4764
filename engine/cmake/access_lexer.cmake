# The Access lexer: its scanner tables (from the rule file, by tools/lexgen) and its keyword table
# (from the keyword data, by tools/kwgen), both generated into the build tree.
include(${CMAKE_CURRENT_LIST_DIR}/lexgen.cmake)

set(ZANT_ACCESS_DIR ${CMAKE_CURRENT_LIST_DIR}/../dialects/access)

zant_add_lexer(TARGET zant
               RULES ${ZANT_ACCESS_DIR}/kxlexmsaccess.lexrules
               SYMBOL kxlexmsaccessTables
               HEADER dialects/access/kxlexmsaccesstables.h)

set(ZANT_ACCESS_KEYWORDS_HEADER ${CMAKE_BINARY_DIR}/generated/dialects/access/access_keywords.h)
add_custom_command(
  OUTPUT ${ZANT_ACCESS_KEYWORDS_HEADER}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/kwgen/kwgen.py
          ${ZANT_ACCESS_DIR}/access_keywords.txt --namespace zant::access_keywords
          --header ${ZANT_ACCESS_KEYWORDS_HEADER}
  DEPENDS ${ZANT_ACCESS_DIR}/access_keywords.txt ${CMAKE_SOURCE_DIR}/tools/kwgen/kwgen.py
  COMMENT "kwgen access_keywords.txt"
  VERBATIM)
target_sources(zant PRIVATE ${ZANT_ACCESS_KEYWORDS_HEADER})
