#pragma once
// Reads the current text of a label.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "state/ReadOnClickBase.h"

class ReadTextOnClick : public ReadOnClickBase {
public:
    engine::Ref<engine::Text> text;

    std::string GetTextToRead() const override { return text ? text->text() : std::string(); }
};
