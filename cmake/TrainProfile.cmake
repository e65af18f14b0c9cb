# Builds the counting tumblepip-sim under TRAINING_DIR, plays the training
# games with it, and copies the profile to PROFILE_DIR, touching STAMP, only
# when it differs from the one there: the rules recompile only for a new profile.
#   cmake -DSOURCE_DIR=... -DTRAINING_DIR=... -DPROFILE_DIR=... -DSTAMP=...
#         -DGENERATOR=... -DCXX_COMPILER=... -DC_COMPILER=... -DHEADER_ROOTS=... -DWIN_TABLES=...
#         [-DLAUNCHER=...]
#         -P TrainProfile.cmake
set(raw ${TRAINING_DIR}/profile)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(failed)
    message(FATAL_ERROR "Profiling the rules failed: ${ARGN}\n${out}")
  endif()
endfunction()

# Configured once; again when made before the tables were shared.
set(configured FALSE)
if(EXISTS ${TRAINING_DIR}/CMakeCache.txt)
  file(STRINGS ${TRAINING_DIR}/CMakeCache.txt tablesFrom REGEX "^TUMBLEPIP_WIN_TABLES_FROM:.*=.+")
  if(tablesFrom)
    set(configured TRUE)
  endif()
endif()
if(NOT configured)
  run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${TRAINING_DIR} -G ${GENERATOR} -DCMAKE_BUILD_TYPE=Release
      -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_C_COMPILER=${C_COMPILER}
      -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER} -DTUMBLEPIP_PGO_GENERATE=${raw}
      -DTUMBLEPIP_TESTS=OFF -DTUMBLEPIP_BENCH=OFF -DTUMBLEPIP_HEADER_ROOTS=${HEADER_ROOTS}
      -DTUMBLEPIP_WIN_TABLES_FROM=${WIN_TABLES})
endif()
run(${CMAKE_COMMAND} --build ${TRAINING_DIR} --target tumblepip-sim)

# The same program plays the same seeded games to the same counts.
set(sim ${TRAINING_DIR}/bin/tumblepip-sim)
file(SHA256 ${sim} simHash)
if(EXISTS ${STAMP} AND EXISTS ${TRAINING_DIR}/trained-from)
  file(READ ${TRAINING_DIR}/trained-from trainedFrom)
  if(trainedFrom STREQUAL simHash)
    return()
  endif()
endif()

file(REMOVE_RECURSE ${raw})
# Two Normal players; all eight styles to 10000; Expert and Simple with the
# dice unsorted. On one thread each.
run(${sim} --players Normal,Normal --games 3000 --seed 11 --jobs 1)
run(${sim} --players Normal,Cautious,Fearless,Simple,Random,Genius,Moron,Expert --games 600 --target 10000
    --seed 12 --jobs 1)
run(${sim} --players Expert,Simple --games 1000 --seed 13 --sort off --jobs 1)

file(GLOB newFiles RELATIVE ${raw} ${raw}/*.gcda)
list(SORT newFiles)
set(newProfile "")
foreach(f IN LISTS newFiles)
  file(SHA256 ${raw}/${f} h)
  string(APPEND newProfile "${f} ${h}\n")
endforeach()
set(oldProfile "")
if(EXISTS ${PROFILE_DIR}/profile.list)
  file(READ ${PROFILE_DIR}/profile.list oldProfile)
endif()
if(NOT newProfile STREQUAL oldProfile OR NOT EXISTS ${STAMP})
  file(REMOVE_RECURSE ${PROFILE_DIR})
  file(MAKE_DIRECTORY ${PROFILE_DIR})
  foreach(f IN LISTS newFiles)
    file(COPY_FILE ${raw}/${f} ${PROFILE_DIR}/${f})
  endforeach()
  file(WRITE ${PROFILE_DIR}/profile.list "${newProfile}")
  file(TOUCH ${STAMP})
endif()
file(WRITE ${TRAINING_DIR}/trained-from "${simHash}")
