# The console tests link the console's and the converter's libraries and run vorlan_cmd itself.
if(TARGET test_console)
  target_link_libraries(test_console PRIVATE vorlan_console)
  target_compile_definitions(test_console PRIVATE VORLAN_CMD="$<TARGET_FILE:vorlan_cmd>")
  add_dependencies(test_console vorlan_cmd)
endif()
