/*
 * Switches the configured parts between alpha 0 and 1 through canvas groups, adding a group where
 * one is missing. Start settles whether anything covers them; if so, LateUpdate polls the cover
 * and reveals once, after which revealed_ ends the polling.
 */
#include "shell/CoverReveal.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

void CoverReveal::Start() {
    if (Covering()) SetUnderAlpha(0.0f);
    else revealed_ = true;
}

void CoverReveal::LateUpdate() {
    if (revealed_ || Covering()) return;
    revealed_ = true;
    SetUnderAlpha(1.0f);
}

bool CoverReveal::Covering() const {
    if (!cover || !cover->activeInHierarchy()) return false;
    // The cover's fade adds its group when it starts; until then it is opaque.
    const auto* group = cover->GetComponent<engine::CanvasGroup>();
    // Alpha 1 still covers, while 0.99 already reveals.
    return !group || group->alpha() >= 1.0f;
}

void CoverReveal::SetUnderAlpha(float alpha) {
    for (const auto& part : under) {
        if (!part) continue;
        auto* group = part->GetComponent<engine::CanvasGroup>();
        if (!group) group = &part->AddComponent<engine::CanvasGroup>();
        group->SetAlpha(alpha);
    }
}
