/*
 * Copies index into the animator's "Swirl" float once, in Awake, so changing index later has no
 * effect by itself.
 */
#include "minigames/SetSwirlIndex.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Animator.h"

void SetSwirlIndex::Awake() {
    auto* animator = GetComponent<engine::Animator>();
    if (!animator) {
        engine::Log::Error("CATCH : SetSwirlIndex - Awake : no animator on " + gameObject().name());
        return;
    }
    animator->SetFloat("Swirl", static_cast<float>(index));
}
