#pragma once
// What must hold before the game opens its window or database: a display to
// show the window on, a data directory that can keep files, and no other
// running game on that directory. A problem is told twice: one English log
// line, and the family's Dutch text (a message box on the desktop, stderr
// headless). The instance lock is held for the life of this object.
#include <optional>
#include <string>

#include "engine/io/InstanceLock.h"

class StartUpChecks {
public:
    // Exit statuses of a start that cannot go on.
    static constexpr int kNoDisplay = 1;
    static constexpr int kAlreadyRunning = 3;
    static constexpr int kDataDirectoryUnusable = 4;

    // True when a window can be shown: DISPLAY or WAYLAND_DISPLAY is set, or
    // SDL_VIDEODRIVER names a driver on purpose.
    static bool HasDisplay();
    // The no-display message, Dutch and English, one line each.
    static void TellNoDisplay();

    // Before the log file opens: the data directory can keep files. Not usable:
    // the exit status. Full: the start goes on, the start screen's problem
    // text (Application::StartProblem) says so.
    std::optional<int> CheckStorage(bool headless);
    // After the log opened: takes the data directory's lock, or the exit status.
    std::optional<int> TakeInstanceLock(bool headless);

private:
    void Tell(const std::string& key, bool headless);

    engine::InstanceLock lock_;
};
