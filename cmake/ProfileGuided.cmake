# Profile-guided optimization of the rules. The rules, the computer players,
# the solver and the lab are compiled twice: first with counters, into a
# tumblepip-sim of their own under pgo-training/, which plays a fixed set of
# seeded all-computer games; then for real, laid out and inlined by what those
# games did (about 10 % more computer turns per second). The training repeats
# only when its program changed, and the rules recompile only when the
# profile it wrote differs. Release builds with GCC only, like the link-time
# optimization it goes with; -DTUMBLEPIP_PGO=OFF builds without it.
#
# The training games need the chance-to-win tables; the training build
# compiles the main build's instead of solving them again.
#
# The two compilations must agree on every file's name: profile files are
# named by the object's path inside each build folder (-fprofile-prefix-path),
# and both builds include the headers through the main build's include roots.
option(TUMBLEPIP_PGO "Optimize the rules by a profile of seeded computer games (Release, GCC)" ON)
# Set only inside the training build.
set(TUMBLEPIP_PGO_GENERATE "" CACHE PATH "Internal: the folder the training build writes its profile to")
mark_as_advanced(TUMBLEPIP_PGO_GENERATE)

set(TUMBLEPIP_PGO_PROFILE_DIR ${CMAKE_BINARY_DIR}/pgo-profile)
set(TUMBLEPIP_PGO_STAMP ${TUMBLEPIP_PGO_PROFILE_DIR}/profile.stamp)

if(TUMBLEPIP_PGO_GENERATE)
  set(TUMBLEPIP_PGO_MODE generate)
elseif(TUMBLEPIP_PGO AND TUMBLEPIP_RULES_GCC_TUNED)
  set(TUMBLEPIP_PGO_MODE use)
  add_custom_target(tp_rules_profile
    COMMAND ${CMAKE_COMMAND}
            -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
            -DTRAINING_DIR=${CMAKE_BINARY_DIR}/pgo-training
            -DPROFILE_DIR=${TUMBLEPIP_PGO_PROFILE_DIR}
            -DSTAMP=${TUMBLEPIP_PGO_STAMP}
            -DGENERATOR=${CMAKE_GENERATOR}
            -DCXX_COMPILER=${CMAKE_CXX_COMPILER}
            -DC_COMPILER=${CMAKE_C_COMPILER}
            -DLAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}
            -DHEADER_ROOTS=${TUMBLEPIP_HEADER_ROOTS}
            -DWIN_TABLES=${CMAKE_BINARY_DIR}/game/win_chance/win_tables_data.cpp
            -P ${CMAKE_SOURCE_DIR}/cmake/TrainProfile.cmake
    BYPRODUCTS ${TUMBLEPIP_PGO_STAMP}
    COMMENT "Bringing the rules' profile up to date (seeded computer games)"
    VERBATIM)
else()
  set(TUMBLEPIP_PGO_MODE off)
endif()

# Called by tp_link_time_optimized for each rule target.
function(tp_profile_guided target)
  if(TUMBLEPIP_PGO_MODE STREQUAL "generate")
    set(flags -fprofile-generate=${TUMBLEPIP_PGO_GENERATE} -fprofile-update=prefer-atomic
              -fprofile-prefix-path=${CMAKE_BINARY_DIR})
    target_compile_options(${target} PRIVATE ${flags})
    target_link_options(${target} INTERFACE ${flags})
  elseif(TUMBLEPIP_PGO_MODE STREQUAL "use")
    # Code the games never reached stays optimized as usual (partial training).
    target_compile_options(${target} PRIVATE -fprofile-use=${TUMBLEPIP_PGO_PROFILE_DIR}
                           -fprofile-prefix-path=${CMAKE_BINARY_DIR} -fprofile-partial-training
                           -Wno-missing-profile)
    add_dependencies(${target} tp_rules_profile)
    get_target_property(sources ${target} SOURCES)
    set_property(SOURCE ${sources} APPEND PROPERTY OBJECT_DEPENDS ${TUMBLEPIP_PGO_STAMP})
  endif()
endfunction()
