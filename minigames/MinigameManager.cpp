/*
 * Takes one question from display through the answer to the way back to the game. Awake connects
 * the clicks and hides the continue button; Start fetches the question and fills the controls.
 * Taps and number keys both end in AnswerQuestion, which counts the first valid answer and brings
 * up the continue button. The lists answers, answerHighlightTexts and shownAnswers_ are matched by
 * index, so their order must stay in step. answered_ closes the question, and leaving_ does the
 * same for the continue button.
 */
#include "minigames/MinigameManager.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "audio/AudioManager.h"
#include "board/panels/Answer.h"
#include "board/panels/PanelQuestion.h"
#include "core/CourseNames.h"
#include "core/StringExtensions.h"
#include "state/DataManager.h"
#include "widgets/ShowHideImage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Shrinks the font in proportion until the widest word fits on a line of its own. With a label 186
// wide, 176.7 counts as room; at size 60 a word measuring 220 gives 60 x 176.7 / 220 = 48.2, so
// 48. The size only goes down, never up.
void KeepWordsWhole(engine::Text& label) {
    const auto* rect = label.GetComponent<engine::RectTransform>();
    const float width = rect ? rect->Size().x : 0.0f;
    if (width <= 0 || label.fontSize() <= 0) return;
    engine::TextStyle style;
    style.font = label.font();
    style.size = static_cast<int>(label.fontSize());
    style.bold = label.bold();
    int widest = 0;
    std::istringstream words(label.text());
    for (std::string word; words >> word;)
        widest = std::max(widest, engine::TextRenderer::Shared().Measure(word, style).width);
    // A little room for the rounding of the size on screen.
    const float fits = width * 0.95f;
    // An empty text leaves widest at 0, which never passes the test, so the division is reached
    // only with a positive width.
    if (static_cast<float>(widest) > fits) label.SetFontSize(std::floor(label.fontSize() * fits / static_cast<float>(widest)));
}

// A word spelled out in its sounds ("p - ij - l") stays on one line: its dashes hold on to
// their neighbours with no-break spaces, as the line breaking only breaks at plain spaces.
std::string KeepSpelledWordsWhole(std::string text) {
    static const std::string dash = " - ";
    static const std::string held = "\u00A0-\u00A0";
    for (std::size_t at = text.find(dash); at != std::string::npos; at = text.find(dash, at + held.size()))
        text.replace(at, dash.size(), held);
    return text;
}

} // namespace

// Searches on each call until a DataManager is found, then keeps it. The result can be null, so
// callers check it.
DataManager* MinigameManager::Data() {
    if (!dataManager_) dataManager_ = FindObjectOfType<DataManager>(true);
    return dataManager_.get();
}

void MinigameManager::Awake() {
    // The handlers hold bare pointers to this and the answer, so the subscriptions are kept and
    // cleared in OnDestroy. Without tapToAnswer, an answer has to come through a direct call of
    // AnswerQuestion.
    if (tapToAnswer)
        for (auto& answer : answers)
            if (auto* button = answer ? answer->GetComponent<engine::Button>() : nullptr) {
                Answer* target = answer.get();
                subscriptions_.push_back(button->onClick.Subscribe([this, target] { AnswerQuestion(*target); }));
            }
    if (audioButton)
        if (auto* button = audioButton->GetComponent<engine::Button>())
            subscriptions_.push_back(button->onClick.Subscribe([this] { ReadAllText(); }));
    if (continueButton) {
        if (auto* button = continueButton->GetComponent<engine::Button>())
            subscriptions_.push_back(button->onClick.Subscribe([this] { OnClickContinue(); }));
        continueButton->SetActive(false);
    }
    DisableHighlights();
}

// Uses the stored reference rather than Data(), so no search starts during destruction.
void MinigameManager::OnDestroy() {
    subscriptions_.clear();
    // Reading aloud belongs to this visit; the next scene starts quiet.
    if (dataManager_) dataManager_->StopFullQuestion();
}

