# Builds tree/ over the check's own CMake files, the build's modules in MODULES (Includes.cmake) and the lines'
# files of SOURCE (lines/), in WORK with GENERATOR and the COMPILER of the build that runs it, once with each
# include of the cases below put at the head of a file: an include of a folder above its own in the layers'
# order, of a folder out of it, or of a line not declared, in a library or in a program's main, must fail the
# build naming where it includes what (and the next build again, since the target is never made); every other
# include must build, and the tree as it was builds at the end. The compiler alone names a
# header as the include spells it (lines/y/../z/Z.h); a compiler cache may name it relative to the build
# folder, so with a LAUNCHER the tree is built through it too.
cmake_minimum_required(VERSION 3.25)
set(tree ${WORK}/tree)
file(REMOVE_RECURSE ${WORK})
file(COPY ${CMAKE_CURRENT_LIST_DIR}/tree/ DESTINATION ${tree})
file(COPY ${SOURCE}/lines/CMakeLists.txt ${SOURCE}/lines/LineLibraries.cmake DESTINATION ${tree}/lines)
# The layers' order of src/. Each folder but lines/ holds a header and a source named for it: shell/shell.h
# declares shell(), which shell/shell.cpp defines; each folder above the lines holds a program's main too,
# app/app_main.cpp calling app().
include(${MODULES}/Includes.cmake)
list(JOIN TOLVERN_LAYERS ", " order)
list(FIND TOLVERN_LAYERS lines linesAt)
foreach(layer IN LISTS TOLVERN_LAYERS)
  if(NOT layer STREQUAL "lines")
    file(WRITE ${tree}/${layer}/${layer}.h "#pragma once\n\nint ${layer}();\n")
    file(WRITE ${tree}/${layer}/${layer}.cpp "#include \"${layer}.h\"\n\nint ${layer}() {\n    return 1;\n}\n")
  endif()
  list(FIND TOLVERN_LAYERS ${layer} at)
  if(at LESS linesAt)
    file(WRITE ${tree}/${layer}/${layer}_main.cpp "#include \"${layer}.h\"\n\nint main() {\n    return ${layer}();\n}\n")
  endif()
endforeach()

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
      -DCMAKE_CXX_COMPILER=${COMPILER} -DCMAKE_CXX_COMPILER_LAUNCHER=${launcher} -DCMAKE_MODULE_PATH=${MODULES}
    OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "The tree of made-up folders does not configure:\n${out}")
  endif()
endforeach()

# Builds the tree as it stands in each build folder: a fault unless it fails with each message given, or
# builds when none is.
function(build case)
  foreach(build IN LISTS builds)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/${build} OUTPUT_VARIABLE out ERROR_VARIABLE out
      RESULT_VARIABLE rc)
    if(ARGC EQUAL 1)
      if(NOT rc EQUAL 0)
        set_property(GLOBAL APPEND PROPERTY faults "${case} does not build (${build}):\n${out}")
      endif()
      continue()
    endif()
    foreach(expected IN LISTS ARGN)
      string(FIND "${out}" " ${tree}/${expected}\n" at)
      if(rc EQUAL 0 OR at EQUAL -1)
        set_property(GLOBAL APPEND PROPERTY faults
          "${case} is not refused (${build}) with \"${tree}/${expected}\":\n${out}")
        break()
      endif()
    endforeach()
  endforeach()
endfunction()

# Puts text at the head of file, until restore() puts every file back as it was.
function(head file text)
  get_property(edited GLOBAL PROPERTY edited)
  file(READ ${tree}/${file} now)
  if(NOT file IN_LIST edited)
    set_property(GLOBAL APPEND PROPERTY edited ${file})
    set_property(GLOBAL PROPERTY "original ${file}" "${now}")
  endif()
  file(WRITE ${tree}/${file} "${text}\n${now}")
endfunction()

