# english.dic, the word list of the initial-capitals-per-word letter case, made at build time from
# the system's American English word list (Debian package wamerican). It goes to
# <build>/share/vorlan/ for the build tree and to <datadir>/vorlan/ when installed; the word
# builder looks there and beside the program.
include(GNUInstallDirs)
set(ZANT_WORD_LIST /usr/share/dict/american-english CACHE FILEPATH "Plain word list english.dic is made from")
set(ZANT_BUILD_DATA_DIR ${CMAKE_BINARY_DIR}/share/vorlan)
add_custom_command(
  OUTPUT ${ZANT_BUILD_DATA_DIR}/english.dic
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZANT_BUILD_DATA_DIR}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/mkdict/mkdict.py ${ZANT_WORD_LIST}
          ${ZANT_BUILD_DATA_DIR}/english.dic
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/mkdict/mkdict.py ${ZANT_WORD_LIST}
  COMMENT "Making english.dic"
  VERBATIM)
add_custom_target(zant_dictionary ALL DEPENDS ${ZANT_BUILD_DATA_DIR}/english.dic)
add_dependencies(zant zant_dictionary)
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/core/kxcaserule.cpp PROPERTIES
  COMPILE_DEFINITIONS "ZANT_BUILD_DATA_DIR=\"${ZANT_BUILD_DATA_DIR}\";ZANT_INSTALL_DATA_DIR=\"${CMAKE_INSTALL_FULL_DATADIR}/vorlan\"")
install(FILES ${ZANT_BUILD_DATA_DIR}/english.dic DESTINATION ${CMAKE_INSTALL_DATADIR}/vorlan)
