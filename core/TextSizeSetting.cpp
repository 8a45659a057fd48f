/*
 * Connects the stored text size preference to the engine's text scale. Set checks a size, stores
 * it and applies it, while ApplyStored brings the stored one back; both end in ApplyForRun, which
 * converts the percentage.
 */
#include "core/TextSizeSetting.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Text.h"

bool TextSizeSetting::IsKnown(int percent) {
    return std::find(kSizes.begin(), kSizes.end(), percent) != kSizes.end();
}

int TextSizeSetting::Stored() {
    const int stored = engine::Preferences::Shared().GetInt(kKey, 100);
    // An unlisted stored value such as 110 reads as 100, but the preference itself is not
    // rewritten.
    return IsKnown(stored) ? stored : 100;
}

void TextSizeSetting::ApplyForRun(int percent) {
    if (!IsKnown(percent)) percent = 100;
    // 125 percent becomes a scale of 1.25.
    engine::Text::SetSizeScale(static_cast<float>(percent) / 100.0f);
}

bool TextSizeSetting::Set(int percent) {
    if (!IsKnown(percent)) {
        engine::Log::Error("TextSizeSetting: no text size " + std::to_string(percent) + "; it is 100, 125 or 150");
        return false;
    }
    engine::Preferences::Shared().SetInt(kKey, percent);
    ApplyForRun(percent);
    engine::Log::Info("TextSizeSetting: text at " + std::to_string(percent) + "%");
    return true;
}

void TextSizeSetting::ApplyStored() { ApplyForRun(Stored()); }

int TextSizeSetting::Next(int percent) {
    const auto it = std::find(kSizes.begin(), kSizes.end(), percent);
    // The last size and an unlisted one both lead to the first, so 150 and 110 give 100.
    if (it == kSizes.end() || it + 1 == kSizes.end()) return kSizes.front();
    return *(it + 1);
}
