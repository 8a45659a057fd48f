#pragma once
// The question before a player is deleted. Its OK and cancel buttons are
// bound in the scene to the form's OnButtonConfirmDeleteOK and
// OnButtonConfirmDeleteCancel; only OK deletes.
#include "engine/core/Ref.h"
#include "widgets/PopupPanel.h"

namespace engine {
class Text;
}

class PanelConfirmDelete : public PopupPanel {
public:
    // Configured: the header line, which names the player to be deleted.
    engine::Ref<engine::Text> textTitle;

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
};
