// The fish and squid games through taps, and what every minigame scene
// shares: a question of any length with four (or more) answers, only the
// first answer counted, the right answer always among those shown,
// read-aloud for the youngest, the underwater music, and continue back to
// the game the child came from.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "MinigameFixture.h"
#include "audio/AudioManager.h"
#include "minigames/FishManager.h"
#include "minigames/SetSwirlIndex.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gametest {
namespace {

class TapGamesTest : public MinigameTest {};

TEST_F(TapGamesTest, FishAnswersSurfaceInTheEndlessCycle) {
    AskFour();
    Open(SceneNames::MINIGAME_FISH);
    auto* fish = engine::Object::FindObjectOfType<FishManager>(true);
    ASSERT_NE(fish, nullptr);
    // Scene time since the manager's first frame, sampled every 0.1 s.
    const float start = engine::Time::time() - 2.0f / 30.0f;
    const auto up = [&](float t) {
        Frames(std::max(0, static_cast<int>(std::lround((start + t - engine::Time::time()) * 30.0f))));
        return fish->AnswersSurfaced();
    };
    struct Sample {
        float t;
        bool surfaced;
    };
    // Away from the edges by more than the frames the waits may round up.
    for (const Sample s : {Sample{0.9f, false}, {1.3f, true}, {3.4f, true}, {3.9f, false}, {4.5f, false}, {5.0f, true},
                           {7.0f, true}, {7.6f, false}, {8.7f, true}})
        EXPECT_EQ(up(s.t), s.surfaced) << "at " << s.t << " s";
    EXPECT_GE(fish->cycles(), 2);
}

TEST_F(TapGamesTest, ATapCountsOnlyWhileTheFishAnswerShowsAndOnlyTheFirstOne) {
    AskFour();
    MinigameManager& manager = Open(SceneNames::MINIGAME_FISH);
    auto* fish = engine::Object::FindObjectOfType<FishManager>(true);
    Answer* wrong = Control(manager, "12");
    Answer* right = Control(manager, "13");
    ASSERT_TRUE(wrong && right);
    // Under water the bubble lets the tap through, and its number key does nothing.
    ASSERT_FALSE(fish->AnswersSurfaced());
    Tap(wrong->gameObject());
    Key(static_cast<engine::KeyCode>('1'));
    EXPECT_FALSE(manager.IsAnswered());

    ASSERT_TRUE(FramesUntil([&] { return fish->AnswersSurfaced(); }, 120));
    Seconds(0.6f);
    Tap(wrong->gameObject());
    ASSERT_TRUE(manager.IsAnswered());
    EXPECT_EQ(score->questionsAnswered, 1);
    EXPECT_EQ(score->questionsAnsweredCorrect, 0);
    EXPECT_EQ(wrong->GetComponent<engine::Image>()->color(), data->wrongAnswerColor);
    EXPECT_EQ(right->GetComponent<engine::Image>()->color(), data->correctAnswerColor);
    for (auto& a : manager.answers) EXPECT_FALSE(a->GetComponent<engine::Button>()->IsInteractable());

    // Tapping the right one afterwards, in the next cycle, changes nothing.
    ASSERT_TRUE(FramesUntil([&] { return !fish->AnswersSurfaced(); }, 200));
    ASSERT_TRUE(FramesUntil([&] { return fish->AnswersSurfaced(); }, 200));
    Seconds(0.6f);
    Tap(right->gameObject());
    EXPECT_EQ(score->questionsAnswered, 1);
    EXPECT_EQ(score->questionsAnsweredCorrect, 0);
    EXPECT_EQ(score->score, 0);
    EXPECT_EQ(SoundCount("answer_wrong"), 1);
    EXPECT_EQ(SoundCount("answer_right"), 0);
    // The fish go on jumping until continue leaves the scene.
    EXPECT_GE(fish->cycles(), 1);
    EXPECT_EQ(audioManager->ambient2Source()->clip(), audioManager->fishAmbient);
}

TEST_F(TapGamesTest, TheFishJumpsAreHeardButNeverCutTheAnswersSound) {
    AskFour();
    MinigameManager& manager = Open(SceneNames::MINIGAME_FISH);
    auto* fish = engine::Object::FindObjectOfType<FishManager>(true);
    const auto isJump = [](const std::string& clip) { return clip.rfind("plop", 0) == 0 || clip.rfind("jump", 0) == 0; };
    ASSERT_TRUE(FramesUntil([&] { return fish->AnswersSurfaced(); }, 120));
    const auto played = audio->Played();
    EXPECT_TRUE(std::any_of(played.begin(), played.end(), [&](const auto& r) { return isJump(r.clip); }));
    // Right at the end of the surfacing: the next jump comes before the cheer is over.
    Seconds(2.2f);
    ASSERT_TRUE(fish->AnswersSurfaced());
    Key(static_cast<engine::KeyCode>('2'));
    ASSERT_TRUE(manager.IsAnswered());
    ASSERT_TRUE(FramesUntil([&] { return SoundCount("answer_right") == 1; }, 5));
    double cheer = 0, cheerEnds = 0;
    for (const auto& r : audio->Played())
        if (r.clip == "answer_right") cheer = r.time, cheerEnds = r.time + r.length;
    Seconds(2.5f);
    for (const auto& r : audio->Played())
        if (isJump(r.clip)) {
            EXPECT_FALSE(r.time >= cheer && r.time < cheerEnds) << r.clip << " at " << r.time;
        }
}

TEST_F(TapGamesTest, ASquidAnswerIsTappedAndEachBubbleSwirlsItsOwnWay) {
    AskFour();
    MinigameManager& manager = Open(SceneNames::MINIGAME_SQUID);
    std::vector<float> swirls;
    for (auto& a : manager.answers) swirls.push_back(a->GetComponent<engine::Animator>()->GetFloat("Swirl"));
    EXPECT_EQ(swirls, (std::vector<float>{0, 1, 2, 3}));
    Seconds(1.0f);
    Answer* right = Control(manager, "13");
    ASSERT_EQ(manager.answers[1].get(), right);
    Tap(right->gameObject());
    ASSERT_TRUE(manager.IsAnswered());
    EXPECT_EQ(score->questionsAnsweredCorrect, 1);
    EXPECT_EQ(score->score, 4);
    Tap(Control(manager, "14")->gameObject());
    EXPECT_EQ(score->questionsAnswered, 1);
    EXPECT_EQ(score->score, 4);
}

TEST_F(TapGamesTest, ANumberKeyAnswersAsATapDoes) {
    AskFour();
    MinigameManager& manager = Open(SceneNames::MINIGAME_SQUID);
    Key(static_cast<engine::KeyCode>('3'));
    ASSERT_TRUE(manager.IsAnswered());
    EXPECT_EQ(score->questionsAnswered, 1);
    EXPECT_EQ(score->questionsAnsweredCorrect, 0);
    EXPECT_EQ(manager.answers[2]->GetComponent<engine::Image>()->color(), data->wrongAnswerColor);
    Key(static_cast<engine::KeyCode>('2'));
    EXPECT_EQ(score->questionsAnswered, 1);
}

TEST_F(TapGamesTest, WithoutAQuestionTheSceneLetsTheChildGoBack) {
    data->SetCurrentQuestion(nullptr);
    MinigameManager& manager = Open(SceneNames::MINIGAME_FISH);
    EXPECT_EQ(LogLinesContaining("CATCH : MinigameManager - Start : no question"), 1);
    for (auto& a : manager.answers) EXPECT_FALSE(a->gameObject().activeSelf());
    Seconds(0.5f);
    Tap(Object("Canvas/Panels/Continue"));
    Frames(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), SceneNames::GAME);
    EXPECT_EQ(score->questionsAnswered, 0);
}

