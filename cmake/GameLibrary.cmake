# The game's folders: one static library per folder, verapolo_<folder>, in
# layers. A library links only the libraries below it, and it compiles against
# an include root of its own (build/include/<folder>/) that holds only its own
# folder and the folders below it, as links into the source tree. An #include
# of a folder above therefore fails to compile, header-only or not.
#
# The table at the end is the layering. To add a folder, add one line:
#   verapolo_game_library(<folder> DEPENDS <folders below> [LIBS <package targets>])
# DEPENDS names folders (verapolo_<folder> is accepted too); what they depend on
# comes along. A folder that does not exist yet, or has no sources, makes no
# library: its dependents stand on what it would have stood on, and it is picked
# up by the next build once it has sources (the file globs are re-checked on
# every build). A folder with headers only becomes an interface library.

include(cmake/TranslationKeys.cmake)

# Records a layer: the folders its sources may include and the libraries that
# stand in for it when it is linked.
function(verapolo_record_layer folder folders libraries)
  set_property(GLOBAL PROPERTY VERAPOLO_LAYER_FOLDERS_${folder} ${folders})
  set_property(GLOBAL PROPERTY VERAPOLO_LAYER_LIBS_${folder} ${libraries})
  set_property(GLOBAL APPEND PROPERTY VERAPOLO_LAYERS ${folder})
endfunction()

function(verapolo_game_library folder)
  cmake_parse_arguments(arg "" "" "DEPENDS;LIBS" ${ARGN})
  set(folders ${folder})
  set(below "")
  foreach(dep ${arg_DEPENDS})
    string(REGEX REPLACE "^verapolo_" "" dep "${dep}")
    get_property(known GLOBAL PROPERTY VERAPOLO_LAYERS)
    if(NOT dep IN_LIST known)
      message(FATAL_ERROR "verapolo_game_library(${folder}): ${dep} must be listed before it")
    endif()
    get_property(dep_folders GLOBAL PROPERTY VERAPOLO_LAYER_FOLDERS_${dep})
    get_property(dep_libs GLOBAL PROPERTY VERAPOLO_LAYER_LIBS_${dep})
    list(APPEND folders ${dep_folders})
    list(APPEND below ${dep_libs})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  list(REMOVE_DUPLICATES below)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.h")
  set(target verapolo_${folder})
  if(sources)
    add_library(${target} STATIC ${sources})
    set(scope PUBLIC)
  elseif(headers)
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  else()
    verapolo_record_layer(${folder} "${folders}" "${below}")
    return()
  endif()
  verapolo_include_root(${folder} root ${folders})
  target_include_directories(${target} ${scope} "${root}")
  target_link_libraries(${target} ${scope} ${below} verapolo_options ${arg_LIBS})
  verapolo_record_layer(${folder} "${folders}" "${target}")
  set_property(GLOBAL APPEND PROPERTY VERAPOLO_GAME_LIBRARIES ${target})
endfunction()

# The engine is the floor of every layer.
verapolo_record_layer(engine engine verapolo_engine)

# ---- the layering ----
verapolo_game_library(core DEPENDS engine LIBS nlohmann_json::nlohmann_json fmt::fmt)
target_include_directories(verapolo_core PUBLIC "${VERAPOLO_GENERATED_DIR}")
verapolo_game_library(store DEPENDS core LIBS SQLite::SQLite3 OpenSSL::Crypto)
verapolo_game_library(audio DEPENDS core)
verapolo_game_library(achievements DEPENDS store audio)
verapolo_game_library(state DEPENDS achievements)
verapolo_game_library(widgets DEPENDS state)
verapolo_game_library(board DEPENDS widgets)
verapolo_game_library(minigames DEPENDS board)
verapolo_game_library(practice DEPENDS board)
verapolo_game_library(ar DEPENDS board LIBS verapolo_vision)
verapolo_game_library(menus DEPENDS widgets)
verapolo_game_library(shell DEPENDS board minigames practice ar menus)

# Everything the game is made of, for the program, the tests and the benchmarks.
add_library(verapolo_game INTERFACE)
get_property(game_libraries GLOBAL PROPERTY VERAPOLO_GAME_LIBRARIES)
target_link_libraries(verapolo_game INTERFACE ${game_libraries} verapolo_engine verapolo_options)
