#pragma once
// The multiple-choice logic every minigame scene shares: it shows the current
// question and its answers on the scene's answer controls, reads them aloud
// for the youngest, scores the one answer a child gives, shows which answer
// was right and, on continue, goes back to the game (board or practice).
//
// Only the first answer counts: from then on every answer control is
// unavailable, and onAnswered lets the scene's own controls (the cannon's
// slider and fire button) follow. With fewer controls than answers the right
// answer is always among those shown, and only the shown answers are read.
#include <vector>

#include "core/AnswerData.h"
#include "core/Question.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

class Answer;
class DataManager;

class MinigameManager : public engine::Component {
public:
    // ---- configured ----
    engine::Ref<engine::GameObject> audioButton;  // read-aloud; shown for Kleuter and Eerste only
    engine::Ref<engine::Text> textQuestion;
    engine::Ref<engine::Text> textHeader;  // the course's name on the header
    std::vector<engine::Ref<Answer>> answers;  // in the order of the question's answers
    std::vector<engine::Ref<engine::GameObject>> answerHighlightTexts;  // one per answer control
    engine::SpritePtr headerMath, headerLanguage, headerWO;
    engine::Ref<engine::Image> imageHeader;
    engine::Ref<engine::GameObject> continueButton;  // inactive until the answer is given
    engine::Ref<engine::Animator> continueButtonAnim;  // trigger "Show"
    engine::AudioClipPtr wrongAnswer, rightAnswer;
    engine::SpritePtr rightMark, wrongMark;  // the check and cross on a marked answer
    // A tap on an answer control's button answers (the fish and squid games),
    // and so do the number keys 1 to 4 for the controls in order, while the
    // control shows; the cannon answers for its controls instead.
    bool tapToAnswer = false;

    // Raised once, with whether the answer was right, after it was scored.
    engine::Event<bool> onAnswered;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Reads the question and the shown answers aloud, each answer with its highlight.
    void ReadAllText();
    // Scores the chosen answer; false when refused (already answered, no question).
    bool AnswerQuestion(Answer& answer);
    void DisableHighlights();
    // Ends any reading aloud and its highlights (the child has chosen).
    void StopReading();
    void OnClickContinue();

    bool IsAnswered() const { return answered_; }
    const QuestionPtr& currentQuestion() const { return currentQuestion_; }
    // The answers on the controls, in control order (controls beyond are inactive).
    const std::vector<AnswerData>& shownAnswers() const { return shownAnswers_; }
    // The control that shows the right answer, or null.
    Answer* RightAnswerControl() const;

private:
    DataManager* Data();
    void Tint(Answer& answer, bool right);

    engine::Ref<DataManager> dataManager_;
    QuestionPtr currentQuestion_;
    std::vector<AnswerData> shownAnswers_;
    bool answered_ = false;
    bool leaving_ = false;
    std::vector<engine::Subscription> subscriptions_;
};
