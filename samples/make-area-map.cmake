# Writes the sample map's control-area byte map: one byte per area cell, 400 × 400 cells (40 × 40
# tiles of 10 × 10 cells), row after row. The map is cut into four quarters, areas 1 to 4:
# 1 and 2 along the first 200 rows (west, east), 3 and 4 along the rest.
#   cmake -DOUTPUT=<file> -P make-area-map.cmake
if(NOT OUTPUT)
  message(FATAL_ERROR "make-area-map.cmake needs -DOUTPUT=<file>")
endif()
set(cells_per_row 400)
math(EXPR half "${cells_per_row} / 2")
foreach(area 1 2 3 4)
  string(ASCII ${area} byte)
  string(REPEAT "${byte}" ${half} run_${area})
endforeach()
set(north "${run_1}${run_2}")
set(south "${run_3}${run_4}")
string(REPEAT "${north}" ${half} north_rows)
string(REPEAT "${south}" ${half} south_rows)
get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
file(WRITE "${OUTPUT}" "${north_rows}${south_rows}")
