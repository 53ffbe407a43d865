# Every target of the project builds with the same strict warnings; the build must stay clean.
add_library(orvessa_warnings INTERFACE)
target_compile_options(orvessa_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow=local
  -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
