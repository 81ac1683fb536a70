# noctaris_add_gtest(NAME SOURCES file... LIBS lib...)
# One GoogleTest executable; every test case in it becomes a CTest test.
# Parsing and instantiating the GoogleTest and GoogleMock headers is most of the cost
# of a test file; compiled in batches (one translation unit for up to eight files) a
# test program pays it once a batch. A file whose private names clash with another's
# is kept out with the source property SKIP_UNITY_BUILD_INCLUSION.
option(NOCTARIS_UNITY_TESTS "Compile the files of each test program in batches" ON)
function(noctaris_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(NOCTARIS_UNITY_TESTS)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  # The repository's folder is built in; discovered tests take one environment entry only.
  target_compile_definitions(${name} PRIVATE NOCTARIS_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "NOCTARIS_SHARED_DATA_DIR=${NOCTARIS_SHARED_DATA_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()
