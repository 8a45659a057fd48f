# The game's own folders form one library on top of the engine.
set(VERAPOLO_GAME_DIRS core store board minigames practice menus achievements audio ar shell)
include(cmake/TranslationKeys.cmake)
verapolo_sources(game_sources ${VERAPOLO_GAME_DIRS})
if(game_sources)
  add_library(verapolo_game STATIC ${game_sources})
  target_link_libraries(verapolo_game PUBLIC verapolo_engine verapolo_options
    SQLite::SQLite3 OpenSSL::Crypto nlohmann_json::nlohmann_json fmt::fmt)
  target_include_directories(verapolo_game PUBLIC "${VERAPOLO_GENERATED_DIR}")
else()
  add_library(verapolo_game INTERFACE)
  target_link_libraries(verapolo_game INTERFACE verapolo_engine verapolo_options)
endif()
