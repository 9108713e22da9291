# One interface target carries the warnings every target of the project builds with.
add_library(corbel_warnings INTERFACE)
target_compile_options(corbel_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
