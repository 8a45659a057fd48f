// Read-aloud in practice runs of the youngest: with automatic read-aloud on,
// every question of a Kleuter and an Eerste run is spoken from the shipped
// voice clips, and each shown answer is lit while its clip plays, in turn.
#include <gtest/gtest.h>

#include <filesystem>

#include "PracticeFixture.h"

namespace {

using practicetest::PracticeTest;

class ExerciseReadAloudTest : public PracticeTest {
protected:
    void SetUp() override {
        PracticeTest::SetUp();
        std::filesystem::create_directory_symlink(std::filesystem::path(VERAPOLO_ASSETS_DIR) / "VoiceOvers",
                                                  assets / "VoiceOvers");
    }
    std::vector<std::string> Sounds() const {
        std::vector<std::string> out;
        for (const auto& r : audio->Played()) out.push_back(r.clip);
        return out;
    }
};

TEST_F(ExerciseReadAloudTest, EveryQuestionOfARunIsSpokenWithItsAnswersLitInTurn) {
    for (const QuestionGrade grade : {QuestionGrade::Kleuter, QuestionGrade::Eerste}) {
        SCOPED_TRACE(static_cast<int>(grade));
        const PlayerPtr child = AddPlayer(grade == QuestionGrade::Kleuter ? "Kim" : "Lotte", grade);
        ASSERT_TRUE(child);
        data->SetAutoReadText(true);
        audio->ClearRecords();
        ASSERT_NE(StartRun(child), nullptr);
        int spoken = 0;
        PlayRun([](int turn) { return turn % 2 == 0; }, [&](int turn) {
            SCOPED_TRACE("turn " + std::to_string(turn));
            PanelQuestion* panel = Question();
            const QuestionPtr question = panel->currentQuestion;
            std::vector<std::string> expected{DataManager::GetAudioFileName(question->question)};
            std::vector<int> lit;  // the highlights as they come on, in order
            const std::size_t shown = panel->shownType() == QuestionType::MULTIPLECHOICE ? panel->shownAnswers().size() : 0;
            for (std::size_t i = 0; i < shown; ++i) expected.push_back(DataManager::GetAudioFileName(panel->shownAnswers()[i].answerText));
            // Until the last shown answer was read (or the question alone, for a typed one).
            for (int frame = 0; frame < 30 * 40; ++frame) {
                int on = -1;
                for (std::size_t i = 0; i < panel->answerHighlights.size(); ++i)
                    if (panel->answerHighlights[i]->activeSelf()) {
                        EXPECT_EQ(on, -1) << "two answers lit at once";
                        on = static_cast<int>(i);
                    }
                if (on >= 0 && (lit.empty() || lit.back() != on)) lit.push_back(on);
                if (Sounds().size() == expected.size() && on < 0 && (shown == 0 || !lit.empty())) break;
                Frames(1);
            }
            EXPECT_EQ(Sounds(), expected);
            std::vector<int> inTurn;
            for (std::size_t i = 0; i < shown; ++i) inTurn.push_back(static_cast<int>(i));
            EXPECT_EQ(lit, inTurn);
            spoken += Sounds().empty() ? 0 : 1;
        }, [&](int) { audio->ClearRecords(); });  // the answer's sound is not read-aloud
        EXPECT_EQ(spoken, ExerciseManager::maxTurns);
        End()->buttonSwitchPlayer->Press();
        Frames(3);
    }
}

} // namespace
