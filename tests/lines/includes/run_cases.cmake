# Builds tree/ over the lines' own CMake files from SOURCE/lines, in WORK with GENERATOR and the COMPILER of
# the build that runs it, once with each include of the table below put at the head of a file: an include that
# reaches a line not declared must fail the build with its message (and the next build again, since the
# library is never made); every other include must build, and the tree as it was builds at the end. The
# compiler alone names a header as the include spells it (lines/y/../z/Z.h); a compiler cache may name it
# relative to the build folder, so with a LAUNCHER the tree is built through it too.
cmake_minimum_required(VERSION 3.25)
set(tree ${WORK}/tree)
file(REMOVE_RECURSE ${WORK})
file(COPY ${CMAKE_CURRENT_LIST_DIR}/tree/ DESTINATION ${tree})
file(COPY ${SOURCE}/lines/CMakeLists.txt ${SOURCE}/lines/LineLibraries.cmake ${SOURCE}/lines/CheckLineIncludes.cmake
  ${SOURCE}/lines/KeepDependencies.sh DESTINATION ${tree}/lines)
set(builds compiler)
if(LAUNCHER)
  list(APPEND builds launcher)
endif()
foreach(build IN LISTS builds)
  set(launcher "")
  if(build STREQUAL "launcher")
    set(launcher ${LAUNCHER})
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${tree} -B ${WORK}/${build} -G ${GENERATOR}
      -DCMAKE_CXX_COMPILER=${COMPILER} -DCMAKE_CXX_COMPILER_LAUNCHER=${launcher}
    OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "The tree of made-up lines does not configure:\n${out}")
  endif()
endforeach()

# Builds the tree as it stands in each build folder: a fault unless it fails with the message expected, or
# builds when that is "".
function(build case expected)
  foreach(build IN LISTS builds)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/${build} OUTPUT_VARIABLE out ERROR_VARIABLE out
      RESULT_VARIABLE rc)
    if(expected STREQUAL "")
      if(NOT rc EQUAL 0)
        set_property(GLOBAL APPEND PROPERTY faults "${case} does not build (${build}):\n${out}")
      endif()
    else()
      string(FIND "${out}" " ${tree}/${expected}\n" at)
      if(rc EQUAL 0 OR at EQUAL -1)
        set_property(GLOBAL APPEND PROPERTY faults
          "${case} is not refused (${build}) with \"${tree}/${expected}\":\n${out}")
      endif()
    endif()
  endforeach()
endfunction()

# Puts include at the head of file, builds (once more with AGAIN) and puts the file back.
function(build_with file include expected)
  set(case "'${include}' in ${file}")
  file(READ ${tree}/${file} original)
  file(WRITE ${tree}/${file} "${include}\n${original}")
  build("${case}" "${expected}")
  if(ARGV3 STREQUAL "AGAIN")
    build("${case} built again" "${expected}")
  endif()
  file(WRITE ${tree}/${file} "${original}")
endfunction()

string(CONCAT y_reaches_z "the line y includes lines/z/Z.h, a header of the line z, which it does not declare: "
  "add_tolvern_line(y DEPENDS x z) in ${tree}/lines/y/CMakeLists.txt declares it.")
string(CONCAT shared_reaches_x "lines/shared includes lines/x/X.h, a header of the line x: what the lines do "
  "alike may include no line.")
string(CONCAT layer_reaches_x "the layer documents includes lines/x/X.h, a header of the line x: the layers "
  "under the lines may not include a line.")
build_with(lines/y/Y.cpp "#include <lines/z/Z.h>" "lines/y/Y.cpp:1: ${y_reaches_z}" AGAIN)
build_with(lines/y/Y.cpp "#include \"../z/Z.h\"" "lines/y/Y.cpp:1: ${y_reaches_z}")
build_with(lines/y/Y.cpp "#  include \"lines/z/Z.h\"" "lines/y/Y.cpp:1: ${y_reaches_z}")
build_with(lines/y/Y.cpp "#include \"lines/x/../z/Z.h\"" "lines/y/Y.cpp:1: ${y_reaches_z}")
build_with(lines/y/Y.h "#include \"lines/z/Z.h\"" "lines/y/Y.h:1: ${y_reaches_z}")
build_with(lines/shared/Shared.cpp "#include \"lines/x/X.h\"" "lines/shared/Shared.cpp:1: ${shared_reaches_x}")
build_with(documents/Layer.cpp "#include <lines/x/X.h>" "documents/Layer.cpp:1: ${layer_reaches_x}")
build_with(lines/y/Y.cpp "// #include \"lines/z/Z.h\"" "")
build_with(lines/y/Y.cpp "/* #include <lines/z/Z.h>\n#include \"../z/Z.h\" */" "")
build_with(lines/y/Y.cpp "#include \"../x/X.h\"" "")
build("The tree as it was" "")

get_property(faults GLOBAL PROPERTY faults)
if(faults)
  list(JOIN faults "\n\n" faults)
  message(FATAL_ERROR "${faults}")
endif()
