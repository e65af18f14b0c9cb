# libFuzzer builds: every target gets coverage for the fuzzer plus ASan and
# UBSan, so that the fuzz targets find memory errors and undefined behaviour,
# not only crashes. Needs clang (Debian's clang and libclang-rt-14-dev).
if(TUMBLEPIP_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TUMBLEPIP_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
