/*
 * Writes the application's version once, at Start, and does nothing on an object without a Text.
 */
#include "shell/VersionNr.h"

#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/ui/Text.h"

void VersionNr::Start() {
    if (auto* label = GetComponent<engine::Text>()) label->SetText(engine::Application::Version());
}
