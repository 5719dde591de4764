# zant_add_lexer: compiles a lexer rule file with tools/lexgen into the run time's tables and adds
# them to a target. The generated header and source go to the build tree, never to the sources.
#
#   zant_add_lexer(TARGET <target> RULES <rule file> SYMBOL <C++ name> HEADER <relative path>)
#
# HEADER is the path under which C++ code includes the tables ("dialects/mssql/kxlexmssqltables.h");
# the files are written below ${CMAKE_BINARY_DIR}/generated, which becomes an include folder of the
# target. The source file gets the same name with .cpp. The cmake files of engine/cmake are
# included in name order, so a file there that calls zant_add_lexer first does
#   include(${CMAKE_CURRENT_LIST_DIR}/lexgen.cmake)
include_guard(GLOBAL)
function(zant_add_lexer)
  cmake_parse_arguments(ARG "" "TARGET;RULES;SYMBOL;HEADER" "" ${ARGN})
  foreach(required TARGET RULES SYMBOL HEADER)
    if(NOT ARG_${required})
      message(FATAL_ERROR "zant_add_lexer: ${required} is missing")
    endif()
  endforeach()
  set(lexgen ${CMAKE_SOURCE_DIR}/tools/lexgen/lexgen.py)
  get_filename_component(rules ${ARG_RULES} ABSOLUTE)
  set(out_dir ${CMAKE_BINARY_DIR}/generated)
  set(header ${out_dir}/${ARG_HEADER})
  string(REGEX REPLACE "\\.h$" ".cpp" source ${header})
  add_custom_command(
    OUTPUT ${header} ${source}
    COMMAND ${Python3_EXECUTABLE} ${lexgen} ${rules} --symbol ${ARG_SYMBOL}
            --header ${header} --source ${source} --include ${ARG_HEADER}
    DEPENDS ${rules} ${lexgen}
    COMMENT "lexgen ${ARG_RULES}"
    VERBATIM)
  target_sources(${ARG_TARGET} PRIVATE ${header} ${source})
  target_include_directories(${ARG_TARGET} PUBLIC $<BUILD_INTERFACE:${out_dir}>)
endfunction()