void MinigameManager::Start() {
    DataManager* data = Data();
    currentQuestion_ = data ? data->GetCurrentQuestion() : nullptr;
    const std::vector<AnswerData> all =
        currentQuestion_ ? currentQuestion_->answers.value_or(std::vector<AnswerData>{}) : std::vector<AnswerData>{};
    if (!currentQuestion_ || all.empty()) {
        // Nothing to answer: the child can still go back to the game.
        engine::Log::Error("CATCH : MinigameManager - Start : no question with answers to show");
        for (auto& answer : answers)
            if (answer) answer->gameObject().SetActive(false);
        if (audioButton) audioButton->SetActive(false);
        // Marking the question as answered blocks reading aloud, number keys and AnswerQuestion,
        // which leaves the continue button as the way on.
        answered_ = true;
        if (continueButton) continueButton->SetActive(true);
        if (continueButtonAnim) continueButtonAnim->SetTrigger("Show");
        return;
    }

    const QuestionCourse course = currentQuestion_->questionCourse;
    // Every course other than Math and WO gets the language header.
    const engine::SpritePtr header = course == QuestionCourse::Math ? headerMath
                                     : course == QuestionCourse::WO ? headerWO
                                                                    : headerLanguage;
    if (imageHeader && header) imageHeader->SetSprite(header);
    if (textHeader) textHeader->SetText(CourseName(course, currentQuestion_->questionGrade));
    if (textQuestion)
        textQuestion->SetText(KeepSpelledWordsWhole(StringExtensions::FormatQuestionString(currentQuestion_->question)));

    // Entry i belongs to control i from here on. With four controls and three picked answers, the
    // fourth control is hidden.
    shownAnswers_ = PanelQuestion::PickShownAnswers(all, answers.size());
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (!answers[i]) continue;
        const bool used = i < shownAnswers_.size();
        answers[i]->gameObject().SetActive(used);
        if (!used) continue;
        answers[i]->SetAnswer(shownAnswers_[i]);
        // A word is never broken in two: one long word shrinks to fit on its line, and several words
        // start at a size at which the widest of them fits.
        if (engine::Text* label = answers[i]->textAnswer.get()) {
            const bool words = shownAnswers_[i].answerText.find(' ') != std::string::npos;
            label->SetWrap(words);
            if (words) KeepWordsWhole(*label);
        }
    }

    // The youngest hear everything at once, whatever the auto-read preference says.
    const bool young = currentQuestion_->questionGrade <= QuestionGrade::Eerste;
    if (audioButton) audioButton->SetActive(young);
    if (young) ReadAllText();
}

// Key 1 stands for the first control, and so on up to 9, the last digit reachable from '1' by
// adding the index. At most one key counts per call, and none while paused or after an answer.
void MinigameManager::Update() {
    if (!tapToAnswer || answered_ || !currentQuestion_) return;
    if (DataManager* data = Data(); data && data->isPaused) return;
    for (std::size_t i = 0; i < answers.size() && i < 9; ++i) {
        if (!engine::Input::GetKeyDown(static_cast<engine::KeyCode>('1' + static_cast<int>(i)))) continue;
        Answer* answer = answers[i].get();
        if (!answer || !answer->gameObject().activeInHierarchy()) return;
        auto* button = answer->GetComponent<engine::Button>();
        // As for a tap: only an answer that shows (a dived fish answer does not).
        auto* group = answer->GetComponent<engine::CanvasGroup>();
        if ((button && !button->IsInteractable()) || (group && group->alpha() < 0.9f)) return;
        AnswerQuestion(*answer);
        return;
    }
}

// Reads a copy of the question that holds just the answers on the controls, so currentQuestion_
// stays whole for the later check. The highlights are cut to the same number, keeping glow i with
// answer i: three answers on four controls pass three glows.
void MinigameManager::ReadAllText() {
    DataManager* data = Data();
    if (!data || !currentQuestion_ || answered_) return;
    auto shown = std::make_shared<Question>(*currentQuestion_);
    shown->answers = shownAnswers_;
    const std::size_t n = std::min(answerHighlightTexts.size(), shownAnswers_.size());
    std::vector<engine::Ref<engine::GameObject>> highlights(answerHighlightTexts.begin(),
                                                            answerHighlightTexts.begin() + static_cast<std::ptrdiff_t>(n));
    data->PlayFullQuestion(0.5f, shown, highlights);
}

