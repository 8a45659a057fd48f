/*
 * Judges each question by comparing the score before it with the score at booking, and stores the
 * answers by turn.
 */
#include "practice/ExerciseRunRecord.h"

#include "engine/core/GameObject.h"

void ExerciseRunRecord::Reset(int turns) {
    outcomes.assign(static_cast<std::size_t>(turns > 0 ? turns : 0), std::nullopt);
    scoreBeforeTurn.reset();
}

// The stored score is used up by one booking, so booking again changes nothing. Going from 30 to
// 30 books wrong, 30 to 40 right.
void ExerciseRunRecord::Book(int turn, int scoreNow) {
    if (turn < 1 || turn > static_cast<int>(outcomes.size()) || !scoreBeforeTurn) return;
    outcomes[static_cast<std::size_t>(turn - 1)] = scoreNow > *scoreBeforeTurn;
    scoreBeforeTurn.reset();
}

std::optional<bool> ExerciseRunRecord::OutcomeOf(int turn) const {
    if (turn < 1 || turn > static_cast<int>(outcomes.size())) return std::nullopt;
    return outcomes[static_cast<std::size_t>(turn - 1)];
}

ExerciseRunRecord& ExerciseRunRecord::On(engine::GameObject& persistent) {
    if (auto* record = persistent.GetComponent<ExerciseRunRecord>()) return *record;
    return persistent.AddComponent<ExerciseRunRecord>();
}
