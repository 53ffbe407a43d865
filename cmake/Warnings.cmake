# Every target of the project builds with the same strict warnings; the build must stay clean.
# -Wshadow=local is GCC's spelling; clang has no such option and refuses it under -Werror
# (the fuzz preset builds with clang).
add_library(orvessa_warnings INTERFACE)
target_compile_options(orvessa_warnings INTERFACE -Wall -Wextra -Wpedantic
  $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
  -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
