/*
 * Takes one question from display to continue. Show fills the panel, opens it and may start
 * reading aloud; a pressed button or a typed text is then judged once, coloured and given its
 * sound, and OnClickContinue reports onAnswered, clears the marks and hides the panel. shown_ and
 * answered_ gate the input: an answer needs the first set and the second not, continuing needs
 * both. shownAnswers_ runs parallel to listAnswers, so one index serves both. Prepare can do the
 * filling ahead of Show.
 */
#include "board/panels/PanelQuestion.h"

#include <algorithm>
#include <string>

#include "audio/AudioManager.h"
#include "board/TouchCamera.h"
#include "board/panels/Answer.h"
#include "board/panels/TypedAnswer.h"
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
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace {
// The result points into the vector passed in, so that vector must stay alive and unchanged while
// it is used. It is null when no answer is marked correct.
const AnswerData* FirstRight(const std::vector<AnswerData>& answers) {
    for (const auto& a : answers)
        if (a.isCorrect) return &a;
    return nullptr;
}
} // namespace

DataManager* PanelQuestion::Data() {
    if (!dataManager_) dataManager_ = FindObjectOfType<DataManager>(true);
    return dataManager_.get();
}

TouchCamera* PanelQuestion::Camera() {
    // Only the board scene has a board camera; practice and minigames have none.
    if (!cameraLooked_) {
        touchCamera_ = FindObjectOfType<TouchCamera>(true);
        // Set even when no camera was found, so a scene without one is searched once and not at
        // each lock change.
        cameraLooked_ = true;
    }
    return touchCamera_.get();
}

void PanelQuestion::LockCamera(bool lock) {
    // One lock of our own at most, so that hiding never frees another panel's lock.
    if (lock == holdsLock_) return;
    holdsLock_ = lock;
    if (TouchCamera* camera = Camera()) camera->LockCamera(lock);
}

std::vector<engine::Ref<engine::Button>>& PanelQuestion::Buttons() {
    // The lengths alone decide whether the buttons are collected again. An empty slot or an answer
    // without a button gives a null entry, which keeps the indices of both lists in step.
    if (listAnswerButtons.size() != listAnswers.size()) {
        listAnswerButtons.clear();
        for (const auto& answer : listAnswers)
            listAnswerButtons.emplace_back(answer ? answer->GetComponent<engine::Button>() : nullptr);
    }
    return listAnswerButtons;
}

void PanelQuestion::Awake() {
    for (auto& answer : listAnswers) {
        auto* button = answer ? answer->GetComponent<engine::Button>() : nullptr;
        if (!button) continue;
        // The handler keeps a plain pointer, so the answers must live as long as the
        // subscriptions, which OnDestroy clears.
        Answer* target = answer.get();
        subscriptions_.push_back(button->onClick.Subscribe([this, target] { OnAnswerClick(*target); }));
    }
    if (submitButton)
        subscriptions_.push_back(submitButton->onClick.Subscribe([this] { OnInputAnswerClick(); }));
    // Ending the edit is not enough to submit: without one of the two keys going down, the typed
    // text just stays in the field.
    if (inputField)
        subscriptions_.push_back(inputField->onEndEdit.Subscribe([this](const std::string&) {
            // Return (or Enter) hands the typed answer in, as the button does.
            if (engine::Input::GetKeyDown(engine::KeyCode::Return) || engine::Input::GetKeyDown(engine::KeyCode::KeypadEnter)) OnInputAnswerClick();
        }));
    if (continueButton)
        if (auto* button = continueButton->GetComponent<engine::Button>())
            subscriptions_.push_back(button->onClick.Subscribe([this] { OnClickContinue(); }));
    // From here on the panel is put into the closed state that Hide also leaves, but without
    // touching the camera lock, as none has been taken yet.
    RefreshPanel();
    SetAvailable(false);
    SetAnswersActive(false);
    SetInputAnswerActive(false);
    if (animator) animator->SetBool("Show", false);
    if (cardAnimator) cardAnimator->SetBool("Show", false);
}

void PanelQuestion::OnDestroy() {
    subscriptions_.clear();
    // A panel torn down while up gives its camera lock back.
    LockCamera(false);
}

