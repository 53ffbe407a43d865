# Every test program links the whole system statically, so after a change the links are most of
# the build's wall time. They go through the fastest linker the machine has: mold, then lld,
# then the compiler's own default when neither is there (tools/setup-deps installs mold).
# ORVESSA_LINKER names one by hand (a name for -fuse-ld), or "default" for the compiler's own.
set(ORVESSA_LINKER "auto" CACHE STRING
  "Linker for -fuse-ld: auto (mold, then lld, then the compiler's default), default, or a name")
include(CheckLinkerFlag)
if(ORVESSA_LINKER STREQUAL "auto")
  set(linker_candidates mold lld)
elseif(ORVESSA_LINKER STREQUAL "default")
  set(linker_candidates "")
else()
  set(linker_candidates ${ORVESSA_LINKER})
endif()
set(linker_chosen "")
foreach(linker ${linker_candidates})
  # The result is cached per compiler and linker, so a second configure asks no more.
  check_linker_flag(CXX "-fuse-ld=${linker}" ORVESSA_LINKER_${linker}_LINKS)
  if(ORVESSA_LINKER_${linker}_LINKS)
    set(linker_chosen ${linker})
    break()
  endif()
endforeach()
if(linker_chosen)
  add_link_options(-fuse-ld=${linker_chosen})
  message(STATUS "Linker: ${linker_chosen}")
elseif(NOT ORVESSA_LINKER MATCHES "^(auto|default)$")
  message(FATAL_ERROR "ORVESSA_LINKER=${ORVESSA_LINKER}: the compiler cannot link with it")
else()
  message(STATUS "Linker: the compiler's default")
endif()
