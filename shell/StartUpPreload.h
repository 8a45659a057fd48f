#pragma once
// The launch's first player load, started the moment the database is ready
// instead of when the start screen has been built and drawn: the store's
// set-up and this load then run on the workers while the window opens and the
// first scenes are made. The start screen takes the finished load (once)
// instead of asking for the players again. Lives on the persistent object.
//
// Only a set-up that has not finished yet gets a preload: managers whose database
// was ready before (a test's, or a later visit) leave the start screen to load
// as it always did.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
}

class StartUpPreload : public engine::Component {
public:
    enum class State { Idle, WaitingForSetup, Loading, Done, Taken };

    // Adds the preload to the persistent object (once) and starts the database
    // set-up now (unless GameManagers::BeginStore did) rather than at the object's first frame. With warmPictures
    // (a real window), the main menu's pictures and then the loaded players'
    // avatars are decoded on the workers meanwhile, so that the menu's first
    // frame only draws them.
    static void Begin(engine::GameObject& managers, bool warmPictures = false);
    // Starts decoding the main menu's pictures on the workers now, once per
    // process: called before the window opens, the largest of them is ready
    // by the time the menu draws its first frame. Begin with warmPictures
    // calls it too.
    static void WarmMenuPictures();

    // True once, when the preload's load has completed: DataManager.playersAll
    // holds it, and OnPlayersFullyLoadedDone was raised for it already. Any
    // call ends the preload, so a later visit never takes a load as its own.
    bool Take();
    State state() const { return state_; }

    void OnDestroy() override;

private:
    void Arm();
    void StartLoad();
    static void Warm(const std::vector<engine::SpritePtr>& sprites);

    State state_ = State::Idle;
    bool warmPictures_ = false;
    engine::Subscription setupDone_, setupFailed_, loaded_, playersRead_;
};
