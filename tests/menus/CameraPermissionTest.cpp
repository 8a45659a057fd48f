// The AR button's steps on the start panel: the platform level decides whether
// it is offered; after the warning, a camera that cannot be used shows the
// permission notice with what is wrong and starts nothing; a usable one
// readies the tracking, logs the start and opens "GameAR" with the players in
// slot order. The start buttons come back after the notice only while a card
// is in place.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "MenuTest.h"
#include "core/ARPlatform.h"
#include "core/Analytics.h"
#include "core/SceneNames.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/PanelCameraPermission.h"
#include "menus/PanelStartGame.h"
#include "menus/PlayerCard.h"
#include "widgets/PanelMessage.h"

namespace menutest {
namespace {

struct FakeCamera : ARPlatform::Backend {
    ARPlatform::CameraState state = ARPlatform::CameraState::Usable;
    int checks = 0, requests = 0, initialised = 0;
    ARPlatform::CameraState CheckCamera() override {
        ++checks;
        return state;
    }
    void RequestCameraPermission() override { ++requests; }
    void InitialiseTracking() override { ++initialised; }
};

struct Recorder : Analytics::Client {
    std::vector<std::string> names;
    bool Write(std::string_view name, std::string_view, std::string_view) override {
        names.emplace_back(name);
        return true;
    }
};

class CameraPermissionTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        engine::SceneManager::RegisterScene(SceneNames::GAMEAR, [] { engine::GameObject::Create("GameARStandIn"); });
        ARPlatform::Install(camera);
        Analytics::Install(recorder);
        Analytics::SetReady(recorder.get(), true);
        players = MakePlayers({{"Anna", QuestionGrade::Eerste}, {"Bram", QuestionGrade::Derde}});
    }
    void TearDown() override {
        unsetenv("VERAPOLO_SDK_LEVEL");
        ARPlatform::Install(nullptr);
        Analytics::Install(nullptr);
        MenuTest::TearDown();
    }
    void Pick(int index) { Tap(std::string(kEntries) + "/Player " + std::to_string(players[index]->id)); }
    // The AR button, then OK on the warning it shows.
    void PressARAndConfirm() {
        Tap(start->buttonAR->gameObject());
        Frames(12);
        auto* message = engine::Object::FindObjectOfType<PanelMessage>(true);
        ASSERT_TRUE(message && message->IsShown());
        EXPECT_EQ(message->textTitle->text(), data->translation.ar_warning_title);
        EXPECT_EQ(message->textMessage->text(), data->translation.ar_warning_text);
        Tap(message->button->gameObject());
        Frames(12);
    }
    bool StartButtonsOn() const {
        const bool on = start->buttonNAR->interactable();
        EXPECT_EQ(start->buttonAR->interactable(), on);
        return on;
    }

    std::shared_ptr<FakeCamera> camera = std::make_shared<FakeCamera>();
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    std::vector<PlayerPtr> players;
};

TEST_F(CameraPermissionTest, OnAPlatformLevelOf18OrLowerTheARButtonStaysDisabled) {
    for (const char* level : {"17", "18", "19"}) {
        SCOPED_TRACE(level);
        setenv("VERAPOLO_SDK_LEVEL", level, 1);
        OpenMenu(GameMode::PLAY);
        Pick(0);
        const bool offered = std::string(level) == "19";
        EXPECT_EQ(start->buttonAR->interactable(), offered);
        EXPECT_TRUE(start->buttonNAR->interactable());
        // Even asked directly, the panel does not start it.
        start->OnButtonStartARClick();
        Frames(12);
        EXPECT_EQ(engine::Object::FindObjectOfType<PanelMessage>(true)->IsShown(), offered);
    }
}

TEST_F(CameraPermissionTest, ACameraThatCannotBeUsedShowsTheNoticeAndStartsNothing) {
    struct Case {
        ARPlatform::CameraState state;
        std::string reason;
    };
    const Translation& t = data->translation;
    for (const Case& c : {Case{ARPlatform::CameraState::NoDevice, t.scene_playerselection_popup_camera_missing},
                          Case{ARPlatform::CameraState::CannotOpen, t.scene_playerselection_popup_camera_unavailable},
                          Case{ARPlatform::CameraState::Denied, ""}}) {
        SCOPED_TRACE(ARPlatform::Describe(c.state));
        camera->state = c.state;
        camera->requests = camera->initialised = 0;
        OpenMenu(GameMode::PLAY);
        Pick(0);
        PressARAndConfirm();
        auto* notice = engine::Object::FindObjectOfType<PanelCameraPermission>(true);
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(notice->IsShown());
        EXPECT_EQ(notice->textInfo->text(), t.scene_playerselection_popup_camera_permission);
        EXPECT_EQ(notice->textReason->text(), c.reason);
        EXPECT_EQ(camera->requests, 1);
        EXPECT_EQ(camera->initialised, 0);
        EXPECT_FALSE(StartButtonsOn());
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), SceneNames::MENU);
        // Closed, the buttons are back for the card that is still there; a
        // second press only asks again.
        Tap(notice->button->gameObject());
        Frames(12);
        EXPECT_FALSE(notice->IsShown());
        EXPECT_TRUE(StartButtonsOn());
        PressARAndConfirm();
        EXPECT_TRUE(notice->IsShown());
        EXPECT_EQ(camera->requests, 2);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), SceneNames::MENU);
        EXPECT_TRUE(recorder->names.empty());
    }
}

// The cards may go while the notice is up (a reload of the players clears
// them): closing it must not make the start buttons available without one.
TEST_F(CameraPermissionTest, ClosingTheNoticeWithoutACardLeavesTheStartButtonsDisabled) {
    camera->state = ARPlatform::CameraState::NoDevice;
    OpenMenu(GameMode::PLAY);
    Pick(0);
    PressARAndConfirm();
    auto* notice = engine::Object::FindObjectOfType<PanelCameraPermission>(true);
    ASSERT_TRUE(notice && notice->IsShown());
    AndWaitForReload([&] { data->LoadData(); });
    ASSERT_TRUE(start->currentPlayerCards.empty());
    Tap(notice->button->gameObject());
    Frames(12);
    EXPECT_FALSE(notice->IsShown());
    EXPECT_FALSE(StartButtonsOn());
    EXPECT_FALSE(start->buttonExercise->interactable());
}

TEST_F(CameraPermissionTest, AUsableCameraReadiesTheTrackingLogsTheStartAndOpensTheARScene) {
    camera->state = ARPlatform::CameraState::Usable;
    OpenMenu(GameMode::PLAY);
    Pick(1);
    Pick(0);
    PressARAndConfirm();
    Frames(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), SceneNames::GAMEAR);
    EXPECT_EQ(camera->initialised, 1);
    EXPECT_EQ(camera->requests, 0);
    EXPECT_EQ(recorder->names, std::vector<std::string>{"scene_started_game_ar"});
    std::vector<std::string> names;
    for (const auto& p : data->playersSelected) names.push_back(p->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Bram", "Anna"}));
}

} // namespace
} // namespace menutest
