/*
 * Checks the conditions for starting and tells the player what is wrong. CheckStorage and
 * TakeInstanceLock share one convention: an empty optional means the start goes on, a number is
 * the exit status to end with. Problems go to the log in English, while Tell looks up the family's
 * text by key and shows it in a message box or on stderr. The lock belongs to the object, so the
 * object must outlive the game's use of the data directory.
 */
#include "app/StartUpChecks.h"

#include <cstdio>
#include <cstdlib>

#include "core/Translation.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/io/Resources.h"
#include "engine/io/StorageProbe.h"

namespace {
// A variable that is set but empty counts as not set.
bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// The family's text by key, from the translation record; empty when the
// record or the key is missing (the log line still says what happened).
std::string Dutch(const std::string& key) {
    const Translation record = Translation::FromJson(engine::Resources::LoadText("Text/translation_nl"));
    const std::string* text = record.Field(key);
    return text ? *text : std::string();
}
} // namespace

bool StartUpChecks::HasDisplay() { return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("SDL_VIDEODRIVER"); }

void StartUpChecks::TellNoDisplay() {
    const std::string dutch = Dutch("scene_start_problem_no_display");
    // The English line below is printed in any case, so a missing translation still leaves an
    // explanation.
    if (!dutch.empty()) std::fprintf(stderr, "verapolo: %s\n", dutch.c_str());
    std::fprintf(stderr, "verapolo: there is no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not "
                         "set); start with --headless to run without a window\n");
}

void StartUpChecks::Tell(const std::string& key, bool headless) {
    const std::string text = Dutch(key);
    if (text.empty()) return;
    // When the message box cannot be shown, the text falls through to stderr. Headless runs go
    // there directly.
    if (!headless && engine::SdlPlatform::ShowMessageBox(engine::Application::ProductName(), text)) return;
    std::fprintf(stderr, "verapolo: %s\n", text.c_str());
}

std::optional<int> StartUpChecks::CheckStorage(bool headless) {
    const auto dir = engine::Application::PersistentDataPath();
    std::string detail;
    const auto result = engine::StorageProbe::Check(dir, detail);
    switch (result) {
    case engine::StorageProbe::Result::Usable:
        return std::nullopt;
    case engine::StorageProbe::Result::Full:
        engine::Log::Error("StartUpChecks: the data directory is full, progress may not be kept: " + detail);
        // The text is stored for the start screen as well as told at once, because a full disk
        // does not stop the game.
        engine::Application::SetStartProblem(Dutch("scene_start_problem_disk_full"));
        Tell("scene_start_problem_disk_full", headless);
        return std::nullopt;
    case engine::StorageProbe::Result::NotADirectory:
    case engine::StorageProbe::Result::NotWritable:
        // Both cases leave the switch for the shared ending below, where Describe supplies the
        // words that tell them apart.
        break;
    }
    engine::Log::Error(std::string("StartUpChecks: the data directory is ") + engine::StorageProbe::Describe(result) +
                       ", nothing can be kept; the game ends: " + detail);
    Tell("scene_start_problem_data_directory", headless);
    return kDataDirectoryUnusable;
}

std::optional<int> StartUpChecks::TakeInstanceLock(bool headless) {
    const auto dir = engine::Application::PersistentDataPath();
    std::string detail;
    // The meaning of detail depends on the result: the process holding the lock when another has
    // it, the reason when taking it failed.
    switch (lock_.Acquire(dir, "verapolo.lock", detail)) {
    case engine::InstanceLock::Result::Acquired:
        return std::nullopt;
    case engine::InstanceLock::Result::HeldByAnother:
        engine::Log::Error("StartUpChecks: another Verapolo (process " + detail + ") is using " + dir.string() +
                           "; this one ends without touching its files");
        Tell("scene_start_problem_already_running", headless);
        return kAlreadyRunning;
    case engine::InstanceLock::Result::Failed:
        break;
    }
    // The directory passed the storage check, so this is rare (a full disk
    // refusing even the small lock file): play on rather than refuse the game.
    engine::Log::Error("StartUpChecks: cannot take the instance lock, going on without it: " + detail);
    return std::nullopt;
}
