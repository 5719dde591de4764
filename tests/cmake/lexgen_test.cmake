# The run-time tests scan with tables that lexgen builds from a hand-made rule file.
zant_add_lexer(TARGET test_engine_lexer
               RULES ${CMAKE_CURRENT_SOURCE_DIR}/engine/lexer/testrules.lexrules
               SYMBOL testrulesTables
               HEADER tests/lexer/testrulestables.h)

# The generator's own checks: rule files it refuses and the automaton it builds.
add_test(NAME tools/lexgen
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tools/lexgen/lexgen_test.py)
