#pragma once
// A read-aloud button: a click plays the clip of one text. A running
// full-question sequence is not stopped by it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class DataManager;

class ReadOnClickBase : public engine::Component {
public:
    void Awake() override;
    virtual std::string GetTextToRead() const = 0;

private:
    DataManager* Manager();
    DataManager* dataManager_ = nullptr;
    engine::Subscription click_;
};
