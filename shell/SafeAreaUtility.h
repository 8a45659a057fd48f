#pragma once
// Keeps a screen's panel inside the safe area (away from notches and rounded
// corners; on the desktop the whole window unless a setting or the automation
// driver gives a smaller one). The engine's SafeArea does the anchoring, again
// only when the safe area or the screen size changed.
#include "engine/ui/SafeArea.h"

class SafeAreaUtility : public engine::SafeArea {
public:
    // The rectangle last applied, in pixels; all zero before the first.
    const engine::RectF& previousSafeArea() const { return applied(); }

    // Applies the setting safeAreaInsets (VERAPOLO_SAFE_AREA_INSETS), margins in
    // pixels "left,top,right,bottom", when present; false (logged when malformed) otherwise.
    static bool ApplyInsetsSetting();

    static constexpr const char* kInsetsSetting = "safeAreaInsets";
    static constexpr const char* kInsetsEnvironment = "VERAPOLO_SAFE_AREA_INSETS";
};
