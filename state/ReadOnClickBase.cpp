/*
 * Wires the button on the same object to the DataManager's single-clip playback.
 */
#include "state/ReadOnClickBase.h"

#include "engine/ui/Button.h"
#include "state/DataManager.h"

DataManager* ReadOnClickBase::Manager() {
    if (!dataManager_) dataManager_ = engine::Object::FindObjectOfType<DataManager>();
    return dataManager_;
}

void ReadOnClickBase::Awake() {
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    click_ = button->onClick.Subscribe([this] {
        // The text is fetched at click time, so a later change is spoken.
        if (DataManager* manager = Manager()) manager->PlaySingleText(GetTextToRead());
    });
}
