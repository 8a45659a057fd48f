#pragma once
// The minigame scenes on the game fixture's real managers and database, with
// the shipped texts and pictures: stored players in a board game (or a
// practice run) with a question of the test's making as the current one,
// stand-ins for the scenes a minigame goes back to, and input through the
// engine's input queue, as the automation driver sends it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "board/panels/Answer.h"
#include "core/GameMode.h"
#include "core/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/InputEvent.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "minigames/MinigameManager.h"
#include "minigames/MinigameScenes.h"
#include "support/GameFixture.h"

namespace gametest {

class MinigameTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        fs::copy_file(fs::path(VERAPOLO_ASSETS_DIR) / "Text" / "translation_nl.json",
                      assets / "Text" / "translation_nl.json", fs::copy_options::overwrite_existing);
        fs::create_directory_symlink(fs::path(VERAPOLO_ASSETS_DIR) / "Sprites", assets / "Sprites");
        engine::Screen::SetSize(1920, 1080);
        engine::Screen::SetSafeArea({0, 0, 1920, 1080});
        RegisterMinigameScenes();
        for (const char* back : {SceneNames::GAME, SceneNames::EXERCISE})
            engine::SceneManager::RegisterScene(back, [] { engine::GameObject::Create("StandIn"); });
        StartManagers();
        Settle();
        players = {AddPlayer("Lotte", QuestionGrade::Derde), AddPlayer("Milan", QuestionGrade::Vijfde)};
        for (auto& p : players)
            for (const auto& loaded : data->playersAll)
                if (loaded->name == p->name) p = loaded;
        data->gameMode = GameMode::PLAY;
        data->playersSelected = players;
        // A game in progress: the way back continues it.
        data->InitGame();
        data->playerScores.clear();
        for (const auto& p : players) data->playerScores.push_back(std::make_shared<PlayerScore>(*p));
        data->SetActivePlayer(*players.front());
        score = data->playerScores.front();
        score->currentSteps = 4;
    }

    // A question with the given answers (true marks a right one), made current.
    QuestionPtr Ask(const std::string& text, const std::vector<std::pair<std::string, bool>>& answers,
                    QuestionGrade grade = QuestionGrade::Derde, QuestionCourse course = QuestionCourse::Math) {
        auto q = std::make_shared<Question>();
        q->id = Count("SELECT id FROM Question ORDER BY id LIMIT 1");
        q->questionGrade = grade;
        q->questionCourse = course;
        q->question = text;
        q->answers.emplace();
        int id = 1;
        for (const auto& [answer, right] : answers) q->answers->emplace_back(id++, right, q->id, answer);
        data->SetCurrentQuestion(q);
        data->isAnswersLoaded = true;
        return q;
    }
    QuestionPtr AskFour() { return Ask("Hoeveel is 6 + 7?", {{"12", false}, {"13", true}, {"14", false}, {"31", false}}); }

    // Loads the scene and lets it start.
    MinigameManager& Open(const char* scene) {
        EXPECT_TRUE(engine::SceneManager::LoadScene(scene));
        Frames(3);
        auto* manager = engine::Object::FindObjectOfType<MinigameManager>(true);
        EXPECT_NE(manager, nullptr);
        return *manager;
    }
    static void Seconds(float s) { Frames(static_cast<int>(s * 30.0f + 0.5f)); }

    // ---- input through the queue ----
    static void Pointer(engine::InputEvent::Type type, glm::vec2 at) {
        engine::InputEvent e;
        e.type = type;
        e.x = at.x;
        e.y = at.y;
        engine::Input::Push(e);
        Frames(1);
    }
    static glm::vec2 Centre(const engine::GameObject& object) {
        const auto r = object.GetComponent<engine::RectTransform>()->ScreenRect();
        return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
    static void Tap(glm::vec2 at) {
        Pointer(engine::InputEvent::Type::PointerMove, at);
        Pointer(engine::InputEvent::Type::PointerDown, at);
        Pointer(engine::InputEvent::Type::PointerUp, at);
    }
    static void Tap(const engine::GameObject& object) { Tap(Centre(object)); }
    static void Drag(glm::vec2 from, glm::vec2 to, int steps = 10) {
        Pointer(engine::InputEvent::Type::PointerMove, from);
        Pointer(engine::InputEvent::Type::PointerDown, from);
        for (int i = 1; i <= steps; ++i)
            Pointer(engine::InputEvent::Type::PointerMove, from + (to - from) * (static_cast<float>(i) / steps));
        Pointer(engine::InputEvent::Type::PointerUp, to);
    }
    static void Key(engine::KeyCode key) {
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::KeyDown;
        e.key = static_cast<int>(key);
        engine::Input::Push(e);
        Frames(1);
        e.type = engine::InputEvent::Type::KeyUp;
        engine::Input::Push(e);
        Frames(1);
    }

    static engine::GameObject& Object(const std::string& path) {
        engine::GameObject* o = engine::GameObject::FindByPath(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    // The control that shows the answer with this text.
    static Answer* Control(MinigameManager& manager, const std::string& text) {
        for (auto& a : manager.answers)
            if (a && a->gameObject().activeSelf() && a->answerData.answerText == text) return a.get();
        return nullptr;
    }
    int SoundCount(const std::string& clip) const {
        int n = 0;
        for (const auto& r : audio->Played()) n += r.clip == clip;
        return n;
    }

    std::vector<PlayerPtr> players;
    PlayerScorePtr score;
};

} // namespace gametest
