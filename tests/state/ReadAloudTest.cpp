// Clip names of spoken texts, single texts and the full-question sequence
// with its answer highlights, on the virtual clock.
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "state/ReadAnswerOnClick.h"
#include "state/ReadTextOnClick.h"
#include "support/GameFixture.h"

namespace gametest {
namespace {

TEST(ClipName, LettersAndDigitsOnlyInLowerCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"Wat is 5 + 3?", "watis53"}, {"Hoeveel is 2 + 3?", "hoeveelis23"}, {"", ""},
        {"één", "n"},                 {"èèn", "n"},                       {"Ça va, Zoë?", "avazo"},
        {"A#B\nc", "abc"},
    };
    for (const auto& [text, name] : cases) EXPECT_EQ(DataManager::GetAudioFileName(text), name) << text;
}

class ReadAloudTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartManagers();
        Frames(1);
        for (int i = 0; i < 3; ++i) {
            auto& h = engine::GameObject::Create("Highlight" + std::to_string(i));
            h.SetActive(false);
            highlights.emplace_back(&h);
        }
    }
    static QuestionPtr MakeQuestion(const std::string& text, std::vector<std::string> answers) {
        auto q = std::make_shared<Question>();
        q->question = text;
        q->answers.emplace();
        int id = 1;
        for (auto& a : answers) q->answers->emplace_back(id++, false, 0, a);
        return q;
    }
    // Steps until the virtual clock reaches t seconds after Mark().
    void Until(float t) {
        while (engine::Time::timeAsDouble() - start_ < t - 1e-4) Frames(1);
    }
    void Mark() { start_ = engine::Time::timeAsDouble(); }
    std::string On() const {
        std::string on;
        for (std::size_t i = 0; i < highlights.size(); ++i)
            if (highlights[i]->activeSelf()) on += std::to_string(i);
        return on;
    }
    int Plays(const std::string& clip) const {
        int n = 0;
        for (const auto& r : audio->Played()) n += r.clip == clip ? 1 : 0;
        return n;
    }

    std::vector<engine::Ref<engine::GameObject>> highlights;

private:
    double start_ = 0;
};

TEST_F(ReadAloudTest, SingleTextPlaysItsClipOrNothing) {
    AddVoiceClip("Wat is 5 + 3?", 1.5f);
    EXPECT_FLOAT_EQ(data->PlaySingleText("Wat is 5 + 3?"), 1.5f);
    EXPECT_EQ(audioManager->textSource()->clip()->Name(), "watis53");
    EXPECT_TRUE(audioManager->textSource()->isPlaying());
    const auto before = audio->Played().size();
    EXPECT_FLOAT_EQ(data->PlaySingleText("Zonder opname"), 0.0f);
    EXPECT_FLOAT_EQ(data->PlaySingleText(""), 0.0f);
    EXPECT_EQ(audio->Played().size(), before);
}

TEST_F(ReadAloudTest, FullQuestionReadsEachAnswerUnderItsHighlight) {
    AddVoiceClip("Hoeveel is 2 + 3?", 1.0f);
    AddVoiceClip("4", 0.5f);
    AddVoiceClip("6", 0.5f);  // "5" has no clip: a silent pause of the delay
    Mark();
    data->PlayFullQuestion(0.5f, MakeQuestion("Hoeveel is 2 + 3?", {"4", "5", "6"}), highlights);
    // question at 0.5, answers at 2.0, 3.0 (silent) and 3.5, ending at 4.5
    Until(0.3f);
    EXPECT_EQ(Plays("hoeveelis23"), 0);
    Until(0.7f);
    EXPECT_EQ(Plays("hoeveelis23"), 1);
    EXPECT_EQ(On(), "");
    Until(2.2f);
    EXPECT_EQ(On(), "0");
    EXPECT_EQ(Plays("4"), 1);
    Until(3.2f);
    EXPECT_EQ(On(), "1");
    Until(3.7f);
    EXPECT_EQ(On(), "2");
    EXPECT_EQ(Plays("6"), 1);
    Until(4.7f);
    EXPECT_EQ(On(), "");
    EXPECT_EQ(LogLinesContaining("CATCH"), 0);
}

