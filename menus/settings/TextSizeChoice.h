#pragma once
// The parents' "bigger text" on the settings panel: three pills (normal,
// bigger, biggest: 100, 125 and 150 percent); the one turned on is stored
// and every text of the game follows at once.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Toggle;
} // namespace engine

class TextSizeChoice : public engine::Component {
public:
    // ---- scene data: the pills for 100, 125 and 150 percent ----
    std::array<engine::Ref<engine::Toggle>, 3> pills;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Subscription> subscriptions_;
};

// Builds "TextSize" (title and the pills "Size100", "Size125", "Size150") under parent.
TextSizeChoice& BuildTextSizeChoice(engine::GameObject& parent);
