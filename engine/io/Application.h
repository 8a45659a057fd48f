#pragma once
// Application facts: where data and assets live, version, platform.
#include <filesystem>
#include <string>

#include "engine/core/Event.h"

namespace engine {

class Application {
public:
    // The program's name as people see it (window title, web user agent); in
    // lower case it names the data and configuration directories. The program
    // sets it at start; until then it is the name of the executable.
    static std::string ProductName();
    static void SetProductName(const std::string& name);

    // Persistent data directory: $XDG_DATA_HOME/<product> (or ~/.local/share/<product>),
    // unless set explicitly (--data-dir, tests). Created on first use.
    static std::filesystem::path PersistentDataPath();
    static void SetPersistentDataPath(const std::filesystem::path& path);

    // Root of the built or installed assets (sprites, sounds, texts, voice-over).
    static std::filesystem::path AssetsPath();
    static void SetAssetsPath(const std::filesystem::path& path);

    // Shipped files copied on first start (the database): AssetsPath()/StreamingAssets.
    static std::filesystem::path StreamingAssetsPath();

    // User configuration directory: $XDG_CONFIG_HOME/<product> (or ~/.config/<product>).
    static std::filesystem::path ConfigPath();
    static void SetConfigPath(const std::filesystem::path& path);

    static std::string Version();
    static void SetVersion(const std::string& version);

    // False in tools that link the engine without running a game loop.
    static bool IsPlaying();
    static void SetPlaying(bool playing);

    // "Linux 6.1.0-18-amd64 (x86_64)": kernel name, release and machine from uname.
    static std::string OperatingSystem();

    // Opens a web address in the user's browser through xdg-open, started with a
    // fixed argument vector (no shell). Only http:// and https:// addresses
    // without control characters are accepted; false (logged) otherwise or when
    // xdg-open cannot be started.
    static bool OpenURL(const std::string& url);
    static bool IsOpenableURL(const std::string& url);

    // A problem found at start-up that the family must hear about (the data
    // directory is full, ...): Dutch text for the start screen to show, or
    // empty. Set by the program before the first scene; read by the screens.
    static std::string StartProblem();
    static void SetStartProblem(const std::string& text);

    // Raised with true when the application goes to the background (window
    // minimised or hidden) and false when it comes back; the engine's event.
    static Event<bool>& applicationPause();
    static bool IsPaused();
};

} // namespace engine
