/*
 * Puts the coming minigame question on the panel and, on the start button, loads the scene that
 * fits its type. Prepare can fill the texts ahead of time; Show fills them again, remembers the
 * type, locks the board camera and makes the button usable. OnStartClick turns the remembered type
 * into a scene name through SceneFor and passes it to DataManager. The camera lock is held until
 * the panel is destroyed.
 */
#include "board/panels/PanelStartMinigame.h"

#include "board/TouchCamera.h"
#include "core/CourseNames.h"
#include "core/SceneNames.h"
#include "core/StringExtensions.h"
#include "state/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

DataManager* PanelStartMinigame::Data() {
    if (!dataManager_) dataManager_ = FindObjectOfType<DataManager>(true);
    return dataManager_.get();
}

namespace {
// Names the type for the error in OnStartClick. The return after the switch covers a value outside
// the listed cases.
const char* QuestionTypeName(QuestionType t) {
    switch (t) {
        case QuestionType::UNDEFINED: return "UNDEFINED";
        case QuestionType::MULTIPLECHOICE: return "MULTIPLECHOICE";
        case QuestionType::TEXTINPUT: return "TEXTINPUT";
        case QuestionType::CANNONGAME: return "CANNONGAME";
        case QuestionType::FISHGAME: return "FISHGAME";
        case QuestionType::SQUIDGAME: return "SQUIDGAME";
    }
    return "UNKNOWN";
}
} // namespace

std::string PanelStartMinigame::SceneFor(QuestionType questionType) {
    switch (questionType) {
        case QuestionType::CANNONGAME: return SceneNames::MINIGAME_CANNON;
        case QuestionType::FISHGAME: return SceneNames::MINIGAME_FISH;
        case QuestionType::SQUIDGAME: return SceneNames::MINIGAME_SQUID;
        default: return {};
    }
}

void PanelStartMinigame::Awake() {
    if (button) click_ = button->onClick.Subscribe([this] { OnStartClick(); });
    // Hidden, the start button cannot be pressed.
    if (button) button->SetInteractable(false);
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetInteractable(false);
    if (animator) animator->SetBool("Show", false);
    if (cardAnimator) cardAnimator->SetBool("Show", false);
}

void PanelStartMinigame::OnDestroy() {
    click_.Reset();
    // Releases the lock only if Show took it, so a panel that was never shown leaves the camera as
    // it is.
    if (holdsLock_)
        if (auto* camera = FindObjectOfType<TouchCamera>(true)) camera->LockCamera(false);
    holdsLock_ = false;
}

void PanelStartMinigame::Fill(const Question& question) {
    if (textQuestion) textQuestion->SetText(StringExtensions::FormatQuestionString(question.question));
    // Math and WO have headers of their own; any other course gets the language header. If the
    // chosen sprite isn't set, the picture stays as it was.
    engine::SpritePtr header = question.questionCourse == QuestionCourse::Math ? headerMath
                               : question.questionCourse == QuestionCourse::WO ? headerWO
                                                                               : headerLanguage;
    if (imageHeader && header) imageHeader->SetSprite(header);
    if (textHeader) textHeader->SetText(CourseName(question.questionCourse, question.questionGrade));
}

void PanelStartMinigame::Prepare(const QuestionPtr& question) {
    // While the panel is up its question must stay, so a late call may not overwrite the text
    // being read.
    if (!question || shown_) return;
    Fill(*question);
    for (engine::Text* text : gameObject().GetComponentsInChildren<engine::Text>()) text->Prepare();
}

void PanelStartMinigame::Show(const QuestionPtr& question, QuestionType questionType) {
    // Locks once however often Show is called, to match the single release in OnDestroy. If no
    // camera is found the flag stays false, and a later Show tries again.
    if (!holdsLock_)
        if (auto* camera = FindObjectOfType<TouchCamera>(true)) {
            camera->LockCamera(true);
            holdsLock_ = true;
        }
    // Without a question the panel still opens, with the texts it already had.
    if (question) Fill(*question);
    questionType_ = questionType;
    shown_ = true;
    if (button) button->SetInteractable(true);
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetInteractable(true);
    if (animator) animator->SetBool("Show", true);
    if (cardAnimator) cardAnimator->SetBool("Show", true);
}

void PanelStartMinigame::OnStartClick() {
    if (!shown_) return;
    // Only the three minigame types have a scene. For MULTIPLECHOICE, for instance, the name comes
    // back empty, the error is logged, and the button stays usable because it is switched off only
    // further down.
    const std::string scene = SceneFor(questionType_);
    if (scene.empty()) {
        engine::Log::Error(std::string("This shouldn't be happening: QuestionType cannot be ") +
                           QuestionTypeName(questionType_) + " at the moment");
        return;
    }
    // One press loads the scene; a second tap before it is replaced does nothing.
    if (button) button->SetInteractable(false);
    if (DataManager* data = Data()) data->LoadScene(scene);
}
