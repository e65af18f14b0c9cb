# The rules, the computer players and the lab are many small procedures that
# call each other across files; a turn runs through dozens of them. Optimizing
# them together at link time inlines those calls (about 1.45x more computer
# turns per second). Release builds only: sanitized and debug builds keep their
# plain objects.
include(CheckIPOSupported)
check_ipo_supported(RESULT TUMBLEPIP_IPO_SUPPORTED LANGUAGES CXX)

function(tp_link_time_optimized target)
  if(TUMBLEPIP_IPO_SUPPORTED AND NOT TUMBLEPIP_SANITIZE AND CMAKE_BUILD_TYPE STREQUAL "Release")
    set_property(TARGET ${target} PROPERTY INTERPROCEDURAL_OPTIMIZATION ON)
  endif()
endfunction()
