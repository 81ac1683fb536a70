# NOCTARIS_SANITIZE=ON builds everything under AddressSanitizer and UndefinedBehaviorSanitizer
# (float-cast-overflow included), every finding fatal, so the whole suite runs as a check of
# memory and arithmetic. With clang the code is also instrumented for coverage-guided fuzzing,
# and the fuzz targets of fuzz/ are built. `make sanitize` configures it in build-sanitize/.
option(NOCTARIS_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(NOCTARIS_SANITIZE)
  set(NOCTARIS_SANITIZERS address,undefined,float-cast-overflow)
  add_compile_options(-fsanitize=${NOCTARIS_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${NOCTARIS_SANITIZERS})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-fsanitize=fuzzer-no-link)
    set(NOCTARIS_FUZZ ON)
  endif()
endif()
