/*
 * Shows or hides the highlight's whole object; without a highlight, Show does nothing and IsShown
 * is false.
 */
#include "widgets/ButtonHighlight.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void ButtonHighlight::Show(bool on) {
    if (highlight) highlight->gameObject().SetActive(on);
}

bool ButtonHighlight::IsShown() const { return highlight && highlight->gameObject().activeSelf(); }
