# Warnings for the project's own targets.
add_library(tumblepip_warnings INTERFACE)
target_compile_options(tumblepip_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough
  -Wformat=2)