function(restore)
  get_property(edited GLOBAL PROPERTY edited)
  foreach(file IN LISTS edited)
    get_property(original GLOBAL PROPERTY "original ${file}")
    file(WRITE ${tree}/${file} "${original}")
  endforeach()
  set_property(GLOBAL PROPERTY edited "")
endfunction()

# Puts include at the head of file and builds, expecting each message given (none: that it builds).
function(build_with file include)
  head(${file} "${include}")
  build("'${include}' in ${file}" ${ARGN})
  restore()
endfunction()

# The lines: y includes z, which it does not declare, however the include is spelled, and lines/shared or a
# layer under the lines includes a line.
string(CONCAT y_reaches_z "the line y includes lines/z/Z.h, a header of the line z, which it does not declare: "
  "add_tolvern_line(y DEPENDS x z) in ${tree}/lines/y/CMakeLists.txt declares it.")
string(CONCAT shared_reaches_x "lines/shared includes lines/x/X.h, a header of the line x: what the lines do "
  "alike may include no line.")
string(CONCAT layer_reaches_x "the layer documents includes lines/x/X.h, a header of the line x: the layers "
  "under the lines may not include a line.")
head(lines/y/Y.cpp "#include <lines/z/Z.h>")
build("'#include <lines/z/Z.h>' in lines/y/Y.cpp" "lines/y/Y.cpp:1: ${y_reaches_z}")
build("'#include <lines/z/Z.h>' in lines/y/Y.cpp built again" "lines/y/Y.cpp:1: ${y_reaches_z}")
restore()
build_with(lines/y/Y.cpp "#include \"../z/Z.h\"" "lines/y/Y.cpp:1: ${y_reaches_z}")
build_with(lines/y/Y.cpp "#  include \"lines/z/Z.h\"" "lines/y/Y.cpp:1: ${y_reaches_z}")
build_with(lines/y/Y.cpp "#include \"lines/x/../z/Z.h\"" "lines/y/Y.cpp:1: ${y_reaches_z}")
build_with(lines/y/Y.h "#include \"lines/z/Z.h\"" "lines/y/Y.h:1: ${y_reaches_z}")
build_with(lines/shared/Shared.cpp "#include \"lines/x/X.h\"" "lines/shared/Shared.cpp:1: ${shared_reaches_x}")
build_with(documents/documents.cpp "#include <lines/x/X.h>" "documents/documents.cpp:1: ${layer_reaches_x}")
build_with(lines/y/Y.cpp "// #include \"lines/z/Z.h\"")
build_with(lines/y/Y.cpp "/* #include <lines/z/Z.h>\n#include \"../z/Z.h\" */")
build_with(lines/y/Y.cpp "#include \"../x/X.h\"")

# The sources of layer in the tree, its library's and, above the lines, its program's main, and its header (one
# of the line x for lines/, whose source is the line y's).
function(files_of layer sources_out header_out)
  if(layer STREQUAL "lines")
    set(${sources_out} lines/y/Y.cpp PARENT_SCOPE)
    set(${header_out} lines/x/X.h PARENT_SCOPE)
    return()
  endif()
  set(sources ${layer}/${layer}.cpp)
  list(FIND TOLVERN_LAYERS ${layer} at)
  if(at LESS linesAt)
    list(APPEND sources ${layer}/${layer}_main.cpp)
  endif()
  set(${sources_out} ${sources} PARENT_SCOPE)
  set(${header_out} ${layer}/${layer}.h PARENT_SCOPE)
endfunction()

# What the check says of source, of layer, including, at its line number, the header of above.
function(upward source layer above number out)
  files_of(${above} unused header)
  if(layer STREQUAL "lines")
    set(who "the line y")
  else()
    set(who "the layer ${layer}")
  endif()
  if(above STREQUAL "lines")
    string(CONCAT message "${source}:${number}: ${who} includes ${header}, a header of the line x: the layers "
      "under the lines may not include a line.")
  else()
    string(CONCAT message "${source}:${number}: ${who} includes ${header}, a header of ${above}/, which lies "
      "above ${layer}/ in the layers' order (${order}): an include only points down it.")
  endif()
  set(${out} "${message}" PARENT_SCOPE)
