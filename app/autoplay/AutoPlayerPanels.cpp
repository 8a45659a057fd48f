// The bot on the board's panels: the tutorial, the question (a tap on an
// answer or a typed answer), continue after the answer, the minigame start.
#include "app/autoplay/AutoPlayer.h"

#include <random>

#include "board/panels/Answer.h"
#include "board/panels/PanelQuestion.h"
#include "board/panels/PanelStartMinigame.h"
#include "board/panels/PanelTutorial.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "state/DataManager.h"

// Deals with at most one panel per call, trying the tutorial, then the question, then the minigame
// start. True means it clicked something or stopped early because of Shot or Settled; false means
// it found nothing it could click, and PlayPractice then falls back to its own progress message.
// Those early stops come before the click, so the next call simply starts again from the top.
bool AutoPlayer::PlayPanels() {
    if (auto* tutorial = FindObjectOfType<PanelTutorial>(); tutorial && tutorial->continueButton &&
                                                            Clickable(&tutorial->continueButton->gameObject())) {
        if (Shot("tutorial", 1.5f)) return true;
        Progress("the tutorial to close");
        Click(tutorial->continueButton->gameObject(), 20);
        return true;
    }
    if (auto* question = FindObjectOfType<PanelQuestion>(); question && question->IsShown()) {
        if (!question->IsAnswered()) {
            // A child reads first; the card has also finished sliding in by then.
            if (!Settled("question", 1.0f)) return true;
            if (Shot("question", 0.0f)) return true;
            // options.right is the chance of aiming for a right answer: at 0.8 a draw of 0.5 aims
            // right and 0.9 aims wrong, and at 0 every draw aims wrong. The draw follows the early
            // returns above, so calls that only wait take nothing from rng_.
            const bool right = std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_) < options.right;
            // Kept in members because the marked answer is met in a later call, which picks its
            // screenshot by them.
            lastAnswerRight_ = right;
            lastAnswerTyped_ = false;
            if (question->panelMultipleChoice && question->panelMultipleChoice->activeInHierarchy()) {
                std::vector<engine::GameObject*> wanted, other;
                for (auto& button : question->listAnswerButtons) {
                    if (!button || !Clickable(&button->gameObject())) continue;
                    const Answer* answer = button->GetComponent<Answer>();
                    // The Answer may sit on the button's own object or on a child below it; a
                    // button with neither is left out.
                    if (!answer) answer = button->gameObject().GetComponentInChildren<Answer>();
                    if (!answer) continue;
                    (answer->answerData.isCorrect == right ? wanted : other).push_back(&button->gameObject());
                }
                // When no clickable button is of the drawn kind, one of the other kind is tapped
                // so the turn still moves on.
                auto& from = wanted.empty() ? other : wanted;
                if (from.empty()) {
                    Progress("answer buttons on the question panel");
                    return false;
                }
                Progress(std::string("the answer to be marked (") + (right ? "right" : "wrong") + ", " +
                         std::to_string(wanted.size()) + " to choose from)");
                // The distribution includes its upper bound, hence size minus one: three
                // candidates give index 0 to 2. The empty check above must stay ahead of this, as
                // zero minus one would wrap to a huge index.
                Click(*from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng_)], 25);
                return true;
            }
            if (question->inputField && question->submitButton && question->inputField->gameObject().activeInHierarchy()) {
                // A typed question shows no answers: the right one is the question's own.
                std::string text = "weet ik niet";
                // The first answer marked correct is typed. The preset text stays when a wrong
                // answer was drawn, or when the question has no answer list or no correct entry.
                if (right && question->currentQuestion && question->currentQuestion->answers)
                    for (const AnswerData& a : *question->currentQuestion->answers)
                        if (a.isCorrect) {
                            text = a.answerText;
                            break;
                        }
                Progress(std::string("the typed answer to be marked (") + (right ? "right" : "wrong") + ")");
                if (const PlayerPtr active = Data()->GetActivePlayer()) ++tallies_[active->id].typed;
                lastAnswerTyped_ = true;
                // The field is clicked before typing and submit comes last, so the text is in
                // place when the answer is handed in.
                Click(question->inputField->gameObject(), 25);
                Type(text);
                Click(question->submitButton->gameObject(), 10);
                return true;
            }
            Progress("an answer control on the question panel");
            return false;
        }
        if (question->continueButton && Clickable(question->continueButton.get())) {
            // A wrong typed answer meets both checks: once this one returns false, the general
            // wrong shot on the next line is asked for too.
            if (!lastAnswerRight_ && lastAnswerTyped_ && Shot("wrong-typed", 1.2f)) return true;
            if (!lastAnswerRight_ && Shot("wrong", 1.2f)) return true;
            if (lastAnswerRight_ && Shot("score", 0.7f)) return true;
            Progress("the next turn after continue");
            Click(*question->continueButton, 30);
            return true;
        }
        Progress("continue on the question panel");
        return false;
    }
    // Finding the panel object is not enough: the animator's Show flag must be set and the button
    // clickable before the bot acts on it.
    if (auto* start = FindObjectOfType<PanelStartMinigame>();
        start && start->animator && start->animator->GetBool("Show") && start->button && Clickable(&start->button->gameObject())) {
        // The card slides in first; the minigame is counted once its scene is up.
        if (!Settled("minigame announcement", 1.0f)) return true;
        if (Shot("minigame-start", 0.0f)) return true;
        Progress("the minigame scene");
        Click(start->button->gameObject(), 30);
        return true;
    }
    return false;
}
