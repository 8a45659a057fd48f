#pragma once
// The question before a player is deleted. Its OK and cancel buttons are
// bound in the scene to the form's OnButtonConfirmDeleteOK and
// OnButtonConfirmDeleteCancel; only OK deletes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PopupVisibility;

class PanelConfirmDelete : public engine::Component {
public:
    // Configured: shows and hides through "Show".
    engine::Ref<PopupVisibility> popup;

    void Show();
    void Hide();
    bool IsShown() const;
};
