#pragma once
// Reads the current text of a label.
#include "state/ReadOnClickBase.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class ReadTextOnClick : public ReadOnClickBase {
public:
    engine::Ref<engine::Text> text;

    std::string GetTextToRead() const override { return text ? text->text() : std::string(); }
};
