# Compiles go through ccache when the machine has it (tools/setup-deps installs it) and no
# launcher was chosen: a rebuild of unchanged sources, in this tree or a fresh clone of the same
# commit, then costs a cache look-up per source. ORVESSA_CCACHE=OFF builds without it.
if(NOT CMAKE_CXX_COMPILER_LAUNCHER AND NOT CMAKE_C_COMPILER_LAUNCHER)
  find_program(ORVESSA_CCACHE ccache)
  if(ORVESSA_CCACHE)
    set(CMAKE_C_COMPILER_LAUNCHER ${ORVESSA_CCACHE})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${ORVESSA_CCACHE})
    message(STATUS "Compiler cache: ${ORVESSA_CCACHE}")
  endif()
endif()
