#pragma once
// How each question of the practice run in progress went, kept on the
// persistent game-state object: the "Exercise" scene is built anew when the
// child comes back from the closing minigame, and the progress strip should
// still show the checks and crosses of the questions before it, and how the
// minigame itself went.
#include <optional>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class ExerciseRunRecord : public engine::Component {
public:
    // Per turn (1-based at index turn - 1): right, wrong, or not known.
    std::vector<std::optional<bool>> outcomes;
    // The active player's score when the current question was asked.
    std::optional<int> scoreBeforeTurn;

    // Starts a run of `turns` questions, none answered.
    void Reset(int turns);
    // Books how a turn went, when the score before it is known.
    void Book(int turn, int scoreNow);
    std::optional<bool> OutcomeOf(int turn) const;

    // The record on `persistent`, added there the first time.
    static ExerciseRunRecord& On(engine::GameObject& persistent);
};
