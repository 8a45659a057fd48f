#pragma once
// Keeps the subscriptions that a scene's builder makes when it binds a
// control to an operation (a grade button to the form, a purpose button to
// the main menu): they live as long as the scene's canvas.
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class MenuBindings : public engine::Component {
public:
    void Keep(engine::Subscription subscription) { kept_.push_back(std::move(subscription)); }
    void OnDestroy() override { kept_.clear(); }

private:
    std::vector<engine::Subscription> kept_;
};
