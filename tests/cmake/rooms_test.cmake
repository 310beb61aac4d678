# The rooms' include rules refuse every arrow the plan does not draw: a copy of the source rooms
# passes the check, and the same copy with one planted file in any room, at any depth, fails it,
# naming the file, the header and the arrow.
#
# cmake -DLUMETRA_SOURCE_DIR=DIR -DWORK_DIR=DIR -P rooms_test.cmake

cmake_policy(VERSION 3.25)
set(check ${LUMETRA_SOURCE_DIR}/cmake/rooms.cmake)
include(${check})  # for the list of room folders
set(copy ${WORK_DIR}/source)
file(REMOVE_RECURSE ${copy})
foreach(folder ${LUMETRA_ROOM_FOLDERS})
  file(COPY ${LUMETRA_SOURCE_DIR}/${folder} DESTINATION ${copy}
       FILES_MATCHING PATTERN "*.h" PATTERN "*.cpp")
endforeach()

set(failures "")
function(run_check result output)
  execute_process(COMMAND ${CMAKE_COMMAND} -DLUMETRA_SOURCE_DIR=${copy} -P ${check}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${result} ${code} PARENT_SCOPE)
  set(${output} "${out}${err}" PARENT_SCOPE)
endfunction()

run_check(code output)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "The rooms as they stand fail the check:\n${output}")
endif()

# One planted file each: where it lies | the line it holds | what the check must say. Every room
# tries a room it may not see; a few lie deeper in a subfolder of their room.
set(cases
  "core/planted.cpp|#include \"tutor/calculation.h\"|core/planted.cpp includes \"tutor/calculation.h\": the arrow core -> tutor "
  "tutor/deep/planted.h|#include \"tool_engines/sheet_arithmetic.h\"|tutor/deep/planted.h includes \"tool_engines/sheet_arithmetic.h\": the arrow tutor -> tool_engines "
  "tool_engines/planted.cpp|#include \"widgets/controls/twips.h\"|tool_engines/planted.cpp includes \"widgets/controls/twips.h\": the arrow tool_engines -> widgets/controls "
  "widgets/hub/planted.h|#include \"widgets/controls/twips.h\"|widgets/hub/planted.h includes \"widgets/controls/twips.h\": the arrow widgets/hub -> widgets/controls "
  "widgets/controls/sub/planted.cpp|#include \"widgets/settings/text_size.h\"|widgets/controls/sub/planted.cpp includes \"widgets/settings/text_size.h\": the arrow widgets/controls -> widgets/settings "
  "widgets/settings/planted.cpp|#include \"widgets/drawing/drawing_surface.h\"|widgets/settings/planted.cpp includes \"widgets/drawing/drawing_surface.h\": the arrow widgets/settings -> widgets/drawing "
  "widgets/drawing/planted.cpp|#include \"widgets/panels/sheet_grid.h\"|widgets/drawing/planted.cpp includes \"widgets/panels/sheet_grid.h\": the arrow widgets/drawing -> widgets/panels "
  "widgets/panels/planted.cpp|#include \"workspace/generic.h\"|widgets/panels/planted.cpp includes \"workspace/generic.h\": the arrow widgets/panels -> workspace "
  "workspace/sub/planted.cpp|#  include  \"teacher/modify.h\"|workspace/sub/planted.cpp includes \"teacher/modify.h\": the arrow workspace -> teacher "
  "teacher/planted.cpp|#include \"tools/calculator.h\"|teacher/planted.cpp includes \"tools/calculator.h\": the arrow teacher -> tools "
  "tools/a/b/planted.cpp|#include \"lessons/tutorials/tu_spread.h\"|tools/a/b/planted.cpp includes \"lessons/tutorials/tu_spread.h\": the arrow tools -> lessons/tutorials "
  "lessons/concept/planted.cpp|#include \"lessons/computation/cz_value.h\"|lessons/concept/planted.cpp includes \"lessons/computation/cz_value.h\": the arrow lessons/concept -> lessons/computation "
  "lessons/computation/planted.cpp|#include \"lessons/demos/t_nd1.h\"|lessons/computation/planted.cpp includes \"lessons/demos/t_nd1.h\": the arrow lessons/computation -> lessons/demos "
  "lessons/demos/planted.cpp|#include \"app/window_hub.h\"|lessons/demos/planted.cpp includes \"app/window_hub.h\": the arrow lessons/demos -> app "
  "lessons/tutorials/planted.cpp|#include \"workspace/generic.h\"|lessons/tutorials/planted.cpp includes \"workspace/generic.h\": the arrow lessons/tutorials -> workspace "
  "app/planted.cpp|#include \"tests/support/fake_ports.h\"|app/planted.cpp includes \"tests/support/fake_ports.h\": the arrow app -> (no room) "
  "core/planted.h|#include <QString>|core/planted.h includes the Qt header <QString>: core/ stays free of Qt"
  "tutor/planted.cpp|#include <QtCore>|tutor/planted.cpp includes the Qt header <QtCore>: tutor/ stays free of Qt"
  "tool_engines/sub/planted.h|#include <QWidget>|tool_engines/sub/planted.h includes the Qt header <QWidget>: tool_engines/ stays free of Qt"
  "widgets/planted.h|#include \"core/text.h\"|widgets/planted.h lies in no room"
  "lessons/planted.cpp|#include \"core/text.h\"|lessons/planted.cpp lies in no room")

foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 file)
  list(GET fields 1 line)
  list(GET fields 2 expected)
  file(WRITE ${copy}/${file} "${line}\n")
  run_check(code output)
  file(REMOVE ${copy}/${file})
  string(REGEX REPLACE "[ \t\r\n]+" " " output "${output}")
  string(FIND "${output}" "${expected}" at)
  if(code EQUAL 0 OR at EQUAL -1)
    string(APPEND failures "  ${file} (${line}): expected \"${expected}\", got: ${output}\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "The check let these through or did not name them:\n${failures}")
endif()
