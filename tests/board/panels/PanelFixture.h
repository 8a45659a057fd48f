#pragma once
// The board's panels built by their builders under a canvas, on the game
// fixture's real managers and database, with stored players in a game in progress.
#include <memory>
#include <string>
#include <vector>

#include "support/GameFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class TouchCamera;

namespace gametest {

class PanelTest : public GameTest {
protected:
    void SetUp() override;

    // Stored players (through DataManager) in selection order, in a board game
    // that has begun, the first one active.
    std::vector<PlayerPtr> StartGame(const std::vector<std::pair<std::string, QuestionGrade>>& players);
    // A question with the given answers; the ones marked true are right.
    static QuestionPtr MakeQuestion(QuestionGrade grade, QuestionCourse course, const std::string& text,
                                    const std::vector<std::pair<std::string, bool>>& answers);
    // Runs an SQL statement on the game's copy of the database.
    void Exec(const std::string& sql) const;
    // Clip names played since the last ClearSounds, in order.
    std::vector<std::string> Sounds() const;
    int SoundCount(const std::string& clip) const;
    void ClearSounds() const;
    static void Seconds(float s) { Frames(static_cast<int>(s * 30.0f + 0.5f)); }
    // The camera rig of a board scene, for its counted locks.
    TouchCamera& AddBoardCamera();

    engine::GameObject* canvas = nullptr;
};

} // namespace gametest
