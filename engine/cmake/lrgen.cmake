# zant_add_grammar: generates the LR tables, token codes and action routine of one grammar into
# the build tree (tools/lrgen, with Bison computing the automaton) and adds them to a target.
#
#   zant_add_grammar(TARGET <target> GRAMMAR <file.y> KEYWORDS <keyword data> PREFIX <name>
#                    NAMESPACE <ns> CLASS <parser class> VALUE <value record> HEADER <header>
#                    [PARTS <number of action files, default 4>])
#
# The target then holds <PREFIX>_tables.cpp (the table object <PREFIX>Tables), its packed look-ups
# <PREFIX>_comb_actions.cpp and <PREFIX>_comb_gotos.cpp, the action files
# and <PREFIX>_yyaction.cpp, and can include "<PREFIX>_tables.h" and "<PREFIX>_tokens.h". CLASS
# must declare yyaction (int, VALUE&, VALUE*) and a member template yyactionPart<int> of the same
# signature; HEADER is included by every generated action file.
find_program(ZANT_BISON bison REQUIRED)
set(ZANT_LRGEN ${CMAKE_SOURCE_DIR}/tools/lrgen/lrgen.py CACHE INTERNAL "The grammar converter")

function(zant_add_grammar)
  cmake_parse_arguments(G "" "TARGET;GRAMMAR;KEYWORDS;PREFIX;NAMESPACE;CLASS;VALUE;HEADER;PARTS"
                        "" ${ARGN})
  foreach(arg TARGET GRAMMAR KEYWORDS PREFIX NAMESPACE CLASS VALUE HEADER)
    if(NOT G_${arg})
      message(FATAL_ERROR "zant_add_grammar: ${arg} is missing")
    endif()
  endforeach()
  if(NOT G_PARTS)
    set(G_PARTS 4)
  endif()
  set(out ${CMAKE_BINARY_DIR}/generated/lrgen/${G_PREFIX})
  set(sources ${out}/${G_PREFIX}_tables.cpp ${out}/${G_PREFIX}_comb_actions.cpp
              ${out}/${G_PREFIX}_comb_gotos.cpp ${out}/${G_PREFIX}_yyaction.cpp)
  math(EXPR last "${G_PARTS} - 1")
  foreach(k RANGE ${last})
    list(APPEND sources ${out}/${G_PREFIX}_actions_${k}.cpp)
  endforeach()
  add_custom_command(
    OUTPUT ${sources} ${out}/${G_PREFIX}_tables.h ${out}/${G_PREFIX}_tokens.h
    COMMAND ${Python3_EXECUTABLE} ${ZANT_LRGEN} --grammar ${G_GRAMMAR} --keywords ${G_KEYWORDS}
            --out-dir ${out} --prefix ${G_PREFIX} --namespace ${G_NAMESPACE} --class ${G_CLASS}
            --value ${G_VALUE} --header ${G_HEADER} --parts ${G_PARTS} --bison ${ZANT_BISON}
    DEPENDS ${ZANT_LRGEN} ${G_GRAMMAR} ${G_KEYWORDS}
    COMMENT "Generating the LR tables of ${G_GRAMMAR}"
    VERBATIM)
  target_sources(${G_TARGET} PRIVATE ${sources})
  target_include_directories(${G_TARGET} PRIVATE ${out})
endfunction()
