# orvessa_library(NAME DIR [DIR ...] [LIBS ...] [INCLUDE ...])
# A library built from every .cpp below the given folders. Each source folder has one
# purpose, so the folder is the list of its sources.
function(orvessa_library name)
  cmake_parse_arguments(ARG "" "" "LIBS;INCLUDE" ${ARGN})
  set(sources "")
  foreach(dir ${ARG_UNPARSED_ARGUMENTS})
    file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS "${dir}/*.cpp")
    list(APPEND sources ${dir_sources})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS} PRIVATE orvessa_warnings)
  if(ARG_INCLUDE)
    target_include_directories(${name} PUBLIC ${ARG_INCLUDE})
  endif()
endfunction()

# orvessa_test_suite(NAME DIR LIBS ...): one GoogleTest program from every .cpp below DIR.
function(orvessa_test_suite name dir)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} orvessa_test_support GTest::gtest GTest::gmock
    GTest::gtest_main orvessa_warnings)
  gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()
