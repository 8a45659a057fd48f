#pragma once
// The real "Exercise" scene on the game fixture's database, with the shipped
// translation, and a child's way through a run: wait for each question,
// answer it (right or wrong, tapped or typed) and press continue.
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "board/panels/Answer.h"
#include "board/panels/PanelQuestion.h"
#include "core/GameMode.h"
#include "core/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "practice/ExerciseManager.h"
#include "practice/ExerciseScene.h"
#include "practice/PanelEndExercise.h"
#include "support/GameFixture.h"

namespace practicetest {

class PracticeTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The texts the child reads, as shipped.
        std::filesystem::copy_file(std::filesystem::path(VERAPOLO_SOURCE_DIR) / "content" / "translation" / "nl.json",
                                   assets / "Text" / "translation_nl.json",
                                   std::filesystem::copy_options::overwrite_existing);
        RegisterPracticeScenes();
        engine::SceneManager::RegisterScene(SceneNames::MENU, [] { engine::GameObject::Create("MenuStandIn"); });
        StartManagers();
        // As start-up does: every player and the achievement definitions.
        int loaded = 0;
        auto done = data->OnPlayersFullyLoadedDone.Subscribe([&] { ++loaded; });
        data->LoadData();
        ASSERT_TRUE(FramesUntil([&] { return loaded > 0; }));
        Settle();
    }

    // Selects the player as the start panel does and loads the practice scene.
    ExerciseManager* StartRun(const PlayerPtr& player) {
        data->playersSelected = {player};
        data->gameMode = GameMode::EXERCISE;
        data->LoadScene(SceneNames::EXERCISE);
        Frames(3);
        return engine::Object::FindObjectOfType<ExerciseManager>();
    }

    // Runs SQL statements on the game's copy of the database.
    void Exec(const std::string& sql) const {
        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "data" / "verapolo.sqlite").c_str(), &handle), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, &error);
        const std::string message = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(handle);
        ASSERT_EQ(rc, SQLITE_OK) << message;
    }

    PanelQuestion* Question() const { return engine::Object::FindObjectOfType<PanelQuestion>(); }
    PanelEndExercise* End() const { return engine::Object::FindObjectOfType<PanelEndExercise>(); }

    static const AnswerData* RightOf(const QuestionPtr& q) {
        if (!q || !q->answers) return nullptr;
        for (const auto& a : *q->answers)
            if (a.isCorrect) return &a;
        return nullptr;
    }

    // Answers the shown question as a child would: a tap on an answer plate,
    // or the typed answer and "Klaar!". Returns the type it was asked as.
    QuestionType Answer(bool right) {
        PanelQuestion* panel = Question();
        const QuestionType type = panel->shownType();
        if (type == QuestionType::TEXTINPUT) {
            const AnswerData* r = RightOf(panel->currentQuestion);
            panel->inputField->SetText(right && r ? r->answerText : "#");
            panel->submitButton->Press();
        } else {
            for (auto& a : panel->listAnswers)
                if (a && a->gameObject().activeSelf() && a->answerData.isCorrect == right) {
                    a->GetComponent<engine::Button>()->Press();
                    break;
                }
        }
        return type;
    }

    // Waits for the turn's question, answers it and presses continue; false when none came.
    bool PlayQuestion(int turn, bool right, const std::function<void(int)>& onShown = nullptr,
                      QuestionType* askedAs = nullptr) {
        const bool shown = FramesUntil([&] {
            PanelQuestion* p = Question();
            return p && p->IsShown() && !p->IsAnswered();
        }, 4000);
        EXPECT_TRUE(shown) << "no question at turn " << turn;
        if (!shown) return false;
        EXPECT_EQ(data->currentTurn, turn);
        if (onShown) onShown(turn);
        const QuestionType type = Answer(right);
        if (askedAs) *askedAs = type;
        Question()->continueButton->GetComponent<engine::Button>()->Press();
        return true;
    }

    // Plays a whole run; `right` decides each answer by its turn. Returns the
    // types the questions were asked as, in order.
    std::vector<QuestionType> PlayRun(const std::function<bool(int)>& right,
                                      const std::function<void(int)>& onShown = nullptr,
                                      const std::function<void(int)>& onContinued = nullptr) {
        std::vector<QuestionType> asked;
        for (int turn = 1; turn <= ExerciseManager::maxTurns; ++turn) {
            QuestionType type = QuestionType::UNDEFINED;
            if (!PlayQuestion(turn, right(turn), onShown, &type)) break;
            asked.push_back(type);
            if (onContinued) onContinued(turn);
        }
        EXPECT_TRUE(FramesUntil([&] { return End() && End()->IsShown(); }, 300));
        Settle();
        return asked;
    }
};

} // namespace practicetest
