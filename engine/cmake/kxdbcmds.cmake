# The recogniser's statement-start tables: tools/cmdgen turns engine/facade/kxdbcmds_tables.txt
# into constant arrays in the build tree.
set(ZANT_KXDBCMDS_SOURCE ${CMAKE_BINARY_DIR}/generated/facade/kxdbcmds_tables.cpp)
add_custom_command(
  OUTPUT ${ZANT_KXDBCMDS_SOURCE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated/facade
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/cmdgen/cmdgen.py
          ${CMAKE_CURRENT_LIST_DIR}/../facade/kxdbcmds_tables.txt ${ZANT_KXDBCMDS_SOURCE}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../facade/kxdbcmds_tables.txt
          ${CMAKE_SOURCE_DIR}/tools/cmdgen/cmdgen.py
  COMMENT "cmdgen kxdbcmds_tables.txt"
  VERBATIM)
target_sources(zant PRIVATE ${ZANT_KXDBCMDS_SOURCE})
