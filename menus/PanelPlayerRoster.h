#pragma once
// The main menu's read-only roster of the stored players: one entry per
// player of DataManager.playersAll, in list order; a click on an entry does
// nothing. With no player the roster's display object is hidden.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class DataManager;

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

class PanelPlayerRoster : public engine::Component {
public:
    // ---- configured ----
    engine::Ref<engine::RectTransform> container;
    engine::Template entryTemplate;
    engine::Ref<engine::GameObject> display;

    // Subscribes Refresh to the game state's OnPlayersFullyLoadedDone.
    void Awake() override;
    // Container back to its origin, then Refresh.
    void Start() override;
    void OnDestroy() override;

    void Refresh();
    void Hide();

private:
    DataManager* Manager();
    void Fill();

    engine::Ref<DataManager> dataManager_;
    engine::Subscription loaded_;
};
