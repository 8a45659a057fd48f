// Start-up from "BigBang" in one process: the version gate against a loopback
// service, the start screen for a new family and for one with players, and a
// check again when the game comes back to the update screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "shell/CanvasStart.h"
#include "shell/GameManagers.h"
#include "shell/PanelUpdate.h"
#include "shell/ShellScenes.h"
#include "support/FakeOpener.h"
#include "support/GameFixture.h"
#include "support/LoopbackServer.h"
#include "support/SilentServer.h"
#include "widgets/PanelMessage.h"

using namespace gametest;
using engine::SceneManager;

namespace {

class StartUpFlowTest : public GameTest {
protected:
    void SetUp() override {
        unsetenv("VERAPOLO_WEB_SERVICE_URL");
        GameTest::SetUp();
        RegisterScenes();
    }
    static void RegisterScenes() {
        RegisterShellScenes();
        // Stands in for the menus' scene.
        SceneManager::RegisterScene(SceneNames::MAINMENU, [] { engine::GameObject::Create("MainMenuStandIn"); });
    }
    // A new launch in the same data directory.
    void Relaunch() {
        Settle();
        engine::Engine::Reset();
        managers = nullptr;
        data = nullptr;
        db = nullptr;
        RegisterScenes();
    }
    void TearDown() override {
        engine::Application::SetStartProblem("");
        unsetenv("VERAPOLO_WEB_SERVICE_URL");
        unsetenv(PanelUpdate::kStorePageEnvironment);
        GameTest::TearDown();
    }

