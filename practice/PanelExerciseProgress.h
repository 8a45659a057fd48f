#pragma once
// The run's progress along the top of the practice screen: "Vraag 3 van 10"
// and one dot per question, the current one lit, the answered ones green with
// a check or red with a cross, the last one marked as the closing minigame.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

class DataManager;

class PanelExerciseProgress : public engine::Component {
public:
    enum class Step { Upcoming, Current, Right, Wrong, Done };

    // ---- configured ----
    std::vector<engine::Ref<engine::Image>> dots;   // one per question, in order
    std::vector<engine::Ref<engine::Image>> marks;  // the check or cross on each dot
    std::vector<engine::Ref<engine::Text>> numbers; // the question number on each dot
    engine::Ref<engine::Text> textProgress;
    engine::SpritePtr rightMark, wrongMark;
    engine::Color upcomingColor, currentColor, rightColor, wrongColor, doneColor, minigameColor;
    engine::Color numberColor, currentNumberColor;

    // Starts a run of `turns` questions, none answered.
    void Reset(int turns);
    // The question being asked (1-based).
    void SetCurrent(int turn);
    // How a question went.
    void SetResult(int turn, bool right);
    // A question answered before this screen was built (how it went is not known here).
    void SetDone(int turn);

    Step StepOf(int turn) const;
    int turns() const { return static_cast<int>(steps_.size()); }

private:
    void Paint(int turn);
    std::string ProgressText(int turn);

    engine::Ref<DataManager> dataManager_;
    std::vector<Step> steps_;
};
