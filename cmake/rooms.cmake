# The rooms of the source tree and the arrows between them: which rooms a room's files may include.
# Arrows point down only: app -> the window rooms -> the widget kit -> the tool engines -> tutor ->
# core. The window rooms never see each other; they meet through widgets/hub.
#
# Included by the top-level CMakeLists.txt (the configuration stops at a broken rule) and run as a
# script before every build (`cmake -DLUMETRA_SOURCE_DIR=DIR -P cmake/rooms.cmake`), so a rule broken
# after configuring stops the build too. Either way the message names the file and the arrow.

cmake_policy(VERSION 3.25)

set(LUMETRA_QT_FREE_ROOMS core tutor tool_engines)

set(LUMETRA_KIT widgets/hub widgets/controls widgets/settings widgets/drawing widgets/panels)
set(LUMETRA_BELOW_WINDOWS ${LUMETRA_KIT} tool_engines tutor core)

set(LUMETRA_SEES_core "")
set(LUMETRA_SEES_tutor core)
set(LUMETRA_SEES_tool_engines tutor core)
set(LUMETRA_SEES_widgets/hub tutor core)
set(LUMETRA_SEES_widgets/controls tutor core)
set(LUMETRA_SEES_widgets/settings widgets/controls tutor core)
set(LUMETRA_SEES_widgets/drawing widgets/controls tool_engines tutor core)
set(LUMETRA_SEES_widgets/panels widgets/hub widgets/controls tool_engines tutor core)
set(LUMETRA_SEES_workspace ${LUMETRA_BELOW_WINDOWS})
set(LUMETRA_SEES_teacher ${LUMETRA_BELOW_WINDOWS})
set(LUMETRA_SEES_tools ${LUMETRA_BELOW_WINDOWS})
set(LUMETRA_SEES_lessons/concept ${LUMETRA_BELOW_WINDOWS})
set(LUMETRA_SEES_lessons/computation ${LUMETRA_BELOW_WINDOWS})
set(LUMETRA_SEES_lessons/demos ${LUMETRA_BELOW_WINDOWS})
set(LUMETRA_SEES_lessons/tutorials ${LUMETRA_BELOW_WINDOWS})
set(LUMETRA_WINDOW_ROOMS workspace teacher tools lessons/concept lessons/computation lessons/demos
                         lessons/tutorials)
set(LUMETRA_SEES_app ${LUMETRA_WINDOW_ROOMS} ${LUMETRA_BELOW_WINDOWS})

set(LUMETRA_ROOMS core tutor tool_engines ${LUMETRA_KIT} ${LUMETRA_WINDOW_ROOMS} app)
# The folders that hold rooms; a source file anywhere under them must lie in a room.
set(LUMETRA_ROOM_FOLDERS core tutor tool_engines widgets workspace teacher tools lessons app)

# The room of a path relative to the source folder: the deepest room whose folder holds it, or ""
# for a path in none.
function(lumetra_room_of path result)
  get_filename_component(folder "${path}" DIRECTORY)
  set(found "")
  foreach(room ${LUMETRA_ROOMS})
    string(LENGTH "${room}" length)
    string(LENGTH "${found}" found_length)
    if((folder STREQUAL room OR folder MATCHES "^${room}/") AND length GREATER found_length)
      set(found ${room})
    endif()
  endforeach()
  set(${result} "${found}" PARENT_SCOPE)
endfunction()

# Appends every broken rule of one file to ${problems_var}, a line each.
function(lumetra_check_file source_dir relative problems_var)
  set(problems ${${problems_var}})
  lumetra_room_of(${relative} room)
  if(room STREQUAL "")
    list(JOIN LUMETRA_ROOMS ", " rooms)
    string(APPEND problems "  ${relative} lies in no room: put it in one of ${rooms}\n")
    set(${problems_var} ${problems} PARENT_SCOPE)
    return()
  endif()
  if(room IN_LIST LUMETRA_QT_FREE_ROOMS)
    file(STRINGS ${source_dir}/${relative} qt_lines REGEX "^[ \t]*#[ \t]*include[ \t]*<Q")
    foreach(line ${qt_lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*(<[^>]*>).*" "\\1" header "${line}")
      string(APPEND problems "  ${relative} includes the Qt header ${header}: ${room}/ stays free of Qt\n")
    endforeach()
  endif()
  file(STRINGS ${source_dir}/${relative} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]*/")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" included "${line}")
    lumetra_room_of(${included} target)
    if(target STREQUAL room OR (NOT target STREQUAL "" AND target IN_LIST LUMETRA_SEES_${room}))
      continue()
    endif()
    if(target STREQUAL "")
      set(target "(no room)")
    endif()
    list(JOIN LUMETRA_SEES_${room} "/, " allowed)
    if(allowed)
      set(allowed " ${allowed}/ and")
    endif()
    string(APPEND problems
           "  ${relative} includes \"${included}\": the arrow ${room} -> ${target} is not in the "
           "plan (${room}/ may include only its own headers,${allowed} the system's)\n")
  endforeach()
  set(${problems_var} ${problems} PARENT_SCOPE)
endfunction()

# Checks every source file under the room folders of source_dir; stops naming each broken rule.
function(lumetra_check_rooms source_dir)
  set(problems "")
  foreach(folder ${LUMETRA_ROOM_FOLDERS})
    file(GLOB_RECURSE sources RELATIVE ${source_dir} ${source_dir}/${folder}/*.h
                                                     ${source_dir}/${folder}/*.cpp)
    foreach(relative ${sources})
      lumetra_check_file(${source_dir} ${relative} problems)
    endforeach()
  endforeach()
  if(problems)
    message(FATAL_ERROR "The rooms' include rules are broken:\n${problems}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  lumetra_check_rooms(${LUMETRA_SOURCE_DIR})
endif()
