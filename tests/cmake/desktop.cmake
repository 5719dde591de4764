# The desktop tests: QTest programs run under a virtual X server. Leak detection is off for
# them: the toolkit's font and display libraries keep caches until the process ends. They never
# run at the same time: two servers started at once can pick the same display number.
if(ZANT_BUILD_DESKTOP)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  find_program(XVFB_RUN xvfb-run REQUIRED)
  foreach(name frmmain rtfreader fallsettings templates commands)
    add_executable(test_desktop_${name} ${CMAKE_CURRENT_SOURCE_DIR}/desktop/${name}_qtest.cpp)
    set_target_properties(test_desktop_${name} PROPERTIES AUTOMOC ON)
    if(name STREQUAL "templates")
      target_sources(test_desktop_${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/desktop/xkeys.cpp)
    endif()
    target_link_libraries(test_desktop_${name} PRIVATE vorlan_desktop Qt6::Test)
    target_compile_definitions(test_desktop_${name} PRIVATE VORLAN_PROGRAM="$<TARGET_FILE:vorlan>")
    target_compile_definitions(test_desktop_${name} PRIVATE VORLAN_CMD="$<TARGET_FILE:vorlan_cmd>")
    add_dependencies(test_desktop_${name} vorlan vorlan_cmd)
    add_test(NAME desktop/${name}
             COMMAND ${XVFB_RUN} -a $<TARGET_FILE:test_desktop_${name}>)
    set_tests_properties(desktop/${name} PROPERTIES
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1;QT_QPA_PLATFORM=xcb"
      RESOURCE_LOCK xvfb)
  endforeach()
endif()
