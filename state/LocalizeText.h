#pragma once
// Puts the text of a translation key into the text element on the same
// object, and fills it again whenever the language changes.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class DataManager;
namespace engine {
class Text;
}

class LocalizeText : public engine::Component {
public:
    std::string parameterName;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    virtual void FillText();

protected:
    // The text of parameterName, or the error text.
    std::string LookUp();
    DataManager* Manager();

    engine::Text* text = nullptr;
    engine::Ref<DataManager> dataManager;

private:
    engine::Subscription languageChanged_;
};