TEST_F(TapGamesTest, AnyQuestionFitsAndTheRightAnswerIsAlwaysShown) {
    const std::string longText =
        "Op de boerderij van tante Mieke wonen zeven koeien, twaalf kippen, drie varkens en een heel oude ezel. "
        "Hoeveel dieren met vier poten wonen er op de boerderij van tante Mieke?";
    for (const char* scene : {SceneNames::MINIGAME_CANNON, SceneNames::MINIGAME_FISH, SceneNames::MINIGAME_SQUID}) {
        SCOPED_TRACE(scene);
        // Five answers for four controls, the right one last.
        Ask(longText, {{"negentien dieren met vier poten", false},
                       {"achttien", false},
                       {"twintig", false},
                       {"tweeëntwintig", false},
                       {"elf dieren met vier poten", true}});
        MinigameManager& manager = Open(scene);
        EXPECT_EQ(manager.textQuestion->text(), longText);
        ASSERT_EQ(manager.shownAnswers().size(), 4u);
        ASSERT_NE(manager.RightAnswerControl(), nullptr);
        EXPECT_EQ(manager.RightAnswerControl()->answerData.answerText, "elf dieren met vier poten");
        EXPECT_TRUE(manager.RightAnswerControl()->gameObject().activeSelf());
        EXPECT_EQ(manager.RightAnswerControl()->textAnswer->text(), "elf dieren met vier poten");
        // Two answers: the other controls stay out of the way.
        Ask("Is de zon een ster?", {{"ja", true}, {"nee", false}});
        MinigameManager& two = Open(scene);
        EXPECT_EQ(std::count_if(two.answers.begin(), two.answers.end(),
                                [](const engine::Ref<Answer>& a) { return a->gameObject().activeSelf(); }),
                  2);
        // A word spelled in its sounds is never split over two lines.
        Ask("Welk woord maak je met de klanken p - ij - l?",
            {{"pijl", true}, {"pil", false}, {"peil", false}, {"paal", false}});
        EXPECT_EQ(Open(scene).textQuestion->text(),
                  "Welk woord maak je met de klanken p\u00A0-\u00A0ij\u00A0-\u00A0l?");
        // A long word among several is never broken in two: every word fits its label's line.
        Ask("Wie rijdt er met de grote vrachtwagen?", {{"een vrachtwagenchauffeur", true},
                                                     {"een voetganger", false},
                                                     {"een fietser", false},
                                                     {"een passagier", false}});
        MinigameManager& words = Open(scene);
        for (const auto& a : words.answers) {
            const engine::Text& label = *a->textAnswer;
            const engine::TextStyle style{label.font(), static_cast<int>(label.fontSize()), label.bold(), {}};
            const float width = label.GetComponent<engine::RectTransform>()->Size().x;
            std::istringstream text(label.text());
            for (std::string word; text >> word;)
                EXPECT_LE(engine::TextRenderer::Shared().Measure(word, style).width, width) << word;
        }
    }
}

