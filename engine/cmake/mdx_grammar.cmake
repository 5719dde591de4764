# The MDX grammar: tables and action routine of TKxParserMdx, generated into the build tree from
# the grammar and the dialect's keyword data.
include(${CMAKE_CURRENT_LIST_DIR}/lrgen.cmake)

zant_add_grammar(
  TARGET zant
  GRAMMAR ${CMAKE_CURRENT_LIST_DIR}/../dialects/mdx/kxyaccmdx.y
  KEYWORDS ${CMAKE_CURRENT_LIST_DIR}/../dialects/mdx/mdx_keywords.txt
  PREFIX kxyaccmdx
  NAMESPACE zant::mdx
  CLASS TKxParserMdx
  VALUE mdxYYSType
  HEADER dialects/mdx/kxyaccmdx.h
  PARTS 2)