    void Boot() {
        ASSERT_TRUE(SceneManager::LoadScene(SceneNames::BIGBANG));
        Frames(1);
        managers = GameManagers::Find();
        ASSERT_NE(managers, nullptr);
        data = managers->GetComponent<DataManager>();
        db = managers->GetComponent<DBManager>();
    }
    static bool SceneIs(const char* name) { return SceneManager::ActiveSceneName() == name; }
    static bool UpdateShown() {
        auto* update = engine::Object::FindObjectOfType<PanelUpdate>();
        return update && update->IsShown();
    }
    static float CoverAlpha() {
        auto* cover = engine::GameObject::FindByPath("Canvas/ImageBlack");
        auto* group = cover ? cover->GetComponent<engine::CanvasGroup>() : nullptr;
        return group ? group->alpha() : 1.0f;
    }
    // The landscape and the content under the cover are drawn only once it goes.
    static float UnderCoverAlpha(const char* path) {
        auto* part = engine::GameObject::FindByPath(path);
        auto* group = part ? part->GetComponent<engine::CanvasGroup>() : nullptr;
        return group ? group->alpha() : 1.0f;
    }
    static void Pause(bool background) {
        engine::InputEvent e;
        e.type = background ? engine::InputEvent::Type::Background : engine::InputEvent::Type::Foreground;
        engine::Input::Push(e);
        Frames(1);
    }
};

TEST_F(StartUpFlowTest, NewFamilySeesTheStartScreenWhoseButtonOpensTheMainMenu) {
    Boot();
    ASSERT_TRUE(FramesUntil([] { return SceneIs(SceneNames::LOGIN); }));
    EXPECT_EQ(LogLinesContaining("no web-service address is configured"), 1);
    auto* screen = engine::Object::FindObjectOfType<CanvasStart>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(UnderCoverAlpha("Canvas/Background"), 0.0f);
    EXPECT_EQ(UnderCoverAlpha("Canvas/Content"), 0.0f);
    ASSERT_TRUE(FramesUntil([&] { return screen->IsRevealed(); }));
    EXPECT_TRUE(data->playersAll.empty());
    Frames(15);
    EXPECT_EQ(CoverAlpha(), 0.0f);
    EXPECT_EQ(UnderCoverAlpha("Canvas/Background"), 1.0f);
    EXPECT_EQ(UnderCoverAlpha("Canvas/Content"), 1.0f);
    EXPECT_TRUE(SceneIs(SceneNames::LOGIN));  // it waits for the child

    screen->buttonStart->Press();
    Frames(1);
    EXPECT_TRUE(SceneIs(SceneNames::MAINMENU));
}

TEST_F(StartUpFlowTest, StoredPlayersGoStraightOnToTheMainMenu) {
    StartManagers();
    AddPlayer("Lotte", QuestionGrade::Eerste);
    AddPlayer("Noor", QuestionGrade::Vijfde);
    data->playersAll.clear();  // as after a launch: nothing loaded yet
    Boot();
    bool revealed = false;
    ASSERT_TRUE(FramesUntil([&] {
        if (auto* screen = engine::Object::FindObjectOfType<CanvasStart>()) revealed = revealed || screen->IsRevealed();
        return SceneIs(SceneNames::MAINMENU);
    }));
    EXPECT_FALSE(revealed);
    EXPECT_EQ(data->playersAll.size(), 2u);
}

// A launch with stored players: the players are read once, as soon as the
// database is ready, and handed to the main menu as they are; the version
// gate's screen is not built without a service to ask, and the start screen
// under its cover is never drawn.
TEST_F(StartUpFlowTest, ALaunchReadsTheStoredPlayersOnceAndHandsThemToTheMainMenu) {
    StartManagers();
    AddPlayer("Lotte", QuestionGrade::Eerste);
    AddPlayer("Noor", QuestionGrade::Vijfde);
    // In a window the store is begun before the window opens, and BigBang completes that same object.
    for (const bool storeBegunFirst : {false, true}) {
        SCOPED_TRACE(storeBegunFirst ? "store begun before the window" : "all made by BigBang");
        Relaunch();
        const auto lines = [this](const char* text, int before) { return LogLinesContaining(text) - before; };
        const int preloads = LogLinesContaining("StartUpPreload : loading the players");
        const int skips = LogLinesContaining("no web-service address is configured");
        engine::GameObject* begun = storeBegunFirst ? &GameManagers::BeginStore() : nullptr;
        if (begun) {
            EXPECT_EQ(begun->GetComponent<DataManager>(), nullptr);
        }
        Boot();
        if (begun) {
            EXPECT_EQ(managers, begun);
        }
        EXPECT_EQ(engine::Object::FindObjectsOfType<DBManager>(true).size(), 1u);
        // Configured before its Awake read the translation.
        EXPECT_FALSE(data->translation.GetParameterValue("button_ok").empty());
        int reads = 0;
        auto counting = db->OnPlayersLoaded.Subscribe([&](const auto&) { ++reads; });
        float underAlpha = 0;
        ASSERT_TRUE(FramesUntil([&] {
            if (SceneIs(SceneNames::LOGIN)) underAlpha = std::max(underAlpha, UnderCoverAlpha("Canvas/Content"));
            return SceneIs(SceneNames::MAINMENU);
        }));
        Settle();
        EXPECT_EQ(reads, 1);
        EXPECT_EQ(data->playersAll.size(), 2u);
        EXPECT_TRUE(data->playersFreshForMainMenu);  // the stand-in menu does not take it
        EXPECT_EQ(underAlpha, 0.0f);
        EXPECT_EQ(lines("StartUpPreload : loading the players", preloads), 1);
        EXPECT_EQ(lines("no web-service address is configured", skips), 1);
        EXPECT_EQ(LogLinesContaining("Loading scene VersionCheck"), 0);

        // Back on the start screen later in the launch, it reads the players for itself.
        data->playersFreshForMainMenu = false;
        data->LoadScene(SceneNames::LOGIN);
        Frames(1);
        ASSERT_TRUE(SceneIs(SceneNames::LOGIN));
        ASSERT_TRUE(FramesUntil([] { return SceneIs(SceneNames::MAINMENU); }));
        Settle();
        EXPECT_EQ(reads, 2);
        EXPECT_TRUE(data->playersFreshForMainMenu);
        EXPECT_EQ(lines("StartUpPreload : loading the players", preloads), 1);
    }
}

TEST_F(StartUpFlowTest, WithoutAMainMenuTheStartScreenStaysAndSaysWhy) {
    SceneManager::Reset();
    RegisterShellScenes();
    StartManagers();
    AddPlayer("Lotte", QuestionGrade::Eerste);
    Boot();
    ASSERT_TRUE(FramesUntil([] {
        auto* screen = engine::Object::FindObjectOfType<CanvasStart>();
        return screen && screen->IsRevealed();
    }));
    Frames(30);
    EXPECT_TRUE(SceneIs(SceneNames::LOGIN));
    EXPECT_EQ(LogLinesContaining("there is no \"MainMenu\" scene"), 1);
}

TEST_F(StartUpFlowTest, AnUnusableDatabaseIsKeptAsideAndTheStartScreenSaysSoOnce) {
    const std::string garbage(64 * 1024, '\x5a');
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "verapolo.sqlite", std::ios::binary) << garbage;
    Boot();
    ASSERT_TRUE(FramesUntil([] { return SceneIs(SceneNames::LOGIN); }));
    auto* message = engine::Object::FindObjectOfType<PanelMessage>();
    ASSERT_NE(message, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return message->IsShown(); }));
    EXPECT_TRUE(message->gameObject().activeInHierarchy());
    EXPECT_EQ(message->textMessage->text(), data->translation.GetParameterValue("scene_start_database_replaced"));
    Frames(15);
    EXPECT_EQ(CoverAlpha(), 0.0f);

    // The family's file is kept byte for byte beside the fresh one.
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(dir / "data"))
        if (entry.path().filename().string().rfind("verapolo.sqlite.unusable-", 0) == 0) kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(data->DatabaseKeptAside(), kept[0].string());
    std::ifstream in(kept[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);

    // The game goes on with the fresh database: the message closes, a player can be made.
    message->button->Press();
    Frames(15);
    EXPECT_FALSE(message->IsShown());
    EXPECT_TRUE(SceneIs(SceneNames::LOGIN));
    AddPlayer("Lotte", QuestionGrade::Eerste);
    EXPECT_EQ(data->playersAll.size(), 1u);

    // Told once: back on the start screen in the same launch, it goes straight on.
    data->LoadScene(SceneNames::LOGIN);
    ASSERT_TRUE(FramesUntil([] { return SceneIs(SceneNames::MAINMENU); }));
    EXPECT_EQ(LogLinesContaining("its unusable database was kept aside"), 1);
}

