// The tutorial's turn order, the pause (time, game flag and camera held,
// Escape) and quitting from it without keeping the abandoned game's counts.
#include "PanelFixture.h"

#include "board/PanelRad.h"
#include "board/TouchCamera.h"
#include "board/panels/BoardPanels.h"
#include "board/panels/ImagePlayerOrder.h"
#include "board/panels/PanelEndGame.h"
#include "board/panels/PanelPause.h"
#include "board/panels/PanelTutorial.h"
#include "core/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "widgets/PanelTabs.h"

namespace gametest {
namespace {

// The event's key is set from a plain int, hence the cast.
constexpr int kEscape = static_cast<int>(engine::KeyCode::Escape);

// Sends the press and the release in separate steps, so the game sees a frame with the key down
// and the next call counts as a new press, not as a key still held. The same event is reused with
// only its type changed. Two steps have passed on return, so the tests can look at the panels
// straight away.
void PressEscape() {
    engine::InputEvent e;
    e.key = kEscape;
    e.type = engine::InputEvent::Type::KeyDown;
    engine::Input::Push(e);
    engine::Engine::Step(1.0f / 30);
    e.type = engine::InputEvent::Type::KeyUp;
    engine::Input::Push(e);
    engine::Engine::Step(1.0f / 30);
}

class TutorialTest : public PanelTest {};

// Follows the panel through its whole life: hidden after building, opened by onNewGame with a lock
// on the camera, filled by SetStartPlayer, and closed by the continue button, which gives the lock
// back.
TEST_F(TutorialTest, TheTurnOrderStartsAtTheDrawnPlayerWithAWhooshEach) {
    auto players = StartGame({{"Anna", QuestionGrade::Tweede}, {"Bert", QuestionGrade::Derde}, {"Cas", QuestionGrade::Vierde}});
    PanelTutorial& tutorial = BuildPanelTutorial(*canvas);
    TouchCamera& camera = AddBoardCamera();
    EXPECT_FALSE(tutorial.gameObject().activeSelf());
    EXPECT_EQ(camera.lockCount(), 0);

    // The panel's object is still inactive here, so it must be listening to this event already for
    // the call to open it.
    data->onNewGame();
    EXPECT_TRUE(tutorial.gameObject().activeSelf());
    EXPECT_EQ(camera.lockCount(), 1);
    // Drops whatever sounded while the panel opened, so that the whooshes and the gong counted
    // below belong to the turn order and the continue button.
    ClearSounds();
    data->SetStartPlayer(*players[1]);
    Frames(1);  // the start player is announced at the end of the frame
    std::vector<std::string> order;
    // Children without an ImagePlayerOrder are passed over, so other things may hang under the
    // same parent.
    for (const auto& child : tutorial.panelPlayerOrder->children())
        if (auto* entry = child->GetComponent<ImagePlayerOrder>())
            order.push_back(entry->textOrder->text() + " " + entry->textName->text());
    // Bert is the second of three, so the order runs on to Cas and then wraps round to Anna.
    EXPECT_EQ(order, (std::vector<std::string>{"1 Bert", "2 Cas", "3 Anna"}));
    Seconds(1);
    std::vector<double> whooshes;
    // With position 0, rfind can match only at the start of the name. This is a starts-with test,
    // so clip names that go on after "whoosh" count too.
    for (const auto& r : audio->Played())
        if (r.clip.rfind("whoosh", 0) == 0) whooshes.push_back(r.time);
    ASSERT_EQ(whooshes.size(), 3u);
    // Both gaps are measured from the first whoosh, which puts the third at 0.4 s. The margin is a
    // little more than one step of 1/30 s.
    EXPECT_NEAR(whooshes[1] - whooshes[0], 0.2, 0.04);
    EXPECT_NEAR(whooshes[2] - whooshes[0], 0.4, 0.04);

    tutorial.continueButton->Press();
    EXPECT_FALSE(tutorial.gameObject().activeSelf());
    EXPECT_EQ(camera.lockCount(), 0);
    EXPECT_EQ(SoundCount("gong"), 1);
}

// The list is rotated, not sorted: starting from the fourth of four gives 4, 1, 2, 3. A single
// player is the whole order.
TEST(TurnOrder, FromTheStartPlayerRoundToTheOneBefore) {
    // The players differ only in their id, so that is what the orders are compared by.
    auto p = [](int id) { return std::make_shared<Player>(id, QuestionGrade::Derde, "p", DateTime::Now(), 1, 0, 0, 0, 0); };
    const std::vector<PlayerPtr> all{p(1), p(2), p(3), p(4)};
    const auto ids = [](const std::vector<PlayerPtr>& v) {
        std::vector<int> out;
        for (const auto& x : v) out.push_back(x->id);
        return out;
    };
    EXPECT_EQ(ids(PanelTutorial::TurnOrder(all, all[0])), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(ids(PanelTutorial::TurnOrder(all, all[3])), (std::vector<int>{4, 1, 2, 3}));
    EXPECT_EQ(ids(PanelTutorial::TurnOrder({all[2]}, all[2])), (std::vector<int>{3}));
}

// Pausing touches three things that outlive the panel: the time scale, data->isPaused and the
// camera's lock count. The tests check that each way out of the pause gives them back.
class PauseTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        players = StartGame({{"Lotte", QuestionGrade::Derde}});
        pause = &BuildPanelPause(*canvas);
        camera = &AddBoardCamera();
        Frames(1);
    }
    std::vector<PlayerPtr> players;
    PanelPause* pause = nullptr;
    TouchCamera* camera = nullptr;
};

TEST_F(PauseTest, PausingStopsTimeAndHoldsTheCameraUntilContinue) {
    // Adds one for a pause and takes one off for a continue. It must read 1 while paused and 0
    // afterwards, so a doubled or a missing event shows.
    int pauses = 0;
    auto sub = data->onPause.Subscribe([&](bool p) { pauses += p ? 1 : -1; });
    camera->LockCamera(true);  // a question panel's lock
    pause->buttonPause->Press();
    EXPECT_TRUE(pause->IsShown());
    EXPECT_TRUE(data->isPaused);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(camera->lockCount(), 2);
    // At time scale 0 a frame adds nothing at all, so the times can be compared exactly.
    const float frozen = engine::Time::time();
    Frames(10);
    EXPECT_EQ(engine::Time::time(), frozen);
    // The pop-up still comes in while time stands still.
    EXPECT_GT(pause->animator->alpha(), 0.9f);

    // The help opens on top of the pause, which stays shown beneath it.
    pause->buttonInfo->Press();
    EXPECT_TRUE(pause->panelTabs->IsShown());
    EXPECT_TRUE(pause->IsShown());

    // Continue closes both panels in one go, unlike Escape, which closes one at a time.
    pause->buttonContinue->Press();
    EXPECT_FALSE(pause->IsShown());
    EXPECT_FALSE(pause->panelTabs->IsShown());
    EXPECT_FALSE(data->isPaused);
    EXPECT_EQ(pauses, 0);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(camera->lockCount(), 1);  // the other panel's lock stays
}

// Each press takes one step: it opens the pause, then closes the help with the pause left
// standing, then closes the pause and lets time and camera go.
TEST_F(PauseTest, EscapeOpensThePauseClosesTheHelpThenThePause) {
    PressEscape();
    EXPECT_TRUE(pause->IsShown());
    pause->OnButtonInfoClick();
    PressEscape();
    EXPECT_FALSE(pause->panelTabs->IsShown());
    EXPECT_TRUE(pause->IsShown());
    PressEscape();
    EXPECT_FALSE(pause->IsShown());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(camera->lockCount(), 0);
}

// Once the ranking is up the game is over: no pause button, and Escape opens no pause.
TEST_F(PauseTest, TheEndScreenOffersNoPause) {
    PanelEndGame& end = BuildPanelEndGame(*canvas);
    pause->Show();  // left open as the game ends
    end.SetEndGameScreen(data->playersSelected, data->playerScores);
    EXPECT_FALSE(pause->IsShown());
    // The end screen has to close the pause properly and not just hide it. With the button gone
    // and Escape ignored, nothing else here would set time running again.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // activeInHierarchy is also false when a parent is inactive, so it does not matter whether the
    // button or something above it is switched off.
    EXPECT_FALSE(pause->buttonPause->gameObject().activeInHierarchy());
    PressEscape();
    EXPECT_FALSE(pause->IsShown());
    end.ShowBoard(true);  // looking at the board after the game
    PressEscape();
    EXPECT_FALSE(pause->IsShown());
    EXPECT_FALSE(pause->buttonPause->gameObject().activeInHierarchy());
}

TEST_F(PauseTest, ATapOnThePauseButtonLeavesTheWheelFree) {
    auto& wheel = *BuildPanelRad(*canvas).GetComponent<PanelRad>();
    // The last sibling lies on top, so the tap lands on the button even where the wheel is behind
    // it.
    pause->buttonPause->transform().gameObject().SetAsLastSibling();
    wheel.Show(*players.front());
    Seconds(1);
    const auto r = pause->buttonPause->GetComponent<engine::RectTransform>()->ScreenRect();
    const glm::vec2 at{r.x + r.w / 2, r.y + r.h / 2};
    // A full tap, with frames between the events so that each is handled by itself. The release
    // arrives while the game is already paused, which is the case that could leave the wheel
    // thinking it is still held.
    for (auto type : {engine::InputEvent::Type::PointerMove, engine::InputEvent::Type::PointerDown,
                      engine::InputEvent::Type::PointerUp}) {
        engine::InputEvent e;
        e.type = type;
        e.x = at.x;
        e.y = at.y;
        engine::Input::Push(e);
        Frames(2);
    }
    // If the tap had missed the button, the wheel's stillness below would prove nothing.
    ASSERT_TRUE(pause->IsShown());
    // Pressed from code, so no new pointer event reaches the wheel.
    pause->buttonContinue->Press();
    ClearSounds();
    Seconds(3);
    // The press that opened the pause is no drag of the wheel: it neither turns nor ticks.
    EXPECT_FALSE(wheel.rotateRad);
    EXPECT_EQ(SoundCount("wheel_tick"), 0);
}

TEST_F(PauseTest, QuittingForgetsTheAbandonedGamesCounts) {
    // Quitting loads the menu. An empty scene under its name is enough here.
    engine::SceneManager::RegisterScene(SceneNames::MENU, [] {});
    const PlayerPtr lotte = players.front();
    // Adds up all the statistics entries, so it does not matter which of them an answer is booked
    // in.
    const auto answeredOf = [](const Player& p) {
        int n = 0;
        for (const auto& s : p.statistics) n += s.numberOfAnsweredQuestions;
        return n;
    };
    ASSERT_EQ(answeredOf(*lotte), 0);
    auto q = MakeQuestion(QuestionGrade::Derde, QuestionCourse::Math, "2 + 2?", {{"4", true}, {"5", false}});
    // The second argument alternates between true and false, and all five must count as answered.
    for (int i = 0; i < 5; ++i) data->AnswerQuestion(q, i % 2 == 0);
    EXPECT_EQ(answeredOf(*lotte), 5);

    pause->Show();
    pause->buttonQuit->Press();
    EXPECT_FALSE(data->isPaused);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    int reloaded = 0;
    // Subscribed before the next frame runs, so the reload that follows the quit is not missed.
    auto sub = data->OnPlayersFullyLoadedDone.Subscribe([&] { ++reloaded; });
    ASSERT_TRUE(FramesUntil([&] { return reloaded > 0; }));
    Settle();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), SceneNames::MENU);
    // Looked up again by id, because the object held in lotte dates from before the reload.
    const PlayerPtr again = data->GetPlayerByID(lotte->id);
    ASSERT_TRUE(again);
    EXPECT_EQ(answeredOf(*again), 0);
    // Booking a next game writes what is in memory: nothing of the abandoned one.
    data->playersSelected = {again};
    data->UpdateStatistics();
    Settle();
    // Asks the table itself, so that counts already written during the abandoned game would show
    // as well.
    EXPECT_EQ(Count("SELECT SUM(numberOfAnsweredQuestions) FROM Statistics WHERE playerId = " +
                    std::to_string(lotte->id)),
              0);
}

} // namespace
} // namespace gametest
