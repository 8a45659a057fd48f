#pragma once
// The question before a player is deleted. Its OK and cancel buttons are
// bound in the scene to the form's OnButtonConfirmDeleteOK and
// OnButtonConfirmDeleteCancel; only OK deletes.
#include "widgets/PopupPanel.h"

class PanelConfirmDelete : public PopupPanel {
public:
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
};
