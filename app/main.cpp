// Entry point: command line, paths and log, scene registration, then the
// desktop loop, the headless automation driver or a one-off screenshot.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "app/BoardTools.h"
#include "app/CommandLine.h"
#include "app/InstallLayout.h"
#include "app/autoplay/AutoPlayer.h"
#include "app/SceneRegistry.h"
#include "app/StartUpChecks.h"
#include "ar/ARCamera.h"
#include "core/GameSettings.h"
#include "core/SceneNames.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/backend/null/NullPlatform.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Letterbox.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "widgets/WidgetPalette.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Application.h"
#include "engine/vision/VisionModuleLoader.h"
#include "shell/SafeAreaUtility.h"
#include "engine/render/TextRenderer.h"
#include "shell/GameManagers.h"
#include "shell/StartUpPreload.h"
#include "core/TextSizeSetting.h"
#include "store/DBManager.h"
#include "widgets/ArtPalette.h"

namespace {

// The name people see; in lower case it names the data and config directories.
constexpr const char* kProductName = "Verapolo";

void SetUpPaths(const CommandLine& cl) {
    namespace fs = std::filesystem;
    const fs::path assets = InstallLayout::AssetsDir(cl.assetsDir);
    engine::Application::SetAssetsPath(assets);
    // The camera module is loaded from here the first time a camera is needed.
    engine::vision::VisionModuleLoader::SetSearchDirs(InstallLayout::ModuleDirs());
    // Fonts shipped with the assets come before the system's.
    auto fonts = engine::TextRenderer::SystemFontFolders();
    fonts.insert(fonts.begin(), fs::path(assets) / "Fonts");
    engine::TextRenderer::Shared().SetFontFolders(std::move(fonts));
    if (!cl.dataDir.empty()) {
        engine::Application::SetPersistentDataPath(fs::absolute(cl.dataDir));
        // A data directory given on the command line keeps everything of this run together.
        if (cl.configDir.empty()) engine::Application::SetConfigPath(fs::absolute(cl.dataDir) / "config");
    }
    if (!cl.configDir.empty()) engine::Application::SetConfigPath(fs::absolute(cl.configDir));
}

void OpenLog() {
    const auto dir = engine::Application::PersistentDataPath();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    engine::Log::SetFile(dir / "verapolo.log");
    engine::Log::Info("Verapolo " + engine::Application::Version() + " on " + engine::Application::OperatingSystem());
    engine::Log::Info("Data in " + dir.string() + ", assets in " + engine::Application::AssetsPath().string());
}

// The bot, when asked for: seeded as asked, on an object that outlives the scenes.
void StartBot(const CommandLine& cl) {
    if (cl.autoplay.games <= 0) return;
    if (cl.autoplay.seed) engine::Random::InitState(*cl.autoplay.seed);
    AutoPlayer::Create(cl.autoplay);
}

// Database jobs run on real threads while the headless clock is virtual: a
// frame loop that does not wait for them would let virtual time race ahead.
bool DatabaseBusy() {
    engine::GameObject* managers = GameManagers::Find();
    auto* db = managers ? managers->GetComponent<DBManager>() : nullptr;
    return db && db->threadCounter.load() > 0;
}

int RunHeadless(const CommandLine& cl, const std::string& scene) {
    engine::NullPlatform platform(engine::NullPlatform::Options{cl.width, cl.height});
    StartBot(cl);
    engine::SceneManager::LoadScene(scene);
    if (cl.autoplay.games > 0) {
        while (!engine::Engine::IsQuitting()) {
            platform.StepFrames(1);
            if (const std::string shot = AutoPlayer::TakePendingShot(); !shot.empty()) platform.Screenshot(shot);
            if (DatabaseBusy()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return AutoPlayer::exitCode;
    }
    if (!cl.screenshot.empty()) {
        platform.StepFrames(cl.frames);
        return platform.Screenshot(cl.screenshot) ? 0 : 1;
    }
    if (cl.automation) {
        platform.StepFrames(1);
        engine::AutomationDriver driver(platform);
        return driver.Run(std::cin, std::cout);
    }
    // Plain headless: run until the game quits, on the virtual clock paced to
    // real time (a run nobody drives would otherwise spin a core), or as fast
    // as frames go when asked for.
    const auto start = std::chrono::steady_clock::now();
    while (!engine::Engine::IsQuitting()) {
        platform.StepFrames(1);
        if (!cl.unpaced)
            std::this_thread::sleep_until(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                      std::chrono::duration<double>(platform.Now())));
    }
    return 0;
}

int RunDesktop(const CommandLine& cl, const std::string& scene) {
    engine::SdlPlatform platform;
    engine::SdlPlatform::Options options;
    options.width = cl.width;
    options.height = cl.height;
    options.sizeGiven = cl.sizeGiven;
    options.fullscreen = cl.fullscreen;
    options.icon = "Sprites/sprite_app_icon.png";
    // The start-up scenes open on the start screen's sky: the same colour from the first moment.
    options.firstPicture = WidgetPalette::Sea;
    engine::Engine::SetClearColor(WidgetPalette::Sea);
    // "auto" (the default), "software" or "opengl": see README, Renderer.
    if (const auto choice = GameSettings::Get("VERAPOLO_RENDERER", "renderer")) {
        bool known = false;
        options.renderer = engine::SdlRenderer::ParseChoice(*choice, known);
        if (!known)
            engine::Log::Error("Settings: renderer \"" + choice->substr(0, 40) +
                               "\" is not auto, software or opengl; the renderer is chosen as for auto");
    }
    // The database is prepared on a worker while the window opens; the rest of
    // the managers come after the first picture, which they would delay.
    const bool startUp = scene == SceneNames::BIGBANG;
    if (startUp) {
        GameManagers::BeginStore();
        // The menu's pictures decode meanwhile as well: the background alone takes longer than the window.
        StartUpPreload::WarmMenuPictures();
    }
    if (!platform.Open(options)) {
        std::fprintf(stderr, "verapolo: no window could be opened; try --headless\n");
        return 1;
    }
    // The first player load and the menu's pictures then run on the workers while the first scenes are made.
    if (startUp) StartUpPreload::Begin(GameManagers::Build(), true);
    StartBot(cl);
    engine::SceneManager::LoadScene(scene);
    const int code = platform.Run();
    return cl.autoplay.games > 0 ? AutoPlayer::exitCode : code;
}

} // namespace

int main(int argc, char** argv) {
    engine::Application::SetProductName(kProductName);
    engine::Application::SetVersion(VERAPOLO_VERSION);
    const CommandLine cl = CommandLine::Parse(argc, argv);
    if (!cl.error.empty()) {
        // One line: what was wrong; --help has the whole list.
        std::fprintf(stderr, "verapolo: %s\n", cl.error.c_str());
        return 2;
    }
    if (cl.help) {
        std::printf("Verapolo %s - een leerrijk bordspel / a learning board game\n\n%s", VERAPOLO_VERSION,
                    CommandLine::Usage().c_str());
        return 0;
    }
    if (cl.version) {
        std::printf("verapolo %s\n", VERAPOLO_VERSION);
        return 0;
    }

    SetUpPaths(cl);
    // A window too narrow for the landscape screens shows them between bars of the sea's deepest blue.
    engine::Letterbox::SetBarColor(ArtPalette::Load().deepSea);
    if (!cl.printBoard.empty()) return PrintBoard(cl);
    if (!cl.findBoard.empty()) return FindBoard(cl);
    // Past a file size limit a write fails (and is logged) instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    const bool headless = cl.headless || !cl.screenshot.empty();
    if (!headless && !StartUpChecks::HasDisplay()) {
        StartUpChecks::TellNoDisplay();
        return StartUpChecks::kNoDisplay;
    }
    // The driver answers with every line of this run, the start-up lines too.
    if (cl.automation) engine::Log::StartCapture();
    // A wrong scene name is a wrong command line: said before the data directory is touched.
    RegisterScenes();
    const std::string scene = cl.scene.empty() ? DefaultScene() : cl.scene;
    if (!engine::SceneManager::HasScene(scene)) {
        std::string known;
        for (const auto& name : engine::SceneManager::SceneNames()) known += " " + name;
        std::fprintf(stderr, "verapolo: unknown scene '%s'; known:%s\n", scene.c_str(), known.c_str());
        return 2;
    }
    StartUpChecks checks;
    if (const auto exit = checks.CheckStorage(headless)) return *exit;
    // The automation channel is stdout; the log goes to stderr and the file.
    OpenLog();
    if (const auto exit = checks.TakeInstanceLock(headless)) {
        engine::Log::SetFile({});
        return *exit;
    }
    SafeAreaUtility::ApplyInsetsSetting();
    if (cl.textSize) TextSizeSetting::ApplyForRun(cl.textSize);
    else TextSizeSetting::ApplyStored();
    engine::Application::SetPlaying(true);
    // Headless, the game's virtual clock sets the pace of a camera file, not the file's frame rate.
    ARCamera::Configure({cl.camera, cl.cameraFov, headless, static_cast<double>(cl.cameraFps)});
    const int code = headless ? RunHeadless(cl, scene) : RunDesktop(cl, scene);
    engine::Engine::Reset();
    engine::Log::Info("Verapolo ends");
    engine::Log::SetFile({});
    return code;
}
