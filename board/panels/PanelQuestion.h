#pragma once
// Shows one question, as multiple choice (four answer buttons) or as a typed
// answer, checks the answer through DataManager, colours the result, plays
// its sound, shows the right answer after a wrong one, reads the question
// aloud for the youngest, and raises onAnswered on "continue". The board
// game, the practice run and the minigame scenes all use it.
//
// Only the first answer counts: every answer control becomes unavailable at
// once. A question with more answers than buttons shows the right one among
// them, and read-aloud reads only the answers shown.
#include <string>
#include <vector>

#include "core/Question.h"
#include "core/QuestionType.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class InputField;
class Text;
} // namespace engine

class Answer;
class DataManager;
class ShowHideImage;
class TouchCamera;

class PanelQuestion : public engine::Component {
public:
    // ---- configured ----
    engine::Ref<engine::Text> textQuestion;
    engine::Ref<engine::Image> imageHeader;
    engine::Ref<engine::Text> textHeader;  // the course's name on the header
    engine::SpritePtr headerMath, headerLanguage, headerWO;
    engine::Ref<engine::GameObject> panelMultipleChoice, panelTextInput;
    std::vector<engine::Ref<Answer>> listAnswers;                  // buttons A, B, C, D
    std::vector<engine::Ref<engine::GameObject>> answerHighlights;  // same order
    std::vector<engine::Ref<engine::GameObject>> audioButtons;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Image> inputAnswerImage;
    engine::Ref<engine::Button> submitButton;
    engine::Ref<engine::Text> textInputPlaceholder;
    engine::Ref<engine::Text> textCorrectInputAnswer;
    engine::Ref<engine::GameObject> continueButton;
    engine::AudioClipPtr rightAnswer, wrongAnswer;
    engine::SpritePtr rightAnswerImage, wrongAnswerImage;
    engine::Ref<engine::Animator> animator;      // "Show"
    engine::Ref<engine::Animator> cardAnimator;  // "Show", optional
    engine::Color answerTextColor{59, 51, 85, 255};
    engine::Color markedAnswerTextColor = engine::Color::White();

    // ---- state ----
    QuestionPtr currentQuestion;
    // The button of each entry of listAnswers, found on first use.
    std::vector<engine::Ref<engine::Button>> listAnswerButtons;

    engine::Event<> onAnswered;

    void Awake() override;
    void OnDestroy() override;

    void Show(const QuestionPtr& question, QuestionType questionType);
    // Fills the hidden panel with the coming question and makes its texts'
    // pictures now (while the pawn hops), so that Show has nothing left to draw
    // anew; does nothing while a question is up.
    void Prepare(const QuestionPtr& question, QuestionType questionType);
    void OnAnswerClick(Answer& answer);
    void OnInputAnswerClick();
    void OnClickContinue();
    void RefreshPanel();
    void DisableHighlights();
    void Hide();
    void SetAnswersActive(bool active);
    void SetInputAnswerActive(bool active);

    bool IsShown() const { return shown_; }
    bool IsAnswered() const { return answered_; }
    QuestionType shownType() const { return shownType_; }
    // The answers on the buttons, in button order (those beyond are hidden).
    const std::vector<AnswerData>& shownAnswers() const { return shownAnswers_; }

    // The answers a panel with `buttons` controls shows, in stored order: all
    // of them when they fit, else the first right one and the first wrong ones.
    static std::vector<AnswerData> PickShownAnswers(const std::vector<AnswerData>& answers, std::size_t buttons);

private:
    // The question's texts, header and answer controls (or typed-answer field).
    void Fill(const Question& question, QuestionType questionType);
    DataManager* Data();
    TouchCamera* Camera();
    bool Paused();
    void SetAvailable(bool available);
    std::vector<engine::Ref<engine::Button>>& Buttons();
    void Mark(std::size_t index, bool right);
    // "Verder" shows once answered (and takes the keyboard's focus).
    void ShowContinue();
    void PlayResult(bool right);
    void LockCamera(bool lock);

    engine::Ref<DataManager> dataManager_;
    engine::Ref<TouchCamera> touchCamera_;
    bool cameraLooked_ = false;
    bool holdsLock_ = false;
    bool shown_ = false;
    bool answered_ = false;
    QuestionType shownType_ = QuestionType::MULTIPLECHOICE;
    std::vector<AnswerData> shownAnswers_;
    std::vector<engine::Subscription> subscriptions_;
};
