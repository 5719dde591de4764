# Installing the engine: libzant in <libdir>, zant.h in <includedir> with the headers it includes
# below <includedir>/zant, and a CMake package so that find_package(zant) gives the target
# zant::zant to the engine's callers.
include(CMakePackageConfigHelpers)
set_target_properties(zant PROPERTIES INSTALL_RPATH "\$ORIGIN")
target_include_directories(zant INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>
                           $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/zant>)
install(TARGETS zant EXPORT zantTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/zant.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/zant
        FILES_MATCHING PATTERN "*.h" PATTERN "*.def" PATTERN "cmake" EXCLUDE)
install(EXPORT zantTargets NAMESPACE zant:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/zant)
configure_package_config_file(${CMAKE_CURRENT_SOURCE_DIR}/cmake/zantConfig.cmake.in
                              ${CMAKE_CURRENT_BINARY_DIR}/zantConfig.cmake
                              INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/zant)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zantConfig.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/zant)
