# Run before a library is archived or a program linked (cmake -P, from check_includes in Includes.cmake):
# reads the dependency file of the compile of each of OBJECTS and fails naming each header under TOP that a
# source reached and its folder may not include. LAYERS is the order of the folders of TOP from the top: a
# source reaches no header of a folder above its own, nor of a folder out of the order. A source of the line
# LINE reaches the headers of no other line but lines/shared and the lines of DEPENDS (lines/shared, of no
# other line), and a source of a folder under the lines no line's. Each fault is named from the file and line
# that include the header, in the source or in a header it reached: one that names it by its file name, else
# one that includes through a macro.
cmake_minimum_required(VERSION 3.25)
set(lines ${TOP}/lines)
set(declared ${LINE} shared ${DEPENDS})
list(FIND LAYERS lines linesAt)
list(JOIN LAYERS ", " order)
string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" topPattern "${TOP}")

# The line of text at which match begins.
function(line_of text match out)
  string(FIND "${text}" "${match}" at)
  string(SUBSTRING "${text}" 0 ${at} before)
  string(REGEX MATCHALL "\n" breaks "${before}")
  list(LENGTH breaks number)
  if(match MATCHES "^\n")
    math(EXPR number "${number} + 1")
  endif()
  math(EXPR number "${number} + 1")
  set(${out} ${number} PARENT_SCOPE)
endfunction()

