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
function(tp_module_headers target scope folder)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "FILES")
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  if(arg_FILES)
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(header IN LISTS arg_FILES)
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder}/${header} ${root}/${folder}/${header} SYMBOLIC)
    endforeach()
  else()
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} ${root})
endfunction()
