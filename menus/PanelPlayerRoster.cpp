/*
 * Rebuilds the player entries from the game state's list, once at start and again whenever the
 * game state reports its players loaded. Refresh empties the container and hands over to Fill,
 * which makes the new entries and switches the display on or off. The game state is looked up on
 * first need and then kept in dataManager_.
 */
#include "menus/PanelPlayerRoster.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "menus/PlayerListObject.h"
#include "state/DataManager.h"

DataManager* PanelPlayerRoster::Manager() {
    if (!dataManager_) dataManager_ = FindObjectOfType<DataManager>(true);
    return dataManager_.get();
}

void PanelPlayerRoster::Awake() {
    if (DataManager* data = Manager()) loaded_ = data->OnPlayersFullyLoadedDone.Subscribe([this] { Refresh(); });
}

void PanelPlayerRoster::Start() {
    if (container) container->SetAnchoredPosition({0, 0});
    Refresh();
}

void PanelPlayerRoster::OnDestroy() { loaded_.Reset(); }

void PanelPlayerRoster::Refresh() {
    if (container) {
        for (const auto& child : container->gameObject().children()) {
            // Switched off first, so the old entry is out of sight even if Destroy takes effect
            // later than this call.
            child->SetActive(false);
            Destroy(child.get());
        }
    }
    Fill();
}

void PanelPlayerRoster::Fill() {
    DataManager* data = Manager();
    const bool any = data && !data->playersAll.empty();
    if (any && container && entryTemplate) {
        for (const auto& player : data->playersAll) {
            auto& entry = Instantiate(entryTemplate, &container->gameObject());
            entry.SetName("Player " + std::to_string(player->id));
            if (auto* item = entry.GetComponent<PlayerListObject>()) item->Init(player, nullptr);
        }
    }
    if (display) display->SetActive(any);
    engine::Log::Info("PanelPlayerRoster : " + std::to_string(data ? data->playersAll.size() : 0) + " players");
}

void PanelPlayerRoster::Hide() { gameObject().SetActive(false); }