TEST_F(ReadAloudTest, MissingQuestionClipGoesOnToTheAnswersAfterTheDelay) {
    AddVoiceClip("rood", 0.5f);
    Mark();
    data->PlayFullQuestion(0.5f, MakeQuestion("Welke kleur heeft een tomaat?", {"rood"}));
    Until(0.9f);
    EXPECT_EQ(Plays("rood"), 0);
    Until(1.1f);
    EXPECT_EQ(Plays("rood"), 1);
}

TEST_F(ReadAloudTest, ANewSequenceStopsTheRunningOne) {
    AddVoiceClip("Eerste vraag", 2.0f);
    AddVoiceClip("ja", 0.5f);
    AddVoiceClip("Tweede vraag", 1.0f);
    Mark();
    data->PlayFullQuestion(0.5f, MakeQuestion("Eerste vraag", {"ja"}), highlights);
    Until(1.0f);
    ASSERT_TRUE(audioManager->textSource()->isPlaying());
    data->PlayFullQuestion(0.5f, MakeQuestion("Tweede vraag", {}), highlights);
    EXPECT_FALSE(audioManager->textSource()->isPlaying());
    Until(6.0f);
    EXPECT_EQ(Plays("tweedevraag"), 1);
    EXPECT_EQ(Plays("ja"), 0);
    EXPECT_EQ(On(), "");
}

TEST_F(ReadAloudTest, StopLeavesTheHighlightThatIsOn) {
    AddVoiceClip("Vraag", 0.5f);
    AddVoiceClip("nee", 2.0f);
    Mark();
    data->PlayFullQuestion(0.5f, MakeQuestion("Vraag", {"nee"}), highlights);
    Until(1.7f);
    ASSERT_EQ(On(), "0");
    data->StopFullQuestion();
    EXPECT_FALSE(audioManager->textSource()->isPlaying());
    Until(5.0f);
    EXPECT_EQ(On(), "0");
}


TEST_F(ReadAloudTest, ReadButtonPlaysOneTextAndTheSequenceGoesOn) {
    AddVoiceClip("Vraag", 1.0f);
    AddVoiceClip("blauw", 0.5f);
    AddVoiceClip("Lees mij", 0.5f);
    engine::Button* button = nullptr;
    engine::Object::Instantiate([&](engine::GameObject* parent) -> engine::GameObject& {
        auto& o = engine::GameObject::Create("ReadButton", parent);
        button = &o.AddComponent<engine::Button>();
        auto& label = engine::GameObject::Create("Label", &o).AddComponent<engine::Text>();
        label.SetText("Lees mij!");
        o.AddComponent<ReadTextOnClick>().text = &label;
        return o;
    });
    Mark();
    data->PlayFullQuestion(0.5f, MakeQuestion("Vraag", {"blauw"}), highlights);
    Until(0.8f);
    button->Press();
    EXPECT_EQ(audioManager->textSource()->clip()->Name(), "leesmij");
    Until(2.2f);  // the sequence's own wait ends and it reads the answer
    EXPECT_EQ(Plays("blauw"), 1);
    EXPECT_EQ(Plays("leesmij"), 1);
}

} // namespace
} // namespace gametest

namespace gametest {
namespace {
// The button keeps what it reads: the answer data it was given may be gone.
TEST_F(ReadAloudTest, AnswerButtonReadsItsAnswerAfterTheDataItWasGivenIsGone) {
    AddVoiceClip("rood", 0.5f);
    engine::Button* button = nullptr;
    ReadAnswerOnClick* reader = nullptr;
    engine::Object::Instantiate([&](engine::GameObject* parent) -> engine::GameObject& {
        auto& o = engine::GameObject::Create("AnswerButton", parent);
        button = &o.AddComponent<engine::Button>();
        reader = &o.AddComponent<ReadAnswerOnClick>();
        return o;
    });
    {
        auto shown = std::make_unique<AnswerData>(7, true, 3, "rood");
        reader->answer = shown.get();  // as the answer element hands in its data
    }
    Mark();
    button->Press();
    EXPECT_EQ(Plays("rood"), 1);
}
}  // namespace
}  // namespace gametest
