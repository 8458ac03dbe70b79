# The order of the folders of src/ and the check that keeps every include of a library and of a program to it:
# a source reaches only the headers of its own folder and of the folders under it, and a line's sources only
# the lines it declares. Included by src/CMakeLists.txt, whose folder is the tree it checks; the check's test
# includes it into a small tree of made-up folders (tests/includes/).
#
# The check judges what the compiler reports it opened, not the text of the includes: each object's dependency
# file (the compiler writes one as it compiles, with -MD) lists every header the source reached, through any
# spelling (<shell/...>, "../shell/...", "#  include") and through other headers, and none that a comment
# names. A Makefiles build leaves it beside the object; Ninja reads it into its own log and deletes it, so
# under any generator but Makefiles a checked target compiles through KeepDependencies.sh, which keeps a copy.
# The check runs as the last step before a library is archived or a program linked, so it runs when one of the
# target's objects was compiled anew, and on every build while it fails, since the target is then never made;
# an unchanged target costs nothing.

# The layers from the top: an include only points down the list. The lines (lines/*) stand side by side, each
# reaching another only as it declares it (add_tolvern_line, lines/LineLibraries.cmake).
set(TOLVERN_LAYERS tools app gui lines documents jobfile order selection shell program platform)
set(INCLUDES_TOP ${CMAKE_CURRENT_SOURCE_DIR})
set(INCLUDES_ORDER ${CMAKE_CURRENT_LIST_FILE})
set(CHECK_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/CheckIncludes.cmake)
set(KEEP_DEPENDENCIES ${CMAKE_CURRENT_LIST_DIR}/KeepDependencies.sh)

# check_includes(TARGET [LINE NAME [DEPENDS LINE...]]): before the library TARGET is archived or the program
# TARGET linked, fails naming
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
      -DTOP=${INCLUDES_TOP} -DORDER_FILE=${INCLUDES_ORDER} "-DLAYERS=${TOLVERN_LAYERS}" -DLINE=${CHECK_LINE} "-DDEPENDS=${CHECK_DEPENDS}"
      -P ${CHECK_INCLUDES}
    COMMENT ${comment} VERBATIM)
  # A change to the check checks again.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CHECK_INCLUDES})
  set_property(TARGET ${target} PROPERTY TOLVERN_INCLUDES_CHECKED ON)
endfunction()

# Fails the configure naming each program or library of the current folder that compiles sources and has no
# check_includes, whose includes no one would read.
function(refuse_unchecked_targets)
  get_property(targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
  set(unchecked "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(checked ${target} TOLVERN_INCLUDES_CHECKED)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$" AND NOT checked)
      list(APPEND unchecked ${target})
    endif()
  endforeach()
  if(unchecked)
    list(JOIN unchecked ", " unchecked)
    message(FATAL_ERROR "${unchecked}: no check of the includes (check_includes, ${INCLUDES_ORDER}), so an "
      "include up the layers' order would build there.")
  endif()
endfunction()
