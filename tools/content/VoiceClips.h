#pragma once
// The voice-over clips the game looks for: one per distinct clip name among
// the question and answer texts of the grades that are read aloud.
#include <string>
#include <vector>

#include "tools/content/ContentModel.h"

namespace content {

struct VoiceClip {
    std::string name;   // file name without extension, as the game derives it
    std::string spoken; // the text handed to the speech synthesiser
};

class VoiceClips {
public:
    // The clips are Ogg Vorbis: a tenth of the size of WAV, and the engine reads
    // an Ogg clip's length from its pages, with no audio device (headless runs).
    static constexpr const char* kExtension = ".ogg";

    // Sorted by name; the first text met for a name is the one spoken (the
    // checker makes sure all texts sharing a name sound alike). Texts without
    // a clip name are left out: the game can never look them up.
    static std::vector<VoiceClip> Collect(const std::vector<BankQuestion>& questions);
    // What to say for a stored text: a '#' line break becomes a short pause.
    static std::string SpokenText(const std::string& text);
};

} // namespace content
