# The engine's own layers, checked on every build (and by the tests): the
# folders of engine/ and the engine folders each may include. The engine is one
# library, so include roots cannot keep its folders apart; this check does.
#   core          the floor: objects, events, time, input, colours and rectangles
#   render, audio stand on core
#   io            resources load pictures and sounds: core, render, audio
#   ui            widgets draw: core, render
#   backend/sdl   the platform on SDL: everything above; the only place SDL is named
#   backend/null  headless (its screenshots use the SDL offscreen renderer)
#   automation    drives the headless backend
#   vision        camera and image-target tracking, a library of its own on the engine
# A folder not in the table fails the check: give it a line.
#
# Script mode: cmake -DENGINE_DIR=<engine/> [-DSTAMP=<file>] -P cmake/EngineLayers.cmake
set(engine_layer_core "")
set(engine_layer_render core)
set(engine_layer_audio core)
set(engine_layer_io core render audio)
set(engine_layer_ui core render)
set(engine_layer_backend_sdl core render audio io ui)
set(engine_layer_backend_null core render audio io ui backend/sdl)
set(engine_layer_automation core render audio io ui backend/sdl backend/null)
set(engine_layer_vision core render io)
# Only here may SDL's headers be included.
set(engine_sdl_folder backend/sdl)

if(NOT CMAKE_SCRIPT_MODE_FILE)
  return()
endif()
cmake_policy(VERSION 3.25)

file(GLOB_RECURSE files "${ENGINE_DIR}/*.h" "${ENGINE_DIR}/*.cpp")
set(faults "")
foreach(file ${files})
  file(RELATIVE_PATH rel "${ENGINE_DIR}" "${file}")
  get_filename_component(folder "${rel}" DIRECTORY)
  if(folder STREQUAL "")
    continue()
  endif()
  # Folders two deep (backend/sdl) are a layer; the others are their first part.
  string(REGEX MATCH "^backend/[^/]+" layer "${folder}")
  if(NOT layer)
    string(REGEX MATCH "^[^/]+" layer "${folder}")
  endif()
  string(REPLACE "/" "_" key "${layer}")
  if(NOT DEFINED engine_layer_${key})
    list(APPEND faults "engine/${rel}: engine/${layer} has no line in cmake/EngineLayers.cmake")
    continue()
  endif()
  set(allowed ${layer} ${engine_layer_${key}})
  file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line ${includes})
    if(line MATCHES "#[ \t]*include[ \t]*\"engine/(backend/[^/\"]+|[^/\"]+)/")
      set(target "${CMAKE_MATCH_1}")
      if(NOT target IN_LIST allowed)
        list(APPEND faults "engine/${rel}: engine/${layer} may not include engine/${target} (${line})")
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*<SDL" AND NOT layer STREQUAL engine_sdl_folder)
      list(APPEND faults "engine/${rel}: SDL is included only in engine/${engine_sdl_folder} (${line})")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Engine layering broken:\n  ${text}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