# The file and line that include header among the files of the tree in files: the first directive that names
# its file name, else the first written through a macro (#include NAME) in a file reached before it, which the
# compiler resolved to it; source when neither is found.
function(find_include header source files out)
  cmake_path(GET header FILENAME name)
  string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" name "${name}")
  set(before "")
  foreach(file IN LISTS files)
    if(file STREQUAL header)
      break()
    endif()
    list(APPEND before "${file}")
  endforeach()
  foreach(pass named macro)
    foreach(file IN LISTS files)
      cmake_path(IS_PREFIX TOP "${file}" inTree)
      if(NOT inTree OR (pass STREQUAL "macro" AND NOT file IN_LIST before))
        continue()
      endif()
      file(READ "${file}" text)
      if(pass STREQUAL "named")
        string(REGEX MATCH "(^|\n)[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"\n]*/)?${name}[>\"]" directive "${text}")
      else()
        string(REGEX MATCH "(^|\n)[ \t]*#[ \t]*include[ \t]+[A-Za-z_]" directive "${text}")
      endif()
      if(directive)
        line_of("${text}" "${directive}" number)
        set(${out} "${file}:${number}" PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endforeach()
  set(${out} "${source}" PARENT_SCOPE)
endfunction()

# The dependency file of object's compile, a make rule, and the folder its names are relative to: the copy
# KeepDependencies.sh kept beside the object, which names that folder first, where the generator deletes the
# compiler's own (Ninja); else the compiler's own beside the object, which a Makefiles build leaves, named from
# COMPILED_IN, the folder that build compiles in.
function(read_dependencies object rule_out folder_out)
  if(EXISTS "${object}.headers")
    file(READ "${object}.headers" rule)
    string(FIND "${rule}" "\n" end)
    string(SUBSTRING "${rule}" 0 ${end} folder)
    math(EXPR end "${end} + 1")
    string(SUBSTRING "${rule}" ${end} -1 rule)
  elseif(EXISTS "${object}.d")
    file(READ "${object}.d" rule)
    set(folder ${COMPILED_IN})
  else()
    message(FATAL_ERROR "${object}: no dependency file of its compile, which the include check reads: the "
      "compiler writes one with -MD -MF, which a Makefiles build leaves beside the object (${object}.d) and "
      "KeepDependencies.sh copies there for any other (${object}.headers).")
  endif()
  set(${rule_out} "${rule}" PARENT_SCOPE)
  set(${folder_out} "${folder}" PARENT_SCOPE)
endfunction()

# Where path lies in the tree: shown, relative to TOP ("" outside the tree), the folder of TOP it lies in and
# that folder's place in LAYERS, -1 for a folder out of the order or a file of TOP itself.
function(place_of path shown_out folder_out at_out)
  cmake_path(IS_PREFIX TOP "${path}" NORMALIZE inTree)
  set(shown "")
  set(folder "")
  if(inTree)
    cmake_path(RELATIVE_PATH path BASE_DIRECTORY "${TOP}" OUTPUT_VARIABLE shown)
    string(REGEX MATCH "^[^/]+/" folder "${shown}")
    string(REGEX REPLACE "/$" "" folder "${folder}")
  endif()
  list(FIND LAYERS "${folder}" at)
  set(${shown_out} "${shown}" PARENT_SCOPE)
  set(${folder_out} "${folder}" PARENT_SCOPE)
  set(${at_out} ${at} PARENT_SCOPE)
endfunction()

set(faults "")
foreach(object IN LISTS OBJECTS)
  # A make rule: the object, a colon, the source and every header it reached, blanks in a name escaped.
  read_dependencies("${object}" rule compiledIn)
  string(REPLACE "\\ " "\t" rule "${rule}")
  string(REGEX REPLACE "\\\\\n" " " rule "${rule}")
  string(REGEX MATCHALL "[^ \n]+" names "${rule}")
  list(FILTER names EXCLUDE REGEX ":$")
  set(files "")
  foreach(name IN LISTS names)
    string(REPLACE "\t" " " name "${name}")
    cmake_path(ABSOLUTE_PATH name BASE_DIRECTORY "${compiledIn}" NORMALIZE)
    list(APPEND files ${name})
  endforeach()
  # The source comes first but for what the compiler reads before it (Clang's sanitizer ignore lists).
  list(GET files 0 source)
  foreach(name IN LISTS files)
    if(name MATCHES "\\.(cpp|cc|cxx|c)$")
      set(source ${name})
      break()
    endif()
  endforeach()
  place_of("${source}" shown layer at)
  if(shown STREQUAL "")
    # A source the build wrote (Qt's moc output).
    continue()
  elseif(at EQUAL -1)
    string(CONCAT fault " ${source}: ${shown} lies in no folder of the layers' order (${order}): "
      "TOLVERN_LAYERS in ${ORDER_FILE} places each folder.")
    list(APPEND faults "${fault}")
    continue()
  elseif(LINE STREQUAL "shared")
    set(who "lines/shared")
  elseif(LINE)
    set(who "the line ${LINE}")
  else()
    set(who "the layer ${layer}")
  endif()
  # The headers of the tree alone: the system's are the most of what a source reaches.
  list(FILTER files INCLUDE REGEX "^${topPattern}/")
  foreach(header IN LISTS files)
    place_of("${header}" shown above aboveAt)
    string(REGEX MATCH "^lines/([^/]+)/" other "${shown}")
    set(other "${CMAKE_MATCH_1}")
    if(aboveAt EQUAL -1)
      string(CONCAT fault "${who} includes ${shown}, which lies in no folder of the layers' order (${order}): "
        "TOLVERN_LAYERS in ${ORDER_FILE} places each folder.")
    elseif(other STREQUAL "" OR at LESS linesAt OR (LINE AND other IN_LIST declared))
      # No header of a line, or one its source may reach as a line: judged by the order alone.
      if(NOT aboveAt LESS at)
        continue()
      endif()
      string(CONCAT fault "${who} includes ${shown}, a header of ${above}/, which lies above ${layer}/ in the "
        "layers' order (${order}): an include only points down it.")
    elseif(LINE STREQUAL "shared")
      string(CONCAT fault "lines/shared includes ${shown}, a header of the line ${other}: what the lines do "
        "alike may include no line.")
    elseif(LINE)
      list(JOIN DEPENDS " " depends)
      string(STRIP "${depends} ${other}" depends)
      string(CONCAT fault "the line ${LINE} includes ${shown}, a header of the line ${other}, which it does not "
        "declare: add_tolvern_line(${LINE} DEPENDS ${depends}) in ${lines}/${LINE}/CMakeLists.txt declares it.")
    else()
      string(CONCAT fault "the layer ${layer} includes ${shown}, a header of the line ${other}: the layers under "
        "the lines may not include a line.")
    endif()
    find_include("${header}" "${source}" "${files}" where)
    list(APPEND faults " ${where}: ${fault}")
  endforeach()
endforeach()
if(faults)
  list(REMOVE_DUPLICATES faults)
  list(JOIN faults "\n" faults)
  message(FATAL_ERROR "${faults}")
endif()
