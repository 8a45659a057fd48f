// The cannon game through its own controls, as a child plays it: the slider
// (or the arrow keys) turns the cannon, the aimed answer lights up, the fire
// button works only while an answer is aimed at, the shot flies and splashes,
// and one second later on the game's clock the answer is scored, once.
#include <gtest/gtest.h>

#include <algorithm>

#include "MinigameFixture.h"
#include "board/panels/PanelPause.h"
#include "minigames/Cannon.h"
#include "widgets/ButtonHighlight.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace gametest {
namespace {

// Plays the cannon scene with drags, taps and keys, and reads the outcome from the cannon, the
// minigame manager and the score. A question must be made current before OpenCannon, which loads
// the scene and fills the cannon pointer the other helpers rely on. To aim, a test finds an
// answer's control by its text, looks up the sector holding that control and moves the slider to
// its middle. Waiting is counted in frames, 30 to the second, so the checks around the one-second
// delay depend on the frames that taps and drags use as well.
class CannonTest : public MinigameTest {
protected:
    MinigameManager& OpenCannon() {
        MinigameManager& manager = Open(SceneNames::MINIGAME_CANNON);
        cannon = engine::Object::FindObjectOfType<Cannon>(true);
        // A fatal ASSERT returns without a value, so it cannot be used in a function that returns
        // a reference.
        EXPECT_NE(cannon, nullptr);
        return manager;
    }
    // The slider's screen point for a value.
    glm::vec2 SliderPoint(float value) const {
        const auto r = cannon->slider->GetComponent<engine::RectTransform>()->ScreenRect();
        // The value's share of the range becomes the same share of the width: with bounds of -60
        // and 60, a value of 30 lies at 0.75 of it.
        const float t = (value - cannon->slider->minValue()) / (cannon->slider->maxValue() - cannon->slider->minValue());
        return {r.x + r.w * t, r.y + r.h * 0.5f};
    }
    // Starts at the point of the current value, so the aim travels from where it is instead of
    // jumping at the press.
    void DragSliderTo(float value) { Drag(SliderPoint(cannon->slider->value()), SliderPoint(value)); }
    const RangeAnswer& SectorOf(const Answer* answer) const {
        for (const RangeAnswer& r : cannon->rangeAnswers)
            if (r.answer.get() == answer) return r;
        // Marks the test as failed but lets it run on, since a reference has to be returned; the
        // list must not be empty.
        ADD_FAILURE() << "no sector";
        return cannon->rangeAnswers.front();
    }
    // The point furthest from both bounds, which leaves room for a drag that lands slightly off.
    static float Middle(const RangeAnswer& r) { return (r.minAngle + r.maxAngle) / 2; }
    int LitCount() const {
        // Kept in a variable because begin and end must come from the same vector, and each call
        // of Highlights builds a new one.
        const std::vector<bool> on = Highlights();
        return static_cast<int>(std::count(on.begin(), on.end(), true));
    }
    // In the order of rangeAnswers, so an index means the same sector in both.
    std::vector<bool> Highlights() const {
        std::vector<bool> on;
        for (const RangeAnswer& r : cannon->rangeAnswers) on.push_back(r.answer->GetComponent<ButtonHighlight>()->IsShown());
        return on;
    }

