/*
 * Passes show and hide on to the popup; without one nothing happens and IsShown is false.
 */
#include "menus/PanelConfirmDelete.h"

#include "engine/core/GameObject.h"
#include "menus/PopupVisibility.h"

void PanelConfirmDelete::Show() {
    if (popup) popup->Show();
}

void PanelConfirmDelete::Hide() {
    if (popup) popup->Hide();
}

bool PanelConfirmDelete::IsShown() const { return popup && popup->IsShown(); }
