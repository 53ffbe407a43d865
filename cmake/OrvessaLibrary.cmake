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

# Test sources belong to one program each: a suite or a fixture library takes its sources, and
# a later suite over a folder around them leaves them out. So a subfolder can be a suite of its
# own (declared before the suite of its parent folder), and fixtures that several suites share
# are compiled once.
function(orvessa_test_sources_untaken out dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  get_property(taken GLOBAL PROPERTY orvessa_taken_test_paths)
  foreach(path ${taken})
    foreach(source ${sources})
      cmake_path(IS_PREFIX path "${source}" NORMALIZE below_taken)
      if(below_taken)
        list(REMOVE_ITEM sources "${source}")
      endif()
    endforeach()
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# orvessa_test_fixtures(NAME SOURCE ... LIBS ...): fixtures that several suites link.
function(orvessa_test_fixtures name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS} orvessa_test_support PRIVATE orvessa_warnings)
  set_property(GLOBAL APPEND PROPERTY orvessa_taken_test_paths ${ARG_UNPARSED_ARGUMENTS})
endfunction()

# orvessa_test_suite(NAME DIR LIBS ... [LABEL label]): one GoogleTest program from every .cpp
# below DIR that no earlier suite took; a folder without tests of its own makes no program.
# A label goes on each of its tests for ctest, and the program joins the target
# <label>_suites, so that a build can make just the suites that carry one label.
function(orvessa_test_suite name dir)
  cmake_parse_arguments(ARG "" "LABEL" "LIBS" ${ARGN})
  orvessa_test_sources_untaken(sources ${dir})
  set_property(GLOBAL APPEND PROPERTY orvessa_taken_test_paths ${dir})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} orvessa_test_support GTest::gtest GTest::gmock
    GTest::gtest_main orvessa_warnings)
  set(test_properties TIMEOUT 120)
  if(ARG_LABEL)
    list(APPEND test_properties LABELS ${ARG_LABEL})
    if(NOT TARGET ${ARG_LABEL}_suites)
      add_custom_target(${ARG_LABEL}_suites)
    endif()
    add_dependencies(${ARG_LABEL}_suites ${name})
  endif()
  gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60 PROPERTIES ${test_properties})
endfunction()
