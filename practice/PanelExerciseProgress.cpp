/*
 * Keeps one state per question and draws the strip from it. The setters change the state of a turn
 * and then call Paint, which alone decides colours, size, mark and number. Reset has to come
 * first: it sets the number of turns, and until then the setters ignore every turn as out of
 * range. The progress text changes only with Reset and SetCurrent.
 */
#include "practice/PanelExerciseProgress.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "state/DataManager.h"
#include "state/LocalizeTextFormatted.h"

namespace {
constexpr float kCurrentScale = 1.25f;
}

void PanelExerciseProgress::Reset(int turns) {
    steps_.assign(static_cast<std::size_t>(std::max(0, turns)), Step::Upcoming);
    for (int turn = 1; turn <= this->turns(); ++turn) Paint(turn);
    if (textProgress) textProgress->SetText(ProgressText(1));
}

// Moving from 3 to 4 turns dot 3 to Done only if it is still Current; a Right or Wrong already set
// for it stays.
void PanelExerciseProgress::SetCurrent(int turn) {
    if (turn < 1 || turn > turns()) return;
    // Only one dot is lit: one still lit from before is only passed.
    for (int t = 1; t <= turns(); ++t)
        if (steps_[static_cast<std::size_t>(t - 1)] == Step::Current && t != turn) {
            steps_[static_cast<std::size_t>(t - 1)] = Step::Done;
            Paint(t);
        }
    steps_[static_cast<std::size_t>(turn - 1)] = Step::Current;
    Paint(turn);
    if (textProgress) textProgress->SetText(ProgressText(turn));
}

void PanelExerciseProgress::SetResult(int turn, bool right) {
    if (turn < 1 || turn > turns()) return;
    steps_[static_cast<std::size_t>(turn - 1)] = right ? Step::Right : Step::Wrong;
    Paint(turn);
}

void PanelExerciseProgress::SetDone(int turn) {
    if (turn < 1 || turn > turns()) return;
    steps_[static_cast<std::size_t>(turn - 1)] = Step::Done;
    Paint(turn);
}

PanelExerciseProgress::Step PanelExerciseProgress::StepOf(int turn) const {
    if (turn < 1 || turn > turns()) return Step::Upcoming;
    return steps_[static_cast<std::size_t>(turn - 1)];
}

// Returns an empty text while there is no DataManager, and looks for it again next time.
std::string PanelExerciseProgress::ProgressText(int turn) {
    if (!dataManager_) dataManager_ = FindObjectOfType<DataManager>(true);
    if (!dataManager_) return {};
    return LocalizeTextFormatted::Format(dataManager_->translation.GetParameterValue("scene_practice_progress"),
                                         {std::to_string(turn), std::to_string(turns())});
}

// Does not check the turn: callers pass 1 to turns().
void PanelExerciseProgress::Paint(int turn) {
    const auto i = static_cast<std::size_t>(turn - 1);
    const Step step = steps_[i];
    const bool last = turn == turns();
    if (i < dots.size() && dots[i]) {
        engine::Image& dot = *dots[i];
        switch (step) {
            // In a run of 10, dot 10 has its own colour only while it waits; once asked or
            // answered it is coloured like the others.
            case Step::Upcoming: dot.SetColor(last ? minigameColor : upcomingColor); break;
            case Step::Current: dot.SetColor(currentColor); break;
            case Step::Right: dot.SetColor(rightColor); break;
            case Step::Wrong: dot.SetColor(wrongColor); break;
            case Step::Done: dot.SetColor(doneColor); break;
        }
        if (auto* rect = dot.gameObject().GetComponent<engine::RectTransform>()) {
            // Setting 1.0 as well shrinks a dot that was lit before.
            const float s = step == Step::Current ? kCurrentScale : 1.0f;
            rect->SetScale({s, s});
        }
    }
    // The mark and the number take each other's place, so numberColor is seen only on waiting dots
    // before the last.
    const bool marked = step == Step::Right || step == Step::Wrong;
    if (i < marks.size() && marks[i]) {
        marks[i]->gameObject().SetActive(marked);
        if (marked) marks[i]->SetSprite(step == Step::Right ? rightMark : wrongMark);
    }
    if (i < numbers.size() && numbers[i]) {
        numbers[i]->gameObject().SetActive(!marked);
        const bool light = step == Step::Current || step == Step::Done || (step == Step::Upcoming && last);
        numbers[i]->SetColor(light ? currentNumberColor : numberColor);
    }
}