std::vector<AnswerData> PanelQuestion::PickShownAnswers(const std::vector<AnswerData>& answers, std::size_t buttons) {
    if (answers.size() <= buttons) return answers;
    // Keep the stored order; make room for the first right answer by leaving
    // out the last wrong ones.
    std::vector<AnswerData> shown;
    // With four buttons and the answers W1 W2 W3 W4 R W5, wrongRoom starts at 3: W1 to W3 use it
    // up, W4 is passed over, R takes the fourth place and the loop ends.
    const AnswerData* right = FirstRight(answers);
    std::size_t wrongRoom = right ? buttons - 1 : buttons;
    bool rightTaken = false;
    // Right answers after the first are passed over too. Three right and two wrong ones on four
    // buttons thus give three shown answers, and Fill switches the fourth button off.
    for (const auto& a : answers) {
        if (&a == right && !rightTaken) {
            shown.push_back(a);
            rightTaken = true;
        } else if (!a.isCorrect && wrongRoom > 0) {
            shown.push_back(a);
            --wrongRoom;
        }
        if (shown.size() == buttons) break;
    }
    return shown;
}

void PanelQuestion::Prepare(const QuestionPtr& question, QuestionType questionType) {
    // A visible question must not be overwritten. currentQuestion is not set here either: Show
    // sets it and fills again, so a different question may follow. Fill enables the answer
    // controls even now, but the handlers refuse input while shown_ is false.
    if (!question || shown_) return;
    Fill(*question, questionType);
    // Fitted and rasterised now, while the pawn hops, not in the frame the panel comes up.
    for (engine::Text* text : gameObject().GetComponentsInChildren<engine::Text>()) text->Prepare();
}

void PanelQuestion::Fill(const Question& question, QuestionType questionType) {
    // Whatever is not TEXTINPUT is treated as multiple choice, so the rest of the class has two
    // cases to tell apart.
    shownType_ = questionType == QuestionType::TEXTINPUT ? QuestionType::TEXTINPUT : QuestionType::MULTIPLECHOICE;
    if (textQuestion) textQuestion->SetText(StringExtensions::FormatQuestionString(question.question));

    if (imageHeader) {
        // Courses other than Math and WO share the language strip. If the chosen sprite is
        // missing, the header keeps the picture it had.
        engine::SpritePtr header = question.questionCourse == QuestionCourse::Math ? headerMath
                                   : question.questionCourse == QuestionCourse::WO ? headerWO
                                                                                   : headerLanguage;
        if (header) imageHeader->SetSprite(header);
    }
    if (textHeader) textHeader->SetText(CourseName(question.questionCourse, question.questionGrade));

    // A question without an answer list counts as one with an empty list. The local copy also
    // keeps the pointer from FirstRight valid below.
    const std::vector<AnswerData> answers = question.answers.value_or(std::vector<AnswerData>{});
    if (shownType_ == QuestionType::TEXTINPUT) {
        if (panelMultipleChoice) panelMultipleChoice->SetActive(false);
        if (panelTextInput) panelTextInput->SetActive(true);
        SetAnswersActive(false);
        SetInputAnswerActive(true);
        const AnswerData* right = FirstRight(answers);
        // One length drives both hint and limit: a length of 3 shows three dots and lets three
        // characters in. Without a right answer it is 0 and there are no dots.
        const int length = right ? TypedAnswer::Length(right->answerText) : 0;
        if (textInputPlaceholder) textInputPlaceholder->SetText(std::string(static_cast<std::size_t>(length), '.'));
        if (inputField) {
            inputField->SetTextWithoutNotify("");
            inputField->SetCharacterLimit(length);
        }
        shownAnswers_.clear();
    } else {
        if (panelMultipleChoice) panelMultipleChoice->SetActive(true);
        if (panelTextInput) panelTextInput->SetActive(false);
        shownAnswers_ = PickShownAnswers(answers, listAnswers.size());
        // Answer i goes to button i, and OnAnswerClick counts on that when it looks for the right
        // one. Buttons beyond the shown answers are switched off.
        for (std::size_t i = 0; i < listAnswers.size(); ++i) {
            if (!listAnswers[i]) continue;
            const bool used = i < shownAnswers_.size();
            listAnswers[i]->gameObject().SetActive(used);
            if (used) listAnswers[i]->SetAnswer(shownAnswers_[i]);
        }
        SetAnswersActive(true);
        SetInputAnswerActive(false);
    }
}