// A problem the start went on with (a full disk) is read before stored players go on.
TEST_F(StartUpFlowTest, AProblemFoundAtStartIsToldOnceBeforeThePlayersGoOn) {
    StartManagers();
    AddPlayer("Lotte", QuestionGrade::Eerste);
    data->playersAll.clear();
    engine::Application::SetStartProblem("De schijf is vol.");
    Boot();
    ASSERT_TRUE(FramesUntil([] { return SceneIs(SceneNames::LOGIN); }));
    auto* message = engine::Object::FindObjectOfType<PanelMessage>();
    ASSERT_NE(message, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return message->IsShown(); }));
    EXPECT_EQ(message->textMessage->text(), "De schijf is vol.");
    Frames(30);
    EXPECT_TRUE(SceneIs(SceneNames::LOGIN));  // waits for the family

    message->button->Press();
    ASSERT_TRUE(FramesUntil([] { return SceneIs(SceneNames::MAINMENU); }));
    data->LoadScene(SceneNames::LOGIN);
    ASSERT_TRUE(FramesUntil([] { return SceneIs(SceneNames::MAINMENU); }));
    EXPECT_EQ(LogLinesContaining("told about a problem found at start-up"), 1);
}

TEST_F(StartUpFlowTest, OnlyStatusOKPassesTheGate) {
    struct Case {
        const char* name;
        int status;
        const char* body;
        bool passes;
    };
    const Case cases[] = {
        {"OK", 200, R"({"status":"OK","error":""})", true},
        {"lower case", 200, R"({"status":"ok"})", false},
        {"NOK", 200, R"({"status":"NOK","error":"too old"})", false},
        {"empty object", 200, "{}", false},
        {"malformed", 200, R"({"status":"OK")", false},
        {"server error", 500, "<html><body>Internal Server Error</body></html>", false},
        {"OK from a failing server", 500, R"({"status":"OK","error":""})", false},
        {"OK with another success code", 203, R"({"status":"OK","error":""})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platformtest::LoopbackServer server;
        server.Answer("/api/version", c.status, c.body);
        setenv("VERAPOLO_WEB_SERVICE_URL", server.Url("").c_str(), 1);
        Boot();
        ASSERT_TRUE(FramesUntil([] { return SceneIs(SceneNames::VERSIONCHECK); }));
        ASSERT_TRUE(FramesUntil([] { return UpdateShown() || SceneIs(SceneNames::LOGIN); }));
        EXPECT_EQ(SceneIs(SceneNames::LOGIN), c.passes);
        EXPECT_EQ(UpdateShown(), !c.passes);
        EXPECT_EQ(server.Received().size(), 1u);
        if (!c.passes) {
            Frames(15);
            EXPECT_EQ(CoverAlpha(), 0.0f);  // the update screen is visible
        }
        Relaunch();
    }
}

TEST_F(StartUpFlowTest, NoServiceOrASilentOneShowsTheUpdatePanelWhileFramesGoOn) {
    setenv("VERAPOLO_WEB_SERVICE_URL", ("http://127.0.0.1:" + std::to_string(platformtest::LoopbackServer::UnusedPort())).c_str(), 1);
    Boot();
    ASSERT_TRUE(FramesUntil([] { return UpdateShown(); }));
    Relaunch();

    platformtest::SilentServer silent;
    setenv("VERAPOLO_WEB_SERVICE_URL", silent.Url().c_str(), 1);
    Boot();
    ASSERT_TRUE(FramesUntil([] { return SceneIs(SceneNames::VERSIONCHECK); }));
    // Fourteen seconds of frames while the request is outstanding: the screen waits and keeps drawing.
    const auto before = engine::Time::frameCount();
    Frames(14 * 30);
    EXPECT_EQ(engine::Time::frameCount() - before, 14u * 30u);
    EXPECT_FALSE(UpdateShown());
    EXPECT_TRUE(SceneIs(SceneNames::VERSIONCHECK));
    Frames(2 * 30);
    EXPECT_TRUE(UpdateShown());
    EXPECT_EQ(LogLinesContaining("no answer from the version service within 15 s"), 1);
}

TEST_F(StartUpFlowTest, UpdateButtonOpensTheStorePageFromTheSettingAsOneArgument) {
    platformtest::LoopbackServer server;
    server.Answer("/api/version", 200, R"({"status":"NOK"})");
    setenv("VERAPOLO_WEB_SERVICE_URL", server.Url("").c_str(), 1);
    Boot();
    ASSERT_TRUE(FramesUntil([] { return UpdateShown(); }));
    auto* update = engine::Object::FindObjectOfType<PanelUpdate>();
    platformtest::FakeOpener opener(dir);

    EXPECT_FALSE(update->OnButtonUpdate());  // no store page configured: said, nothing opened
    EXPECT_EQ(LogLinesContaining("no store page is configured"), 1);
    setenv(PanelUpdate::kStorePageEnvironment, "https://apps.example.org/verapolo?id=be.verapolo&x=1;y", 1);
    update->buttonUpdate->Press();
    EXPECT_EQ(opener.Opened(), "https://apps.example.org/verapolo?id=be.verapolo&x=1;y\n");
}

TEST_F(StartUpFlowTest, BackFromTheBackgroundOnTheUpdateScreenChecksAgain) {
    platformtest::LoopbackServer server;
    server.Answer("/api/version", 200, R"({"status":"NOK"})");
    setenv("VERAPOLO_WEB_SERVICE_URL", server.Url("").c_str(), 1);
    Boot();
    ASSERT_TRUE(FramesUntil([] { return UpdateShown(); }));
    // Meanwhile the family updated the game.
    server.Answer("/api/version", 200, R"({"status":"OK"})");
    Pause(true);
    Frames(10);
    Pause(false);
    ASSERT_TRUE(FramesUntil([] { return SceneIs(SceneNames::LOGIN); }));
    EXPECT_EQ(server.Received().size(), 2u);
}

} // namespace
