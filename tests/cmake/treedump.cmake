# The test-only tree dumper: a library the SQL Server parse tests link; not installed.
add_library(zant_treedump STATIC ${CMAKE_CURRENT_SOURCE_DIR}/tools/treedump/treedump.cpp)
target_link_libraries(zant_treedump PUBLIC zant)
target_include_directories(zant_treedump PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}
                                                ${CMAKE_SOURCE_DIR}/engine)
if(TARGET test_engine_dialects_mssql)
  target_link_libraries(test_engine_dialects_mssql PRIVATE zant_treedump)
endif()