void PanelQuestion::Show(const QuestionPtr& question, QuestionType questionType) {
    // Checked before the lock is taken, so a missing question leaves both camera and panel as they
    // were.
    if (!question) {
        engine::Log::Error("CATCH : PanelQuestion - Show : no question");
        return;
    }
    LockCamera(true);
    currentQuestion = question;
    // Opens the gate that the previous question's answer closed; left set, it would make both
    // answer handlers ignore the new question.
    answered_ = false;
    Fill(*question, questionType);
    if (shownType_ == QuestionType::MULTIPLECHOICE && !listAnswers.empty() && listAnswers[0])
        engine::FocusManager::Offer(&listAnswers[0]->gameObject());

    // Read-aloud for those who cannot read yet.
    const bool young = question->questionGrade <= QuestionGrade::Eerste;
    // Switched on or off for each question, as the same panel may show a young grade now and a
    // higher one next.
    for (auto& button : audioButtons)
        if (button) button->SetActive(young);
    if (young) {
        if (DataManager* data = Data(); data && data->autoReadText) {
            if (shownType_ == QuestionType::TEXTINPUT) {
                // There are no answer buttons to read out here, so the question text is enough.
                data->PlaySingleText(question->question);
            } else {
                // Only what is on screen is read, each answer with its own highlight.
                auto shownQuestion = std::make_shared<Question>(*question);
                // Set on the copy, so that the shared question keeps its full answer list.
                shownQuestion->answers = shownAnswers_;
                // The highlights are cut to the number of shown answers: four highlights and three
                // answers pass on the first three. With fewer highlights than answers, all of them
                // go.
                std::vector<engine::Ref<engine::GameObject>> highlights(
                    answerHighlights.begin(),
                    answerHighlights.begin() + static_cast<std::ptrdiff_t>(std::min(answerHighlights.size(), shownAnswers_.size())));
                data->PlayFullQuestion(0.5f, shownQuestion, highlights);
            }
        }
    }

    shown_ = true;
    SetAvailable(true);
    // Focused at once, so the keyboard (on-screen or real) types into it: only
    // now, as a field on an unavailable panel refuses the focus, and afresh, as
    // the field may still be the selected object from the question before.
    if (shownType_ == QuestionType::TEXTINPUT && inputField) {
        engine::EventSystem::SetSelected(nullptr);
        engine::EventSystem::SetSelected(&inputField->gameObject());
        engine::FocusManager::Offer(&inputField->gameObject());
    }
    if (animator) animator->SetBool("Show", true);
    if (cardAnimator) cardAnimator->SetBool("Show", true);
}

bool PanelQuestion::Paused() {
    // The pause panel keeps taps off; this keeps the keyboard off too.
    DataManager* data = Data();
    // Without a DataManager the game counts as not paused, and the panel still takes input.
    return data && data->isPaused;
}

void PanelQuestion::OnAnswerClick(Answer& answer) {
    // The first answer counts; the buttons are unavailable from now on.
    if (!shown_ || answered_ || shownType_ != QuestionType::MULTIPLECHOICE || Paused()) return;
    // Set before any other work, so a second press finds the gate closed.
    answered_ = true;
    DisableHighlights();
    DataManager* data = Data();
    if (data) data->StopFullQuestion();
    SetAnswersActive(false);

    // The DataManager gives the verdict when there is one. Otherwise the answer's own flag
    // decides, and the panel still works without it.
    const bool isRight = data ? data->AnswerQuestion(currentQuestion, answer.answerData) : answer.answerData.isCorrect;
    const auto pressed = std::find_if(listAnswers.begin(), listAnswers.end(),
                                      [&](const engine::Ref<Answer>& a) { return a.get() == &answer; });
    // If the answer is not in the list, this index equals the list's size and Mark ignores it.
    const std::size_t pressedIndex = static_cast<std::size_t>(pressed - listAnswers.begin());
    Mark(pressedIndex, isRight);
    if (!isRight) {
        // After a wrong press the right answer is marked as well: pressing button 2 when button 0
        // is right colours both. The second bound matters because a switched-off button may still
        // carry the answer of an earlier question.
        for (std::size_t i = 0; i < listAnswers.size() && i < shownAnswers_.size(); ++i)
            if (listAnswers[i] && listAnswers[i]->answerData.isCorrect) {
                Mark(i, true);
                break;
            }
    }
    PlayResult(isRight);
    ShowContinue();
}

void PanelQuestion::ShowContinue() {
    if (!continueButton) return;
    continueButton->SetActive(true);
    // At the keyboard, Enter goes on at once.
    engine::FocusManager::Offer(continueButton.get());
}

void PanelQuestion::Mark(std::size_t index, bool right) {
    // An index past the end or an empty slot is a quiet no-op, so callers need not check first.
    if (index >= listAnswers.size() || !listAnswers[index]) return;
    Answer& answer = *listAnswers[index];
    DataManager* data = Data();
    if (auto* image = answer.GetComponent<engine::Image>())
        image->SetColor(data ? (right ? data->correctAnswerColor : data->wrongAnswerColor) : engine::Color::White());
    if (answer.textAnswer) answer.textAnswer->SetColor(markedAnswerTextColor);
    if (auto* mark = answer.GetComponent<ShowHideImage>()) mark->Show(right ? rightAnswerImage : wrongAnswerImage);
}

