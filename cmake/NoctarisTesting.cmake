# noctaris_add_gtest(NAME SOURCES file... LIBS lib...)
# One GoogleTest executable; every test case in it becomes a CTest test.
# Its files are compiled in batches like every target's (NOCTARIS_UNITY_BUILD).
function(noctaris_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  # The repository's folder is built in; discovered tests take one environment entry only.
  target_compile_definitions(${name} PRIVATE NOCTARIS_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "NOCTARIS_SHARED_DATA_DIR=${NOCTARIS_SHARED_DATA_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()
