// The bot in the minigame scenes, through the input queue only: it turns the
// cannon with the slider or the arrow keys and fires, taps a fish answer while
// it is surfaced, taps a squid answer, and presses continue.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/autoplay/AutoPlayer.h"
#include "board/panels/Answer.h"
#include "core/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/KeyCode.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "minigames/Cannon.h"
#include "minigames/FishManager.h"
#include "minigames/MinigameManager.h"
#include "state/DataManager.h"

namespace {
glm::vec2 Centre(const engine::GameObject& object) {
    if (auto* rect = object.GetComponent<engine::RectTransform>()) {
        const auto r = rect->ScreenRect();
        return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
    return {0, 0};
}

// Used in the names of the screenshots, such as cannon_answered. The last return can stand for the
// squid because the bot plays a minigame only in the three scenes InMinigameScene accepts.
std::string ShortName(const std::string& scene) {
    if (scene == SceneNames::MINIGAME_CANNON) return "cannon";
    if (scene == SceneNames::MINIGAME_FISH) return "fish";
    return "squid";
}
} // namespace

bool AutoPlayer::InMinigameScene() {
    if (engine::SceneManager::IsLoadPending()) return false;
    const std::string& scene = engine::SceneManager::ActiveSceneName();
    return scene == SceneNames::MINIGAME_CANNON || scene == SceneNames::MINIGAME_FISH || scene == SceneNames::MINIGAME_SQUID;
}

// Empty when there is no minigame manager. The slider value is rounded, so turning from 12.4 to
// 12.6 shows as progress (12 to 13) and a tremble from 12.1 to 12.2 does not.
std::string AutoPlayer::MinigameFingerprint() {
    auto* manager = FindObjectOfType<MinigameManager>();
    if (!manager) return {};
    std::string f = manager->IsAnswered() ? "|mg-answered" : "|mg-asked";
    if (auto* cannon = FindObjectOfType<Cannon>()) {
        f += cannon->HasFired() ? "|fired" : "|aim";
        if (cannon->slider) f += std::to_string(std::lround(cannon->slider->value()));
    }
    return f;
}

bool AutoPlayer::PlayMinigame() {
    const std::string scene = engine::SceneManager::ActiveSceneName();
    const std::string name = ShortName(scene);
    DataManager* data = Data();
    auto* manager = FindObjectOfType<MinigameManager>();
    if (!manager || !data) {
        Progress("the minigame of " + scene);
        return false;
    }
    if (data->isPaused) {
        Progress("the pause to end in " + scene);
        return false;
    }
    // Comes before the choice of an answer, so a finished question leads only to continue. The
    // wait of 40 frames leaves the result on screen before the tap.
    if (manager->IsAnswered()) {
        engine::GameObject* next = manager->continueButton.get();
        if (!Clickable(next)) {
            Progress("continue in " + scene);
            return false;
        }
        if (Shot(name + "_answered", 1.6f)) return true;
        Progress("the game after the minigame " + scene);
        Click(*next, 40);
        return true;
    }

    // A new visit: decide once whether to go for the right answer, and how to aim.
    if (minigameVisit_.get() != manager) {
        // Storing the manager lets this block run once per visit, so the tally and the draws are
        // not repeated on each call.
        minigameVisit_ = manager;
        minigameLooked_ = false;
        if (const PlayerPtr active = data->GetActivePlayer()) ++tallies_[active->id].minigames;
        // With right at 0.7 a draw of 0.65 goes for the right answer and one of 0.75 for a wrong
        // one.
        const bool right = std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_) < options.right;
        lastAnswerRight_ = right;
        std::vector<Answer*> wrong;
        // Bounded by both lists: with four controls and three shown answers only the first three
        // are looked at, so an unused control is not chosen.
        for (std::size_t i = 0; i < manager->answers.size() && i < manager->shownAnswers().size(); ++i)
            if (Answer* a = manager->answers[i].get(); a && !a->answerData.isCorrect) wrong.push_back(a);
        // With no wrong control to pick the right one is taken, which also keeps size() - 1 from
        // wrapping round on an empty list.
        Answer* target = right || wrong.empty()
                             ? manager->RightAnswerControl()
                             : wrong[std::uniform_int_distribution<std::size_t>(0, wrong.size() - 1)(rng_)];
        if (!target) lastAnswerRight_ = false;
        minigameTarget_ = target;
        minigameByKeys_ = std::uniform_int_distribution<int>(0, 1)(rng_) == 1;
    }
    // A child looks at the question first.
    if (!minigameLooked_) {
        if (!Settled("minigame " + scene, 1.5f)) return true;
        minigameLooked_ = true;
    }
    if (Shot(name, 0.0f)) return true;
    Answer* target = minigameTarget_.get();
    if (!target) {
        Progress("an answer to choose in " + scene);
        return false;
    }

