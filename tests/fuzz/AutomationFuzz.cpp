// The automation driver's commands on the headless backend with a small scene.
// Two kinds of command are left out as they would act outside the test: a
// screenshot writes wherever it is told, and quit ends the driver. Counts of
// frames and seconds in the commands' own ranges are cut to a few, so one
// input stays quick; values outside the ranges are kept (they must be refused).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/automation/AutomationDriver.h"
#include "engine/backend/null/NullPlatform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/JsonText.h"

namespace {
engine::AutomationDriver& Driver() {
    static engine::AutomationDriver* driver = [] {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::Log::SetStderr(false);
        auto* platform = new engine::NullPlatform(engine::NullPlatform::Options{320, 200});
        engine::SceneManager::RegisterScene("Fuzz", [] {
            engine::GameObject& canvas = engine::GameObject::Create("Canvas");
            engine::GameObject::Create("Panel", &canvas);
        });
        engine::SceneManager::LoadScene("Fuzz");
        platform->StepFrames(1);
        return new engine::AutomationDriver(*platform);
    }();
    return *driver;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::AutomationDriver& driver = Driver();
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    std::string error;
    nlohmann::json command = engine::JsonText::Parse(line, 64, error);
    if (command.is_discarded()) {
        (void)driver.HandleLine(line);
        return 0;
    }
    if (command.is_object()) {
        const auto cmd = command.find("cmd");
        if (cmd != command.end() && cmd->is_string() && (*cmd == "screenshot" || *cmd == "quit")) return 0;
        for (auto& [key, value] : command.items())
            if (value.is_number() && value.get<double>() > 3 && value.get<double>() <= 1e6) value = 3;
    }
    (void)driver.Handle(command);
    return 0;
}
