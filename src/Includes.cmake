# The order of the folders of src/ and the check that keeps every include of a library to it: a source
# reaches only the headers of its own folder and of the folders under it, and a line's sources only the lines
# it declares. Included by src/CMakeLists.txt; the check's test copies it, with lines/, into a small tree of
# made-up folders (tests/includes/).
#
# The check judges what the compiler reports it opened, not the text of the includes: each object's dependency
# file (the compiler writes one as it compiles, with -MD) lists every header the source reached, through any
# spelling (<shell/...>, "../shell/...", "#  include") and through other headers, and none that a comment
# names. A Makefiles build leaves it beside the object; Ninja reads it into its own log and deletes it, so
# under any generator but Makefiles the library compiles through KeepDependencies.sh, which keeps a copy. The
# check runs as the last step before a library is archived, so it runs when one of the library's objects was
# compiled anew, and on every build while it fails, since the archive is then never made; an unchanged library
# costs nothing.

# The layers from the top: an include only points down the list. The lines (lines/*) stand side by side, each
# reaching another only as it declares it (add_tolvern_line, lines/LineLibraries.cmake).
set(TOLVERN_LAYERS tools app gui lines documents jobfile order selection shell program platform)
set(INCLUDES_TOP ${CMAKE_CURRENT_LIST_DIR})
set(CHECK_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/CheckIncludes.cmake)
set(KEEP_DEPENDENCIES ${CMAKE_CURRENT_LIST_DIR}/KeepDependencies.sh)

# check_includes(TARGET [LINE NAME [DEPENDS LINE...]]): before the library TARGET is archived, fails naming
# each of its sources that reached a header its own folder may not include: one of a folder above it in
# TOLVERN_LAYERS or of none in it, for the line NAME one of a line other than NAME, shared and the DEPENDS, for
# a folder under the lines one of any line.
function(check_includes target)
  cmake_parse_arguments(PARSE_ARGV 1 CHECK "" "LINE" "DEPENDS")
  if(CHECK_LINE)
    set(comment "Checking the includes of the line ${CHECK_LINE}")
  else()
    set(comment "Checking the includes of ${target}")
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
      -DTOP=${INCLUDES_TOP} "-DLAYERS=${TOLVERN_LAYERS}" -DLINE=${CHECK_LINE} "-DDEPENDS=${CHECK_DEPENDS}"
      -P ${CHECK_INCLUDES}
    COMMENT ${comment} VERBATIM)
  # A change to the check checks again.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CHECK_INCLUDES})
endfunction()
