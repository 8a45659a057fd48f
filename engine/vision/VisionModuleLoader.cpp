/*
 * Hands the program its camera module, either one registered by UseBuiltIn or a shared library
 * found in the search folders. The answer lives in one state object shared by all the static
 * methods, without a lock. Get searches once and remembers the outcome, success or failure, while
 * LoadFile does the loading and leaves that state alone.
 */
#include "engine/vision/VisionModuleLoader.h"

#include <dlfcn.h>

#include <system_error>

#include "engine/core/Log.h"

namespace engine::vision {

namespace {
struct LoaderState {
    std::vector<std::filesystem::path> dirs;
    VisionModule* builtIn = nullptr;
    VisionModule* loaded = nullptr;
    // Tells "not searched yet" from "searched and failed", since loaded is null in both cases.
    bool tried = false;
};

// Built on first use, so a static initializer in another source file can call UseBuiltIn before
// main, whatever the order of initialization.
LoaderState& State() {
    static LoaderState state;
    return state;
}

std::string DirList(const std::vector<std::filesystem::path>& dirs) {
    std::string text;
    for (const auto& dir : dirs) text += (text.empty() ? "" : ", ") + dir.string();
    return text.empty() ? "(no folder)" : text;
}
} // namespace

// Folders set after Get has searched change nothing until ResetForTests.
void VisionModuleLoader::SetSearchDirs(std::vector<std::filesystem::path> dirs) { State().dirs = std::move(dirs); }

const std::vector<std::filesystem::path>& VisionModuleLoader::SearchDirs() { return State().dirs; }

void VisionModuleLoader::UseBuiltIn(VisionModule* module) { State().builtIn = module; }

VisionModule* VisionModuleLoader::BuiltIn() { return State().builtIn; }

bool VisionModuleLoader::IsLoaded() { return State().builtIn || State().loaded; }

// Keeps the search folders and the built-in module, and unloads no library.
void VisionModuleLoader::ResetForTests() {
    State().loaded = nullptr;
    State().tried = false;
}

VisionModule* VisionModuleLoader::LoadFile(const std::filesystem::path& file, std::string& error) {
    // Every symbol bound now: a library of the module that is missing or too
    // old is known here, not as a crash in the middle of a game.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        error = why ? why : "dlopen failed";
        return nullptr;
    }
    using Factory = VisionModule* (*)(int);
    // The name is found unmangled because the factory is declared extern "C".
    auto factory = reinterpret_cast<Factory>(dlsym(handle, kFactoryName));
    if (!factory) {
        error = std::string("no ") + kFactoryName + " in " + file.string();
        dlclose(handle);
        return nullptr;
    }
    VisionModule* module = nullptr;
    try {
        module = factory(VisionModule::kInterfaceVersion);
    } catch (const std::exception& e) {
        error = std::string("its factory failed: ") + e.what();
    }
    if (!module) {
        // A factory that threw has already put its reason in error; the version text is for a
        // plain null. The caller therefore passes error in empty.
        if (error.empty())
            error = file.string() + " was built for another version of the program (interface " +
                    std::to_string(VisionModule::kInterfaceVersion) + " wanted)";
        // What the factory made nothing of is safe to unload.
        dlclose(handle);
        return nullptr;
    }
    return module;
}

VisionModule* VisionModuleLoader::Get() {
    LoaderState& state = State();
    if (state.builtIn) return state.builtIn;
    if (state.tried) return state.loaded;
    // Set before the search, so a failure is remembered too and not logged again on every call.
    state.tried = true;
    for (const auto& dir : state.dirs) {
        const auto file = dir / kFileName;
        std::error_code ec;
        // With the error code, a folder that cannot be examined is skipped like one without the
        // file, instead of throwing.
        if (!std::filesystem::exists(file, ec)) continue;
        std::string error;
        state.loaded = LoadFile(file, error);
        if (state.loaded) {
            Log::Info("VisionModuleLoader - Get : camera module loaded from " + file.string());
        } else {
            Log::Error("VisionModuleLoader - Get : cannot load the camera module " + file.string() + ": " + error +
                       "; no camera can be used");
        }
        // The first file found decides: if it fails to load, later folders are not tried.
        return state.loaded;
    }
    Log::Error(std::string("VisionModuleLoader - Get : no camera module (") + kFileName + ") in " +
               DirList(state.dirs) + "; no camera can be used");
    return nullptr;
}

} // namespace engine::vision
