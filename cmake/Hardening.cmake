# The hardening Debian builds its packages with, for every target of the project:
# what dpkg-buildflags gives with hardening=+all (position-independent
# executables, a stack protector, fortified string and memory functions,
# read-only relocations, immediate binding), and the stack-clash protection
# Debian adds from trixie on, where the compiler has it. The rules keep the stack
# protector's classic form, for their speed (cmake/LinkTimeOptimization.cmake).
#
# Not -fcf-protection: Debian 12's C library and start files are built without
# it, so the linker leaves our programs unmarked and nothing enforces it, while
# its landing pads cost the coach's query about 1 %.
#
# Fortified functions need optimization (they are no-ops at -O0 and glibc warns)
# and are left out of the sanitized and fuzz builds, whose own checks of the same
# calls are the finer ones. A _FORTIFY_SOURCE the packager already chose in
# CFLAGS or CXXFLAGS is kept.
option(TUMBLEPIP_HARDENING "Build hardened: PIE, stack protector, fortify, relro, immediate binding" ON)

set(TUMBLEPIP_FORTIFIED OFF)
if(TUMBLEPIP_HARDENING)
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES C CXX)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
  include(CheckCXXCompilerFlag)
  check_cxx_compiler_flag(-fstack-clash-protection TUMBLEPIP_COMPILER_HAS_STACK_CLASH_PROTECTION)
  if(TUMBLEPIP_COMPILER_HAS_STACK_CLASH_PROTECTION)
    add_compile_options(-fstack-clash-protection)
  endif()
  add_link_options(LINKER:-z,relro LINKER:-z,now)
  if(NOT TUMBLEPIP_SANITIZE
     AND NOT TUMBLEPIP_FUZZ
     AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug"
     AND NOT "${CMAKE_C_FLAGS} ${CMAKE_CXX_FLAGS}" MATCHES "_FORTIFY_SOURCE")
    add_compile_definitions(_FORTIFY_SOURCE=2)
    set(TUMBLEPIP_FORTIFIED ON)
  endif()
endif()
