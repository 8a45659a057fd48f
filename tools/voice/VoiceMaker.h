#pragma once
// Speaks the voice-over clips into <out>/<name>.ogg, several at a time.
// A manifest in the output folder remembers what each clip says and with
// which settings it was made, so a rebuild only speaks what changed and
// removes the clips that are no longer needed.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/content/VoiceClips.h"
#include "tools/voice/VoiceSettings.h"

namespace voice {

struct MakeResult {
    std::size_t made = 0;
    std::size_t kept = 0;
    std::size_t removed = 0;
    std::vector<std::string> errors;
};

class VoiceMaker {
public:
    static constexpr const char* kManifestName = ".voice-manifest.json";

    VoiceMaker(VoiceSettings settings, std::filesystem::path outDir, unsigned jobs);
    MakeResult Make(const std::vector<content::VoiceClip>& clips) const;

private:
    // Speaks one clip; returns an error text, empty on success.
    std::string Speak(const content::VoiceClip& clip, const std::filesystem::path& work) const;

    VoiceSettings settings_;
    std::filesystem::path outDir_;
    unsigned jobs_;
};

} // namespace voice
