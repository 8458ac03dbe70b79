# The unit lines as libraries of their own, and the check that a line's sources reach only the lines it
# declares and the layers under the lines reach none. Included by lines/CMakeLists.txt, which the check's
# test copies with it into a small tree of made-up lines (tests/lines/includes/).
#
# The check judges what the compiler reports it opened, not the text of the includes: each object's
# dependency file (the compiler writes one as it compiles, with -MD) lists every header the source reached,
# through any spelling (<lines/x/...>, "../x/...", "#  include") and through other headers, and none that a
# comment names. A Makefiles build leaves it beside the object; Ninja reads it into its own log and deletes
# it, so under any generator but Makefiles the library compiles through KeepDependencies.sh, which keeps a
# copy. The check runs as the last step before a library is archived, so it runs when one of the library's
# objects was compiled anew, and on every build while it fails, since the archive is then never made; an
# unchanged library costs nothing.
set(CHECK_LINE_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/CheckLineIncludes.cmake)
set(KEEP_DEPENDENCIES ${CMAKE_CURRENT_LIST_DIR}/KeepDependencies.sh)

# check_line_includes(TARGET LINES_FOLDER [LINE NAME [DEPENDS LINE...]]): before TARGET is archived, fails
# naming each of its sources that reached a header under LINES_FOLDER of a line other than NAME, shared and the
# DEPENDS; with no LINE, a header of any line.
function(check_line_includes target lines)
  cmake_parse_arguments(PARSE_ARGV 2 CHECK "" "LINE" "DEPENDS")
  if(CHECK_LINE)
    set(comment "Checking the includes of the line ${CHECK_LINE}")
  else()
    set(comment "Checking that ${target} includes no line")
  endif()
  if(NOT CMAKE_GENERATOR MATCHES "Makefiles")
    # Before the launcher the build was given (a compiler cache), which then runs the compile as it did.
    get_target_property(launcher ${target} CXX_COMPILER_LAUNCHER)
    if(NOT launcher)
      set(launcher "")
    endif()
    set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER sh ${KEEP_DEPENDENCIES} ${launcher})
  endif()
  # A Makefiles build compiles in the target's build folder, which the compiler names the headers relative to.
  add_custom_command(TARGET ${target} PRE_LINK
    COMMAND ${CMAKE_COMMAND} "-DOBJECTS=$<TARGET_OBJECTS:${target}>" -DCOMPILED_IN=${CMAKE_CURRENT_BINARY_DIR}
      -DLINES=${lines} -DLINE=${CHECK_LINE} "-DDEPENDS=${CHECK_DEPENDS}" -P ${CHECK_LINE_INCLUDES}
    COMMENT ${comment} VERBATIM)
  # A change to the check checks again.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CHECK_LINE_INCLUDES})
endfunction()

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
  check_line_includes(tolvern_line_${name} ${lines} LINE ${name} DEPENDS ${LINE_DEPENDS})
  set_property(GLOBAL APPEND PROPERTY TOLVERN_LINES tolvern_line_${name})
endfunction()