    if (auto* cannon = FindObjectOfType<Cannon>()) {
        if (cannon->HasFired()) {
            if (Shot("cannon_fired", 0.4f)) return true;
            Progress("the cannon ball to land");
            return false;
        }
        // Aiming and firing take separate calls: the turn is queued further down, and a later call
        // fires once the cannon's current answer is the target, or aims again if it is not.
        if (cannon->currentAnswer() == target && cannon->button && Clickable(&cannon->button->gameObject())) {
            Progress(std::string("the shot to be scored (") + (lastAnswerRight_ ? "right" : "wrong") + ")");
            Click(cannon->button->gameObject(), 12);
            return true;
        }
        const RangeAnswer* sector = nullptr;
        for (const RangeAnswer& range : cannon->rangeAnswers)
            if (range.answer.get() == target) sector = &range;
        engine::Slider* slider = cannon->slider.get();
        if (!sector || !slider || !Clickable(&slider->gameObject())) {
            Progress("the cannon's slider");
            return false;
        }
        // The middle leaves the widest margin on both sides: a sector from 30 to 60 is aimed at
        // 45.
        const float aim = (sector->minAngle + sector->maxAngle) * 0.5f;
        if (minigameByKeys_) {
            const float step = std::max(cannon->keyStep, 0.5f);
            // From 20 to 45 with a step of 2 makes 12.5, rounded to 13 presses to the right. The
            // floor of 0.5 on the step rules out a division by zero.
            const int presses = std::max(1, static_cast<int>(std::lround(std::abs(aim - slider->value()) / step)));
            const int key = static_cast<int>(aim < slider->value() ? engine::KeyCode::Left : engine::KeyCode::Right);
            Progress("the cannon to turn by the arrow keys");
            for (int i = 0; i < presses; ++i) Key(key, 3);
            // Keeps the bot from judging the aim right after the last press.
            steps_.push_back({6, {}});
            // Should the keys fall short (a held key, a changed step), the slider finishes the aim.
            minigameByKeys_ = false;
            return true;
        }
        auto* rect = slider->GetComponent<engine::RectTransform>();
        if (!rect) return false;
        const auto r = rect->ScreenRect();
        const float span = slider->maxValue() - slider->minValue();
        // Maps a value to a screen x: on a slider at x 200, 400 wide, ranging from -60 to 60, the
        // value 30 lies at 200 + 400 * 0.75 = 500. An empty range gives the middle.
        const auto xOf = [&](float v) { return r.x + r.w * (span > 0 ? (v - slider->minValue()) / span : 0.5f); };
        const float y = r.y + r.h * 0.5f;
        Progress("the cannon to turn by the slider");
        Drag({xOf(slider->value()), y}, {xOf(aim), y}, 12);
        return true;
    }

    // The tap games: a fish answer only while it is up; the squid's at any time.
    engine::GameObject& control = target->gameObject();
    if (auto* fish = FindObjectOfType<FishManager>()) {
        auto* surfacing = control.GetComponent<engine::Animator>();
        // Show alone is not enough: the answer also has to be nearly opaque with its animation
        // over, so that the tap meets it at rest. Without an Animator the bot keeps waiting.
        const bool up = fish->AnswersSurfaced() && surfacing && surfacing->GetBool("Show") && surfacing->alpha() > 0.95f &&
                        !surfacing->IsPlaying();
        if (!up || !Clickable(&control)) {
            Progress("the fish answers to surface");
            return false;
        }
    } else if (!Clickable(&control)) {
        Progress("a squid answer to tap");
        return false;
    }
    Progress(std::string("the tapped answer to be scored (") + (lastAnswerRight_ ? "right" : "wrong") + ")");
    // The press goes out on the seventh update after this one; the wait is short because a fish
    // answer still has to be up by then.
    Click(Centre(control), 4);
    return true;
}
