# The end-to-end property checks (tests/property): one program, run as several ctest entries
# (gtest shards) so that `ctest -j` spreads the scripts over the cores. HTML and XML are read by
# libxml2 in the program itself; tokens are compared by the tests' own comparison.
set(ZANT_PROPERTY_SHARDS 6)
find_package(LibXml2 REQUIRED)
add_executable(test_property ${CMAKE_CURRENT_SOURCE_DIR}/property/property_checks.cpp)
target_link_libraries(test_property PRIVATE zant vorlan_converter zant_tokcompare LibXml2::LibXml2
                      GTest::gtest GTest::gtest_main)
target_include_directories(test_property PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(test_property PRIVATE
  ZANT_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
  ZANT_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
math(EXPR last "${ZANT_PROPERTY_SHARDS} - 1")
foreach(shard RANGE ${last})
  add_test(NAME property_${shard} COMMAND test_property --gtest_brief=1)
  set_tests_properties(property_${shard} PROPERTIES ENVIRONMENT
    "GTEST_TOTAL_SHARDS=${ZANT_PROPERTY_SHARDS};GTEST_SHARD_INDEX=${shard}")
endforeach()
