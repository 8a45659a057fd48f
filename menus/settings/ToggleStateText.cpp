/*
 * Compares the switch with the state last shown on each late update and rewrites the word only
 * when they differ.
 */
#include "menus/settings/ToggleStateText.h"

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "state/DataManager.h"

void ToggleStateText::LateUpdate() {
    if (!toggle || !text) return;
    const int state = toggle->isOn() ? 1 : 0;
    if (state == shown_) return;
    if (!dataManager_) dataManager_ = FindObjectOfType<DataManager>(true);
    if (!dataManager_) return;
    // Recorded only once the data manager is found; until then each frame tries again.
    shown_ = state;
    text->SetText(dataManager_->translation.GetParameterValue(state ? onKey : offKey));
}
