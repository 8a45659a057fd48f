/*
 * Puts the panel tests on a running game. SetUp starts the managers and makes the canvas the
 * panels are built on, and StartGame then stores players and puts them into play with a fresh
 * score each. Exec changes the stored data through its own SQLite connection to the test's
 * database file, while the sound helpers read the audio manager's record of played clips.
 */
#include "PanelFixture.h"

#include <sqlite3.h>

#include "board/TouchCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace gametest {

void PanelTest::SetUp() {
    GameTest::SetUp();
    StartManagers();
    canvas = &engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
}

std::vector<PlayerPtr> PanelTest::StartGame(const std::vector<std::pair<std::string, QuestionGrade>>& players) {
    std::vector<PlayerPtr> added;
    for (const auto& [name, grade] : players) added.push_back(AddPlayer(name, grade));
    // Reloads after each add replace the records: take the final ones.
    std::vector<PlayerPtr> selected;
    // Matching goes by name because the pointers in added may be outdated. The outer loop keeps
    // the caller's order, a failed add is skipped, and names must be unique, or a player would be
    // selected more than once.
    for (const auto& p : added)
        for (const auto& loaded : data->playersAll)
            if (p && loaded->name == p->name) selected.push_back(loaded);
    data->gameMode = GameMode::PLAY;
    data->playersSelected = selected;
    data->playerScores.clear();
    for (const auto& p : selected) data->playerScores.push_back(std::make_shared<PlayerScore>(*p));
    if (!selected.empty()) data->SetActivePlayer(*selected.front());
    return selected;
}

QuestionPtr PanelTest::MakeQuestion(QuestionGrade grade, QuestionCourse course, const std::string& text,
                                    const std::vector<std::pair<std::string, bool>>& answers) {
    auto q = std::make_shared<Question>();
    q->id = 4242;
    q->questionGrade = grade;
    q->questionCourse = course;
    q->question = text;
    q->answers.emplace();
    int id = 1;
    // Answer ids count from 1 in the given order. Each answer keeps the question id of this
    // moment, so changing q->id later does not reach them.
    for (const auto& [answer, right] : answers) q->answers->emplace_back(id++, right, q->id, answer);
    return q;
}

void PanelTest::Exec(const std::string& sql) const {
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "data" / "verapolo.sqlite").c_str(), &handle), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, &error);
    // The text is copied before SQLite frees it, and the handle is closed before the check,
    // because a failing ASSERT returns at once.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(handle);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

std::vector<std::string> PanelTest::Sounds() const {
    std::vector<std::string> out;
    for (const auto& r : audio->Played()) out.push_back(r.clip);
    return out;
}

int PanelTest::SoundCount(const std::string& clip) const {
    int n = 0;
    for (const auto& s : Sounds()) n += s == clip;
    return n;
}

void PanelTest::ClearSounds() const { audio->ClearRecords(); }

TouchCamera& PanelTest::AddBoardCamera() {
    auto& rig = engine::GameObject::Create("CameraRig");
    return rig.AddComponent<TouchCamera>();
}

} // namespace gametest
