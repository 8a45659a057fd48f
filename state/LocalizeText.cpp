/*
 * Finds the DataManager on first use, subscribes to its language event in Awake and does the first
 * fill in Start.
 */
#include "state/LocalizeText.h"

#include "core/Translation.h"
#include "engine/ui/Text.h"
#include "state/DataManager.h"

DataManager* LocalizeText::Manager() {
    // A failed search is not remembered: the next call searches again.
    if (!dataManager) dataManager = engine::Object::FindObjectOfType<DataManager>();
    return dataManager.get();
}

void LocalizeText::Awake() {
    text = GetComponent<engine::Text>();
    if (DataManager* manager = Manager())
        languageChanged_ = manager->onLanguageChanged.Subscribe([this](SystemLanguage) { FillText(); });
}

void LocalizeText::Start() { FillText(); }

// The handler captures this, so the subscription must end with the component.
void LocalizeText::OnDestroy() { languageChanged_.Reset(); }

std::string LocalizeText::LookUp() {
    DataManager* manager = Manager();
    return manager ? manager->translation.GetParameterValue(parameterName) : std::string(Translation::kErrorText);
}

void LocalizeText::FillText() {
    if (text) text->SetText(LookUp());
}
