# Every module's headers are included as "<folder>/<file>.h". Instead of one
# project root on every include path, each target gets an include root of its
# own under build/include/<target>/ that holds only its folder (or only the
# named headers of it). A file can then include the headers of exactly the
# targets it links: a missing link is a compile error, not a silent shortcut.
#
#   tp_module_headers(<target> PUBLIC|PRIVATE|INTERFACE <folder> [FILES <header>...])
#
# <folder> is relative to the project root ("game", "tools/lab"); with FILES
# only those headers of the folder are reachable.
#
# The roots are links, made at configure time. The profile-training build
# (cmake/ProfileGuided.cmake) uses the main build's roots instead of making
# its own, so that both builds see every header under the same name.
if(NOT TUMBLEPIP_HEADER_ROOTS)
  set(TUMBLEPIP_HEADER_ROOTS ${PROJECT_BINARY_DIR}/include)
endif()

# A link that is already right is left alone: another build may be reading it.
function(tp_link_to path link)
  if(IS_SYMLINK ${link})
    file(READ_SYMLINK ${link} current)
    if(current STREQUAL path)
      return()
    endif()
  endif()
  file(CREATE_LINK ${path} ${link} SYMBOLIC)
endfunction()

function(tp_module_headers target scope folder)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "FILES")
  set(root ${TUMBLEPIP_HEADER_ROOTS}/${target})
  if(arg_FILES)
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(header IN LISTS arg_FILES)
      tp_link_to(${PROJECT_SOURCE_DIR}/${folder}/${header} ${root}/${folder}/${header})
    endforeach()
  else()
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    tp_link_to(${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder})
  endif()
  target_include_directories(${target} ${scope} ${root})
endfunction()
