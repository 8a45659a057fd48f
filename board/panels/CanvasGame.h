#pragma once
// The board scene's interface root. Once a pawn has landed it waits for the
// turn's question and shows it: in the question panel for a question turn, in
// the minigame start panel for a minigame turn.
//
// A question that never arrives (an empty pool for that grade, course and
// type, or a failed draw) does not keep the game waiting: after
// questionWaitSeconds the panel asks again as multiple choice, then in each
// other course of the player; when nothing comes at all, the turn ends with
// 0 points and a log line. A minigame turn whose scene does not exist is
// played as a multiple-choice question here.
#include <optional>
#include <vector>

#include "core/QuestionCourse.h"
#include "core/QuestionType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DataManager;
class PanelPause;
class PanelQuestion;
class PanelStartMinigame;
class PanelTabs;

class CanvasGame : public engine::Component {
public:
    // ---- configured ----
    engine::Ref<PanelQuestion> panelQuestion;
    engine::Ref<PanelStartMinigame> panelStartMinigame;
    engine::Ref<PanelPause> panelPause;
    engine::Ref<PanelTabs> panelTabs;
    // How long a question may take before it counts as missing, on the game's
    // clock and on the wall clock both (the database works in real time also
    // when the game runs on a virtual clock). Pauses do not count.
    float questionWaitSeconds = 5.0f;

    // Starts waiting for the turn's question. The course, when given, is the
    // one asked for; the fallback then tries it as multiple choice first.
    void ShowQuestion(QuestionType questionType);
    void ShowQuestion(QuestionType questionType, QuestionCourse askedCourse);
    engine::Task ShowQuestionAsync(QuestionType questionType, std::optional<QuestionCourse> askedCourse);

    bool IsWaiting() const { return waiting_.IsRunning(); }

    // Called when the pawn sets off: once the turn's question is in, its
    // panel is filled and its texts made while the pawn hops, so that the
    // landing only has to show it.
    void PrepareQuestion(QuestionType questionType);
    engine::Task PrepareQuestionAsync(QuestionType questionType);

    // The requests the fallback makes after a question of this type and course
    // did not arrive: multiple choice in the asked course (unless that was
    // just asked), then in each other course of the player, in course order.
    static std::vector<QuestionCourse> FallbackCourses(QuestionType questionType,
                                                       std::optional<QuestionCourse> askedCourse, bool hasFrench);

private:
    DataManager* Data();
    void Present(QuestionType questionType);
    void EndTurnWithoutQuestion(QuestionType questionType, std::optional<QuestionCourse> askedCourse);

    engine::Ref<DataManager> dataManager_;
    engine::TaskHandle waiting_;
    engine::TaskHandle preparing_;
};