    Cannon* cannon = nullptr;
};

TEST_F(CannonTest, TheSliderAimsTheShotTakesTheAnswerASecondLaterAndOnlyOnce) {
    AskFour();
    MinigameManager& manager = OpenCannon();
    Answer* right = Control(manager, "13");
    ASSERT_NE(right, nullptr);
    // Straight up aims at nothing: the fire button starts dead.
    EXPECT_EQ(cannon->currentAnswer(), nullptr);
    EXPECT_FALSE(cannon->button->IsInteractable());
    Tap(cannon->button->gameObject());
    EXPECT_FALSE(cannon->HasFired());

    DragSliderTo(Middle(SectorOf(right)));
    ASSERT_EQ(cannon->currentAnswer(), right);
    // A drag ends on a screen point, so the value may be a little off. The rotation below must
    // still equal whatever value the slider took.
    EXPECT_NEAR(cannon->slider->value(), Middle(SectorOf(right)), 2.0f);
    EXPECT_FLOAT_EQ(cannon->GetComponent<engine::RectTransform>()->rotation(), cannon->slider->value());
    EXPECT_EQ(LitCount(), 1);
    EXPECT_TRUE(right->GetComponent<ButtonHighlight>()->IsShown());
    EXPECT_TRUE(cannon->button->IsInteractable());

    Tap(cannon->button->gameObject());
    ASSERT_TRUE(cannon->HasFired());
    EXPECT_FALSE(cannon->slider->IsInteractable());
    EXPECT_FALSE(cannon->button->IsInteractable());
    EXPECT_NE(engine::GameObject::FindByPath("Canvas/Game/Shots/Ball"), nullptr);
    EXPECT_EQ(SoundCount("cannon_shot"), 1);
    // Not yet: the ball is still on its way.
    Seconds(0.8f);
    // 0.8 seconds are 24 frames: the ball has landed, but the second is not over. The 9 frames
    // added below bring it to 33, past the 30 needed.
    EXPECT_FALSE(manager.IsAnswered());
    EXPECT_EQ(score->questionsAnswered, 0);
    EXPECT_EQ(SoundCount("splash"), 1);
    EXPECT_NE(engine::GameObject::FindByPath("Canvas/Game/Shots/Splash"), nullptr);
    Seconds(0.3f);
    ASSERT_TRUE(manager.IsAnswered());
    EXPECT_EQ(score->questionsAnswered, 1);
    EXPECT_EQ(score->questionsAnsweredCorrect, 1);
    // The 4 points match the currentSteps that the fixture gives the active player.
    EXPECT_EQ(score->score, 4);
    EXPECT_EQ(SoundCount("answer_right"), 1);
    EXPECT_EQ(right->GetComponent<engine::Image>()->color(), data->correctAnswerColor);

    // A second shot, by the button, the keys or a call, changes nothing.
    Tap(cannon->button->gameObject());
    Key(engine::KeyCode::Space);
    // Called directly, so the shot is refused even without the disabled button in between.
    cannon->Shoot();
    Key(engine::KeyCode::Left);
    // Longer than the wait after a shot, so a second one would have been scored by now.
    Seconds(1.5f);
    EXPECT_EQ(score->questionsAnswered, 1);
    EXPECT_EQ(SoundCount("cannon_shot"), 1);
    EXPECT_NEAR(cannon->slider->value(), Middle(SectorOf(right)), 2.0f);
    EXPECT_FALSE(manager.AnswerQuestion(*Control(manager, "12")));
    EXPECT_EQ(score->questionsAnswered, 1);

    Tap(Object("Canvas/Panels/Continue"));
    Frames(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), SceneNames::GAME);
}

TEST_F(CannonTest, TheArrowKeysAimAndAWrongShotShowsTheRightAnswer) {
    AskFour();
    MinigameManager& manager = OpenCannon();
    Answer* wrong = Control(manager, "31");
    const float goal = Middle(SectorOf(wrong));
    // The slider starts at 0, so the sign of the sector's middle tells which arrow leads there.
    const engine::KeyCode key = goal > 0 ? engine::KeyCode::Right : engine::KeyCode::Left;
    // At most 40 presses, so an answer that is never reached ends in the assertion below instead
    // of an endless loop.
    for (int i = 0; i < 40 && cannon->currentAnswer() != wrong; ++i) Key(key);
    ASSERT_EQ(cannon->currentAnswer(), wrong);
    EXPECT_EQ(LitCount(), 1);
    Key(engine::KeyCode::Space);
    ASSERT_TRUE(cannon->HasFired());
    Seconds(1.2f);
    ASSERT_TRUE(manager.IsAnswered());
    EXPECT_EQ(score->questionsAnswered, 1);
    EXPECT_EQ(score->questionsAnsweredCorrect, 0);
    EXPECT_EQ(wrong->GetComponent<engine::Image>()->color(), data->wrongAnswerColor);
    EXPECT_EQ(Control(manager, "13")->GetComponent<engine::Image>()->color(), data->correctAnswerColor);
    EXPECT_EQ(SoundCount("answer_wrong"), 1);
    // The aim's light makes way for the result's colours, the spent fire button for continue.
    EXPECT_FALSE(wrong->GetComponent<ButtonHighlight>()->IsShown());
    EXPECT_FALSE(cannon->button->gameObject().activeSelf());
    EXPECT_TRUE(Object("Canvas/Panels/Continue").activeInHierarchy());
}

TEST_F(CannonTest, TheShotEndsTheReadingAloud) {
    AddVoiceClip("Hoeveel is 1 + 1?", 1.0f);
    for (const char* a : {"1", "2", "3", "4"}) AddVoiceClip(a, 1.0f);
    // The grade matters here: a Kleuter question is read aloud, one for Derde is not.
    Ask("Hoeveel is 1 + 1?", {{"1", false}, {"2", true}, {"3", false}, {"4", false}}, QuestionGrade::Kleuter);
    MinigameManager& manager = OpenCannon();
    // Aim at the last answer while the first ones are still being read.
    Answer* last = Control(manager, "4");
    DragSliderTo(Middle(SectorOf(last)));
    ASSERT_EQ(cannon->currentAnswer(), last);
    // Opening took 3 frames and the drag 13; with these 54 that makes 70, about 2.3 seconds. The
    // one-second question is over by then and the answers are being read.
    Seconds(1.8f);
    const auto lit = [&] {
        return std::count_if(manager.answerHighlightTexts.begin(), manager.answerHighlightTexts.end(),
                             [](const engine::Ref<engine::GameObject>& h) { return h->activeSelf(); });
    };
    ASSERT_EQ(lit(), 1) << "an answer is being read";
    Key(engine::KeyCode::Space);
    ASSERT_TRUE(cannon->HasFired());
    // Marks the end of the list at the shot; only clips added after it are examined below.
    const int heard = static_cast<int>(audio->Played().size());
    Seconds(0.8f);
    // Still unanswered, so it is the shot that stopped the reading and not the scoring.
    EXPECT_FALSE(manager.IsAnswered());
    EXPECT_EQ(lit(), 0);
    // Only the shot's own sounds follow, no further answer.
    for (std::size_t i = static_cast<std::size_t>(heard); i < audio->Played().size(); ++i)
        for (const char* a : {"1", "2", "3", "4"}) EXPECT_NE(audio->Played()[i].clip, DataManager::GetAudioFileName(a));
}

