# tessel_dump: prints the fallback formatter's tokens with their marks, blocks and statements
# (test-only, not installed). The fallback tests use the same dump through tools/tessel_dump.h.
add_executable(tessel_dump ${CMAKE_CURRENT_SOURCE_DIR}/tools/tessel_dump.cpp)
target_link_libraries(tessel_dump PRIVATE zant)
target_include_directories(tessel_dump PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})

# update_fallback_dumps: rewrites the expected dump beside every script under
# data/fallback/<dialect>/. Run it on purpose only, then review the diff line by line.
file(GLOB ZANT_FALLBACK_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/data/fallback/*/*.sql)
set(ZANT_FALLBACK_UPDATES "")
foreach(script IN LISTS ZANT_FALLBACK_SCRIPTS)
  get_filename_component(folder ${script} DIRECTORY)
  get_filename_component(dialect ${folder} NAME)
  string(REGEX REPLACE "\\.sql$" ".dump" dump ${script})
  list(APPEND ZANT_FALLBACK_UPDATES COMMAND tessel_dump ${dialect} ${script} ${dump})
endforeach()
add_custom_target(update_fallback_dumps ${ZANT_FALLBACK_UPDATES} DEPENDS tessel_dump VERBATIM)

# update_fallback_layouts: rewrites the expected layout beside every script under
# data/fallback_layout/<dialect>/. The expected layouts are written from the rules; run this on
# purpose only (after a rule changes), then review the diff line by line.
file(GLOB ZANT_FALLBACK_LAYOUT_SCRIPTS CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_SOURCE_DIR}/data/fallback_layout/*/*.sql)
set(ZANT_FALLBACK_LAYOUT_UPDATES "")
foreach(script IN LISTS ZANT_FALLBACK_LAYOUT_SCRIPTS)
  get_filename_component(folder ${script} DIRECTORY)
  get_filename_component(dialect ${folder} NAME)
  string(REGEX REPLACE "\\.sql$" ".expected" expected ${script})
  list(APPEND ZANT_FALLBACK_LAYOUT_UPDATES COMMAND tessel_dump -layout ${dialect} ${script} ${expected})
endforeach()
add_custom_target(update_fallback_layouts ${ZANT_FALLBACK_LAYOUT_UPDATES} DEPENDS tessel_dump VERBATIM)

# update_fallback_corpus: rewrites the expected layout beside every script under
# data/corpus/fallback/<dialect>/. Run it on purpose only, then review the diff line by line.
file(GLOB ZANT_FALLBACK_CORPUS_SCRIPTS CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_SOURCE_DIR}/data/corpus/fallback/*/*.sql)
set(ZANT_FALLBACK_CORPUS_UPDATES "")
foreach(script IN LISTS ZANT_FALLBACK_CORPUS_SCRIPTS)
  get_filename_component(folder ${script} DIRECTORY)
  get_filename_component(dialect ${folder} NAME)
  string(REGEX REPLACE "\\.sql$" ".expected" expected ${script})
  list(APPEND ZANT_FALLBACK_CORPUS_UPDATES COMMAND tessel_dump -layout ${dialect} ${script} ${expected})
endforeach()
add_custom_target(update_fallback_corpus ${ZANT_FALLBACK_CORPUS_UPDATES} DEPENDS tessel_dump VERBATIM)
