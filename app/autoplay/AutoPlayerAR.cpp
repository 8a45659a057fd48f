// The bot on the printed board (--mode ar): the camera must be usable before
// the game starts, the game is "GameAR", and the bot waits while the camera
// does not see the board, as a child looks for it. Taps it had queued are
// dropped when the board goes out of view (a child stops tapping then), with
// a release so that no press is left hanging.
#include "app/autoplay/AutoPlayer.h"

#include <iostream>

#include "core/ARPlatform.h"
#include "core/HolimoTrackableEventHandler.h"
#include "core/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/vision/ImageTarget.h"
#include "state/DataManager.h"

const char* AutoPlayer::GameSceneName() const { return IsAR() ? SceneNames::GAMEAR : SceneNames::GAME; }

bool AutoPlayer::CameraReady() {
    const ARPlatform::CameraState state = ARPlatform::CheckCamera();
    if (state == ARPlatform::CameraState::Usable) return true;
    const std::string why = std::string("--mode ar needs a camera that opens (") + ARPlatform::Describe(state) +
                            "); give one with --camera DEVICE|FILE";
    std::cerr << "verapolo: " << why << "\n";
    engine::Log::Error("AutoPlayer : " + why);
    exitCode = 2;
    phase_ = Phase::Done;
    engine::Engine::Quit();
    return false;
}

void AutoPlayer::FollowTracking() {
    auto* handler = FindObjectOfType<HolimoTrackableEventHandler>(true);
    if (!handler || handler == tracking_.get()) return;
    // A new visit of the scene (back from a minigame) has a handler of its own.
    tracking_ = handler;
    trackingFound_ = handler->onTrackingFound.Subscribe([this] { ++ar_.found; });
    trackingLost_ = handler->onTrackingLost.Subscribe([this] {
        ++ar_.lost;
        std::optional<engine::InputEvent> release;
        for (const Step& step : steps_)
            for (const auto& e : step.events)
                if (e.type == engine::InputEvent::Type::PointerUp) release = e;
        steps_.clear();
        if (release) engine::Input::Push(*release);
    });
    if (DataManager* data = Data(); data && !newGame_)
        newGame_ = data->onNewGame.Subscribe([this] { ++ar_.starts; });
}

bool AutoPlayer::BoardInView() {
    FollowTracking();
    auto* target = FindObjectOfType<engine::vision::ImageTarget>();
    if (target && engine::vision::IsBoardInView(target->Status())) return true;
    // The board out of view in the middle of a game, with the hint.
    if (ar_.found > 0 && Shot("ar-lost", 1.0f)) return false;
    Progress("the camera to see the board");
    return false;
}
