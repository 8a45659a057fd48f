#pragma once
// Finds and loads the camera module the first time a camera is needed. A
// missing module, a file that is no module, or a library of the module that is
// not installed gives one log line and no module: the game then tells the
// child there is no camera, as it does without a webcam. Main thread only.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/vision/VisionModule.h"

namespace engine::vision {

class VisionModuleLoader {
public:
    static constexpr const char* kFileName = "libverapolo-vision.so";
    static constexpr const char* kFactoryName = "verapolo_vision_module";

    // The folders looked in, first to last (the program sets them at start-up).
    static void SetSearchDirs(std::vector<std::filesystem::path> dirs);
    static const std::vector<std::filesystem::path>& SearchDirs();
    // A module linked into the program itself, used instead of loading one.
    static void UseBuiltIn(VisionModule* module);
    static VisionModule* BuiltIn();

    // The module, loaded on the first call; null (logged once) when it cannot
    // be had. Later calls give the same answer without looking again.
    static VisionModule* Get();
    // Whether a module is there already (Get would not load anything).
    static bool IsLoaded();

    // Loads one module file; null with the reason in error. Never unloaded:
    // what it made may live until the program ends.
    static VisionModule* LoadFile(const std::filesystem::path& file, std::string& error);
    // Forget the answer of Get (tests that change the search folders).
    static void ResetForTests();
};

} // namespace engine::vision