void MinigameManager::DisableHighlights() {
    for (auto& highlight : answerHighlightTexts)
        if (highlight) highlight->SetActive(false);
}

void MinigameManager::StopReading() {
    DisableHighlights();
    if (DataManager* data = Data()) data->StopFullQuestion();
}

// Stops at the shorter list, as controls past the shown answers were given none. Null when the
// right answer is not on a control.
Answer* MinigameManager::RightAnswerControl() const {
    for (std::size_t i = 0; i < answers.size() && i < shownAnswers_.size(); ++i)
        if (answers[i] && answers[i]->answerData.isCorrect) return answers[i].get();
    return nullptr;
}

void MinigameManager::Tint(Answer& answer, bool right) {
    DataManager* data = Data();
    if (auto* image = answer.GetComponentInChildren<engine::Image>())
        image->SetColor(data ? (right ? data->correctAnswerColor : data->wrongAnswerColor) : engine::Color::White());
    // Light text stays readable on the result's colours.
    if (answer.textAnswer) answer.textAnswer->SetColor(engine::Color::White());
    if (auto* mark = answer.GetComponent<ShowHideImage>()) mark->Show(right ? rightMark : wrongMark);
}

// Takes the first valid answer and refuses others with false, leaving the state untouched. Closing
// the question comes first, then the verdict, the colours, the sound and the continue button;
// listeners of onAnswered run last and find all of that done.
bool MinigameManager::AnswerQuestion(Answer& answer) {
    if (answered_ || !currentQuestion_) {
        engine::Log::Info("MinigameManager - AnswerQuestion : an answer was already given; this one does not count");
        return false;
    }
    // The address is compared first, so an empty reference is never followed.
    const bool shownHere = std::any_of(answers.begin(), answers.end(), [&](const engine::Ref<Answer>& a) {
        return a.get() == &answer && a->gameObject().activeSelf();
    });
    if (!shownHere) {
        engine::Log::Error("CATCH : MinigameManager - AnswerQuestion : the answer is not one of the shown answers");
        return false;
    }
    // Set ahead of the steps below, so a call that comes in during them is refused.
    answered_ = true;
    // From now on nothing else can be chosen.
    for (auto& control : answers)
        if (control)
            if (auto* button = control->GetComponent<engine::Button>()) button->SetInteractable(false);
    StopReading();
    DataManager* data = Data();
    // The DataManager judges the answer; without one, the answer's own flag decides.
    const bool correct = data ? data->AnswerQuestion(currentQuestion_, answer.answerData) : answer.answerData.isCorrect;
    Tint(answer, correct);
    // After a wrong choice the right answer is coloured as well, if a control shows it.
    if (!correct)
        if (Answer* right = RightAnswerControl()) Tint(*right, true);
    if (data && data->audioManager) data->audioManager->PlayEffectSound(correct ? rightAnswer : wrongAnswer, 0.5f);
    if (continueButton) continueButton->SetActive(true);
    if (continueButtonAnim) continueButtonAnim->SetTrigger("Show");
    onAnswered(correct);
    return true;
}

void MinigameManager::OnClickContinue() {
    // One press leaves; a second tap before the scene is replaced does nothing.
    if (leaving_) return;
    DataManager* data = Data();
    if (!data) return;
    // Set only once a DataManager is there, so a press without one does not block later presses.
    leaving_ = true;
    if (auto* button = continueButton ? continueButton->GetComponent<engine::Button>() : nullptr)
        button->SetInteractable(false);
    data->StopFullQuestion();
    // Another mode is only logged; the game scene is loaded all the same.
    if (data->gameMode != GameMode::PLAY && data->gameMode != GameMode::EXERCISE)
        engine::Log::Error("MinigameManager - OnClickContinue : no game or practice run to go back to");
    data->LoadGameScene();
}