TEST_F(CannonTest, SectorRules) {
    AskFour();
    OpenCannon();
    ASSERT_EQ(cannon->rangeAnswers.size(), 4u);
    // Copies, because the bounds of entry 1 are overwritten at the end of the test.
    const RangeAnswer first = cannon->rangeAnswers[0], second = cannon->rangeAnswers[1];
    struct Case {
        const char* what;
        float value;
        int aimed;  // index into rangeAnswers, -1 for none
    };
    // The bounds themselves do not belong to a sector: one from 10 to 30 is aimed at by 20, but
    // not by 10 or 30.
    const Case cases[] = {
        {"inside the first sector", Middle(first), 0},
        {"on its lower bound", first.minAngle, -1},
        {"on its upper bound", first.maxAngle, -1},
        {"straight up, between the sectors", 0.0f, -1},
        {"inside the second", Middle(second), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set directly, since a drag could not be relied on to land exactly on a bound.
        cannon->slider->SetValue(c.value);
        const Answer* expected = c.aimed < 0 ? nullptr : cannon->rangeAnswers[static_cast<std::size_t>(c.aimed)].answer.get();
        EXPECT_EQ(cannon->currentAnswer(), expected);
        EXPECT_EQ(cannon->button->IsInteractable(), expected != nullptr);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(Highlights()[i], static_cast<int>(i) == c.aimed) << "highlight " << i;
    }
    // From one sector straight into the next: one light off, the other on, in one update.
    cannon->slider->SetValue(Middle(first));
    cannon->UpdateButton(Middle(second));
    EXPECT_EQ(Highlights(), (std::vector<bool>{false, true, false, false}));
    // Overlapping sectors: the first in the list wins.
    cannon->rangeAnswers[1].minAngle = first.minAngle;
    cannon->rangeAnswers[1].maxAngle = first.maxAngle;
    // The slider already stands at this value, so the aim is worked out again by a direct call and
    // not by moving it.
    cannon->UpdateButton(Middle(first));
    EXPECT_EQ(cannon->currentAnswer(), first.answer.get());
}

TEST_F(CannonTest, PauseFreezesTheSliderAndTheSecondBeforeTheAnswer) {
    AskFour();
    MinigameManager& manager = OpenCannon();
    auto* pause = engine::Object::FindObjectOfType<PanelPause>(true);
    ASSERT_NE(pause, nullptr);
    Answer* right = Control(manager, "13");

    // Paused while aiming: the slider and the arrow keys do nothing.
    Tap(Object("Canvas/Panels/ButtonPause"));
    ASSERT_TRUE(data->isPaused);
    EXPECT_FALSE(cannon->slider->IsInteractable());
    DragSliderTo(Middle(SectorOf(right)));
    Key(engine::KeyCode::Right);
    // Still the starting value, so neither the drag nor the key came through.
    EXPECT_FLOAT_EQ(cannon->slider->value(), 0.0f);
    pause->OnButtonContinueClick();
    Frames(2);
    EXPECT_TRUE(cannon->slider->IsInteractable());

    DragSliderTo(Middle(SectorOf(right)));
    ASSERT_EQ(cannon->currentAnswer(), right);
    Tap(cannon->button->gameObject());
    ASSERT_TRUE(cannon->HasFired());
    Seconds(0.5f);
    Tap(Object("Canvas/Panels/ButtonPause"));
    ASSERT_TRUE(data->isPaused);
    // Three times the wait, so a clock that ran on during the pause would have scored the answer.
    Seconds(3.0f);
    EXPECT_FALSE(manager.IsAnswered());
    // About 0.6 seconds had passed: 15 frames of waiting and the 3 of the tap on pause.
    EXPECT_LT(cannon->waitedSinceShot(), 0.7f);
    pause->OnButtonContinueClick();
    // Brings the wait to about 0.9 seconds, just short of the mark; the 0.4 after it carry it to
    // about 1.3. The time before the pause therefore counts, and the wait does not start over.
    Seconds(0.3f);
    EXPECT_FALSE(manager.IsAnswered());
    Seconds(0.4f);
    EXPECT_TRUE(manager.IsAnswered());
    EXPECT_EQ(score->questionsAnswered, 1);
}

} // namespace
} // namespace gametest
