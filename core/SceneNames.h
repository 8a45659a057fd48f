/*
 * Gathers the scene names as compile-time C strings, so that code loading or comparing scenes
 * shares one spelling. A value changed here must change together with the name under which the
 * scene is registered.
 */
#pragma once

// Scene names as registered with the engine.
struct SceneNames {
    static constexpr const char* BIGBANG = "BigBang";
    static constexpr const char* VERSIONCHECK = "VersionCheck";
    static constexpr const char* LOGIN = "Login";
    static constexpr const char* MAINMENU = "MainMenu";
    static constexpr const char* MENU = "Menu";
    static constexpr const char* EXERCISE = "Exercise";
    static constexpr const char* GAME = "Game";
    static constexpr const char* GAMEAR = "GameAR";
    static constexpr const char* MINIGAME_CANNON = "MiniGame_Cannon";
    static constexpr const char* MINIGAME_SQUID = "MiniGame_Squid";
    static constexpr const char* MINIGAME_FISH = "MiniGame_Fish";
};