TEST_F(TapGamesTest, TheYoungestHearTheShownAnswersReadAloudEachUnderItsHighlight) {
    data->SetAutoReadText(false);  // read anyway: the minigame does not ask the preference
    AddVoiceClip("Welk dier zegt boe?", 1.0f);
    for (const char* a : {"de koe", "de kat", "de hond", "de eend", "de muis"}) AddVoiceClip(a, 0.5f);
    Ask("Welk dier zegt boe?", {{"de kat", false}, {"de hond", false}, {"de eend", false}, {"de muis", false}, {"de koe", true}},
        QuestionGrade::Kleuter, QuestionCourse::WO);
    MinigameManager& manager = Open(SceneNames::MINIGAME_SQUID);
    EXPECT_TRUE(manager.audioButton->activeSelf());
    std::vector<std::string> litWhileRead;
    std::vector<std::string> heard;
    for (int f = 0; f < 30 * 8; ++f) {
        Frames(1);
        for (std::size_t i = 0; i < manager.answerHighlightTexts.size(); ++i)
            if (manager.answerHighlightTexts[i]->activeSelf() &&
                (litWhileRead.empty() || litWhileRead.back() != manager.answers[i]->answerData.answerText))
                litWhileRead.push_back(manager.answers[i]->answerData.answerText);
    }
    for (const auto& r : audio->Played()) heard.push_back(r.clip);
    // The hidden "de muis" is neither read nor lit; the right "de koe" is shown and read.
    const std::vector<std::string> shown{"de kat", "de hond", "de eend", "de koe"};
    EXPECT_EQ(litWhileRead, shown);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), DataManager::GetAudioFileName("de muis")), 0);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), DataManager::GetAudioFileName("de koe")), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), DataManager::GetAudioFileName("Welk dier zegt boe?")), 1);

    // An older child's question is not read and has no read-aloud button.
    Ask("Hoeveel is 6 + 7?", {{"13", true}, {"12", false}, {"14", false}, {"15", false}}, QuestionGrade::Derde);
    MinigameManager& older = Open(SceneNames::MINIGAME_FISH);
    EXPECT_FALSE(older.audioButton->activeSelf());
}

TEST_F(TapGamesTest, ContinueGoesBackToTheGameItCameFrom) {
    struct Case {
        GameMode mode;
        const char* back;
    };
    for (const Case c : {Case{GameMode::PLAY, SceneNames::GAME}, Case{GameMode::EXERCISE, SceneNames::EXERCISE}}) {
        SCOPED_TRACE(c.back);
        data->gameMode = c.mode;
        AskFour();
        MinigameManager& manager = Open(SceneNames::MINIGAME_SQUID);
        EXPECT_FALSE(Object("Canvas/Panels/Continue").activeSelf());
        Seconds(0.5f);
        Tap(Control(manager, "13")->gameObject());
        ASSERT_TRUE(Object("Canvas/Panels/Continue").activeInHierarchy());
        Seconds(0.5f);
        Tap(Object("Canvas/Panels/Continue"));
        Frames(2);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), c.back);
    }
    // In a practice run a right answer is worth one point.
    EXPECT_EQ(score->score, 4 + 1);
}

} // namespace
} // namespace gametest
