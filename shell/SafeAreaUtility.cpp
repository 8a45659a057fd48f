/*
 * Reads the optional margin setting and passes it to the engine's screen, which keeps it for the
 * safe area.
 */
#include "shell/SafeAreaUtility.h"

#include <cstdio>

#include "core/GameSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"

bool SafeAreaUtility::ApplyInsetsSetting() {
    const auto text = GameSettings::Get(kInsetsEnvironment, kInsetsSetting);
    // Having no setting is normal, so it is not logged.
    if (!text || text->empty()) return false;
    float l = 0, t = 0, r = 0, b = 0;
    char rest = 0;
    // The last %c catches trailing text: "0,44,0,34" converts four values and passes,
    // "0,44,0,34px" converts five and "0,44,0" three, so both are refused.
    if (std::sscanf(text->c_str(), " %f , %f , %f , %f %c", &l, &t, &r, &b, &rest) != 4 || l < 0 || t < 0 || r < 0 ||
        b < 0) {
        engine::Log::Error(std::string("SafeAreaUtility: the setting ") + kInsetsSetting + " (" + kInsetsEnvironment +
                           ") must be four pixel margins \"left,top,right,bottom\"; the whole window is used");
        return false;
    }
    engine::Screen::SetSafeAreaInsets(l, t, r, b);
    engine::Log::Info(std::string("SafeAreaUtility: the safe area keeps ") + *text + " pixels clear");
    return true;
}
