# Writes the sample update's version file (run with cmake -P at build time):
#   -DROOT=<served folder> -DVERSION=<number> -DARCHIVES=<paths> -DFILES=<paths>
# The first line is the version; then one line per file: its kind ("unpack" for an archive of
# scripts to unpack, "file" for a file kept as it is), its path below ROOT, its length and MD5.
set(text "${VERSION}\n")
foreach(kind unpack file)
  if(kind STREQUAL "unpack")
    set(paths ${ARCHIVES})
  else()
    set(paths ${FILES})
  endif()
  foreach(path IN LISTS paths)
    file(SIZE "${ROOT}/${path}" length)
    file(MD5 "${ROOT}/${path}" sum)
    string(APPEND text "${kind} ${path} ${length} ${sum}\n")
  endforeach()
endforeach()
file(WRITE "${ROOT}/version.txt" "${text}")
