# The unit lines as libraries of their own, each checked to reach only the lines it declares (check_includes,
# cmake/Includes.cmake). Included by lines/CMakeLists.txt, which the check's test copies with it into a small
# tree of made-up folders (tests/includes/).

# add_tolvern_line(NAME [DEPENDS LINE...]), in a line's folder: the folder's sources as the library
# tolvern_line_NAME over the layers and lines/shared, linking each line it DEPENDS on. A line's sources reach
# only the headers of its own folder, of lines/shared and of the lines it declares (lines/shared declares
# none): the build fails naming the source, the header it reached and the declaration that allows it.
function(add_tolvern_line name)
  cmake_parse_arguments(PARSE_ARGV 1 LINE "" "" "DEPENDS")
  set(folder ${CMAKE_CURRENT_LIST_DIR})
  cmake_path(GET folder PARENT_PATH lines)
  foreach(other IN LISTS LINE_DEPENDS)
    if(NOT EXISTS ${lines}/${other}/CMakeLists.txt)
      message(FATAL_ERROR "The line ${name} depends on ${other}, which is no folder of src/lines with a CMakeLists.txt.")
    endif()
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  add_library(tolvern_line_${name} STATIC ${sources})
  target_link_libraries(tolvern_line_${name} PUBLIC tolvern_layers)
  if(NOT name STREQUAL "shared")
    target_link_libraries(tolvern_line_${name} PUBLIC tolvern_line_shared)
  endif()
  foreach(other IN LISTS LINE_DEPENDS)
    target_link_libraries(tolvern_line_${name} PUBLIC tolvern_line_${other})
  endforeach()
  check_includes(tolvern_line_${name} LINE ${name} DEPENDS ${LINE_DEPENDS})
  set_property(GLOBAL APPEND PROPERTY TOLVERN_LINES tolvern_line_${name})
endfunction()
