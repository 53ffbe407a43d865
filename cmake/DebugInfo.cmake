# Full debug information (the build type's -g) is for stepping through the code in a debugger.
# A tree that only runs the tests needs no more than line tables (-g1): the sanitizers' reports
# and the crash backtraces still name every function, file and line, and the objects and links
# get several times smaller and faster. tools/run-tests under CI asks for it; the option comes
# after the build type's flags, and the last -g level given is the one that counts.
option(ORVESSA_LINE_TABLES_ONLY "Debug information as line tables only (-g1)" OFF)
if(ORVESSA_LINE_TABLES_ONLY)
  add_compile_options(-g1)
endif()
