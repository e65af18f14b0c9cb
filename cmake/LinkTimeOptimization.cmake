# The rules, the computer players and the lab are many small procedures that
# call each other across files; a turn runs through dozens of them. Optimizing
# them together at link time inlines those calls (about 1.45x more computer
# turns per second). Release builds only: sanitized and debug builds keep their
# plain objects.
#
# GCC's default inlining limits still leave a computer turn some forty calls
# into small procedures, each with its own prologue and epilogue; wider limits
# (GCC's own parameters) fold most of them into the style loop, for about 10 %
# fewer instructions per turn. They apply where the rules are compiled and,
# through the link, wherever they are optimized together.
#
# With GCC they are also optimized by a profile of seeded games
# (cmake/ProfileGuided.cmake).
#
# Hardened as every target (cmake/Hardening.cmake), but with the stack
# protector's classic form, which guards the functions that hold character
# buffers, where outside text lands. The strong form also guards every function
# with any array or a local whose address is taken: in the rules that is most of
# a turn's procedures, whose arrays are the six dice and the players' fixed
# tables, and its guards cost 1.5 to 2 % of the computer turns per second.
include(CheckIPOSupported)
check_ipo_supported(RESULT TUMBLEPIP_IPO_SUPPORTED LANGUAGES CXX)
set(TUMBLEPIP_RULES_LINK_OPTIMIZED OFF)
if(TUMBLEPIP_IPO_SUPPORTED AND NOT TUMBLEPIP_SANITIZE AND CMAKE_BUILD_TYPE STREQUAL "Release")
  set(TUMBLEPIP_RULES_LINK_OPTIMIZED ON)
endif()
# GCC's own tuning on top: wider inlining, and the profile.
set(TUMBLEPIP_RULES_GCC_TUNED OFF)
if(TUMBLEPIP_RULES_LINK_OPTIMIZED AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(TUMBLEPIP_RULES_GCC_TUNED ON)
endif()

function(tp_link_time_optimized target)
  if(TUMBLEPIP_RULES_LINK_OPTIMIZED)
    set_property(TARGET ${target} PROPERTY INTERPROCEDURAL_OPTIMIZATION ON)
    if(TUMBLEPIP_HARDENING)
      target_compile_options(${target} PRIVATE -fstack-protector)
    endif()
    if(TUMBLEPIP_RULES_GCC_TUNED)
      set(wide_inlining --param=max-inline-insns-single=2000 --param=max-inline-insns-auto=200
                        --param=large-function-growth=1000 --param=inline-unit-growth=200)
      target_compile_options(${target} PRIVATE ${wide_inlining})
      target_link_options(${target} INTERFACE ${wide_inlining})
      tp_profile_guided(${target})
    endif()
  endif()
endfunction()