void PanelQuestion::PlayResult(bool right) {
    DataManager* data = Data();
    // A missing DataManager or audio manager just means silence; the marks do not depend on the
    // sound.
    if (data && data->audioManager) data->audioManager->PlayEffectSound(right ? rightAnswer : wrongAnswer, 0.5f);
}

void PanelQuestion::OnInputAnswerClick() {
    if (!shown_ || answered_ || shownType_ != QuestionType::TEXTINPUT || Paused()) return;
    answered_ = true;
    DataManager* data = Data();
    if (data) data->StopFullQuestion();
    // Field and button are closed before judging; the typed text stays in the field and is read
    // from there below.
    SetInputAnswerActive(false);

    const std::vector<AnswerData> answers =
        currentQuestion ? currentQuestion->answers.value_or(std::vector<AnswerData>{}) : std::vector<AnswerData>{};
    const AnswerData* right = FirstRight(answers);
    const std::string rightText = right ? right->answerText : std::string();
    const std::string typed = inputField ? inputField->text() : std::string();
    // A question without a right answer counts as wrong whatever was typed, since Matches is not
    // called then.
    const bool isRight = right && TypedAnswer::Matches(typed, rightText);
    // Unlike a pressed button, a typed answer is judged here and the DataManager is handed the
    // finished verdict.
    if (data) data->AnswerQuestion(currentQuestion, isRight);

    if (inputAnswerImage && data) inputAnswerImage->SetColor(isRight ? data->correctAnswerColor : data->wrongAnswerColor);
    // The solution is written out just after a wrong entry. RefreshPanel empties it again before
    // the next question.
    if (!isRight && textCorrectInputAnswer) textCorrectInputAnswer->SetText(rightText);
    PlayResult(isRight);
    ShowContinue();
}

void PanelQuestion::OnClickContinue() {
    // answered_ stays set after continuing, but Hide clears shown_, so a second press does not
    // report the same question twice.
    if (!shown_ || !answered_ || Paused()) return;
    // Listeners run while the panel is still up with its question. Anything they put on this panel
    // during the call is cleared and hidden by the two steps that follow, so a next question must
    // be shown later.
    onAnswered();
    RefreshPanel();
    Hide();
}

// Undoes what Mark and the typed answer left behind: colours, marks, highlights and texts. Fill
// does not reset the colours and marks, so this has to run between two questions.
void PanelQuestion::RefreshPanel() {
    if (continueButton) continueButton->SetActive(false);
    DataManager* data = Data();
    // White stands in for the default colour when there is no DataManager, as it does in Mark.
    const engine::Color plain = data ? data->defaultAnswerColor : engine::Color::White();
    for (auto& answer : listAnswers) {
        if (!answer) continue;
        if (auto* image = answer->GetComponent<engine::Image>()) image->SetColor(plain);
        if (answer->textAnswer) answer->textAnswer->SetColor(answerTextColor);
        if (auto* mark = answer->GetComponent<ShowHideImage>()) mark->Hide();
    }
    DisableHighlights();
    if (inputAnswerImage) inputAnswerImage->SetColor(plain);
    if (textCorrectInputAnswer) textCorrectInputAnswer->SetText("");
    if (inputField) inputField->SetTextWithoutNotify("");
}

void PanelQuestion::DisableHighlights() {
    for (auto& h : answerHighlights)
        if (h) h->SetActive(false);
}

void PanelQuestion::SetAvailable(bool available) {
    // Nothing on a hidden panel can be pressed, read-aloud buttons included.
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetInteractable(available);
}

void PanelQuestion::Hide() {
    // Cleared first, so the handlers refuse input from here on, even while the closing animation
    // runs.
    shown_ = false;
    SetAvailable(false);
    LockCamera(false);
    SetAnswersActive(false);
    SetInputAnswerActive(false);
    if (animator) animator->SetBool("Show", false);
    if (cardAnimator) cardAnimator->SetBool("Show", false);
}

void PanelQuestion::SetAnswersActive(bool active) {
    // Going through Buttons() picks up a list whose length has changed since the last call.
    for (auto& button : Buttons())
        if (button) button->SetInteractable(active);
}

void PanelQuestion::SetInputAnswerActive(bool active) {
    // Field and button switch together, as both lead to OnInputAnswerClick.
    if (inputField) inputField->SetInteractable(active);
    if (submitButton) submitButton->SetInteractable(active);
}
