#pragma once
// The update screen's panel: this build may no longer be used, and its button
// opens the game's page in the store (the storePageUrl setting) in the browser.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "widgets/PopupPanel.h"

namespace engine {
class Button;
}

class PanelUpdate : public PopupPanel {
public:
    // ---- configured ----
    engine::Ref<engine::Button> buttonUpdate;

    // Binds buttonUpdate to OnButtonUpdate.
    void Start() override;
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    // Opens the store page; false (logged) when none is configured or it cannot be opened.
    bool OnButtonUpdate();

    // The panel "PanelUpdate" under the screen's content node, hidden.
    static PanelUpdate& Build(engine::GameObject& parent);

    static constexpr const char* kStorePageSetting = "storePageUrl";
    static constexpr const char* kStorePageEnvironment = "VERAPOLO_STORE_PAGE_URL";

private:
    engine::Subscription click_;
};
