# The MDX lexer: its scanner tables (from the rule file, by tools/lexgen) and its keyword table
# (from the keyword data, by tools/kwgen), both generated into the build tree.
include(${CMAKE_CURRENT_LIST_DIR}/lexgen.cmake)

set(ZANT_MDX_DIR ${CMAKE_CURRENT_LIST_DIR}/../dialects/mdx)

zant_add_lexer(TARGET zant
               RULES ${ZANT_MDX_DIR}/kxlexmdx.lexrules
               SYMBOL kxlexmdxTables
               HEADER dialects/mdx/kxlexmdxtables.h)

set(ZANT_MDX_KEYWORDS_HEADER ${CMAKE_BINARY_DIR}/generated/dialects/mdx/mdx_keywords.h)
add_custom_command(
  OUTPUT ${ZANT_MDX_KEYWORDS_HEADER}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/kwgen/kwgen.py
          ${ZANT_MDX_DIR}/mdx_keywords.txt --namespace zant::mdx_keywords
          --header ${ZANT_MDX_KEYWORDS_HEADER}
  DEPENDS ${ZANT_MDX_DIR}/mdx_keywords.txt ${CMAKE_SOURCE_DIR}/tools/kwgen/kwgen.py
  COMMENT "kwgen mdx_keywords.txt"
  VERBATIM)
target_sources(zant PRIVATE ${ZANT_MDX_KEYWORDS_HEADER})
