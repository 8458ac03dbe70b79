# Run by the build of the line LINE (cmake -P): fails, naming the file and line, when a source in FOLDER
# includes a header of another line that is not among DEPENDS (comma-separated); every line may include
# lines/shared. Touches CHECKED when all its includes are declared.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" declared "${DEPENDS}")
list(APPEND declared ${LINE} shared)
file(GLOB sources ${FOLDER}/*.cpp ${FOLDER}/*.h)
foreach(source IN LISTS sources)
  file(READ ${source} text)
  string(REGEX MATCHALL "#include \"lines/[^/\"]+/" includes "${text}")
  foreach(include IN LISTS includes)
    string(REGEX REPLACE "^#include \"lines/([^/\"]+)/$" "\\1" other "${include}")
    if(NOT other IN_LIST declared)
      string(FIND "${text}" "${include}" at)
      string(SUBSTRING "${text}" 0 ${at} before)
      string(REGEX MATCHALL "\n" breaks "${before}")
      list(LENGTH breaks number)
      math(EXPR number "${number} + 1")
      message(FATAL_ERROR "${source}:${number}: the line ${LINE} includes a header of the line ${other}, "
        "which it does not declare: add_tolvern_line(${LINE} DEPENDS ${other}) in ${FOLDER}/CMakeLists.txt "
        "declares it.")
    endif()
  endforeach()
endforeach()
file(TOUCH ${CHECKED})
