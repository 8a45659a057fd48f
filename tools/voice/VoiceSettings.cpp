#include "tools/voice/VoiceSettings.h"

namespace voice {

std::string VoiceSettings::Fingerprint() const {
    // Bump the leading number when the processing chain in VoiceMaker changes.
    return "4 " + voice + " s" + std::to_string(wordsPerMinute) + " p" + std::to_string(pitch) + " g" +
           std::to_string(wordGap) + " r" + std::to_string(sampleRate) + " q" + std::to_string(quality);
}

} // namespace voice