endfunction()

# The layers' order: each source of each folder, a program's main as a library's source, includes the header of
# every folder above it, all refused in one build, the folders under the lines one library judged source by
# source.
foreach(layer IN LISTS TOLVERN_LAYERS)
  files_of(${layer} sources unused)
  foreach(source IN LISTS sources)
    set(includes "")
    set(messages "")
    set(number 0)
    foreach(above IN LISTS TOLVERN_LAYERS)
      if(above STREQUAL layer)
        break()
      endif()
      math(EXPR number "${number} + 1")
      files_of(${above} unused header)
      string(APPEND includes "#include \"${header}\"\n")
      upward(${source} ${layer} ${above} ${number} message)
      list(APPEND messages "${message}")
    endforeach()
    if(number GREATER 0)
      build_with(${source} "${includes}" ${messages})
    endif()
  endforeach()
endforeach()

# ... and of every folder under it, all in one build, which builds.
set(under ${TOLVERN_LAYERS})
foreach(layer IN LISTS TOLVERN_LAYERS)
  list(REMOVE_AT under 0)
  files_of(${layer} sources unused)
  set(includes "")
  foreach(below IN LISTS under)
    files_of(${below} unused header)
    string(APPEND includes "#include \"${header}\"\n")
  endforeach()
  foreach(source IN LISTS sources)
    head(${source} "${includes}")
  endforeach()
endforeach()
build("Each folder's sources including the header of every folder under it")
restore()

# An upward include however it is spelled, through a macro, and through a header, in a library or a program's
# main; one in a comment is none.
upward(platform/platform.cpp platform shell 1 platform_reaches_shell)
upward(platform/platform.cpp platform shell 2 platform_reaches_shell_through_macro)
upward(program/program.h program shell 1 program_reaches_shell)
upward(program/program.h program shell 2 program_reaches_shell_through_macro)
upward(app/app_main.cpp app tools 2 main_reaches_tools_through_macro)
build_with(platform/platform.cpp "#include <shell/shell.h>" "${platform_reaches_shell}")
build_with(platform/platform.cpp "#include \"../shell/shell.h\"" "${platform_reaches_shell}")
build_with(platform/platform.cpp "#  include \"program/../shell/shell.h\"" "${platform_reaches_shell}")
build_with(platform/platform.cpp "#define SHELL \"shell/shell.h\"\n#include SHELL"
  "${platform_reaches_shell_through_macro}")
build_with(program/program.h "#include \"shell/shell.h\"" "${program_reaches_shell}")
build_with(program/program.h "#define SHELL <shell/shell.h>\n#  include SHELL" "${program_reaches_shell_through_macro}")
build_with(app/app_main.cpp "#define TOOLS \"tools/tools.h\"\n#include TOOLS" "${main_reaches_tools_through_macro}")
build_with(platform/platform.cpp "// #include \"shell/shell.h\"")
build_with(app/app_main.cpp "// #include \"tools/tools.h\"")

# A header of a folder the order does not place, in a library and in a program of the top folder, which no
# folder lies above.
file(WRITE ${tree}/extra/extra.h "#pragma once\n")
foreach(source documents/documents.cpp tools/tools_main.cpp)
  string(REGEX MATCH "^[^/]+" layer "${source}")
  string(CONCAT extra "${source}:1: the layer ${layer} includes extra/extra.h, which lies in no folder of the "
    "layers' order (${order}): TOLVERN_LAYERS in ${MODULES}/Includes.cmake places each folder.")
  build_with(${source} "#include \"extra/extra.h\"" "${extra}")
endforeach()
file(REMOVE_RECURSE ${tree}/extra)

build("The tree as it was")

get_property(faults GLOBAL PROPERTY faults)
if(faults)
  list(JOIN faults "\n\n" faults)
  message(FATAL_ERROR "${faults}")
endif()
