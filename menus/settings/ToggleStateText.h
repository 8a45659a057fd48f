#pragma once
// The word beside a switch that names its state ("Aan" or "Uit"), from the
// translation record, kept in step with the switch however it changes.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DataManager;

namespace engine {
class Text;
class Toggle;
} // namespace engine

class ToggleStateText : public engine::Component {
public:
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Text> text;
    std::string onKey = "component_settings_sounds_button_label_on";
    std::string offKey = "component_settings_sounds_button_label_off";

    void LateUpdate() override;

private:
    engine::Ref<DataManager> dataManager_;
    int shown_ = -1; // the state the text shows: -1 none yet, 0 off, 1 on
};
