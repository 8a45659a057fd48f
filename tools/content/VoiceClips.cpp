/*
 * Reduces the read-aloud questions and answers to one clip per name, using a map that both removes
 * duplicates and sorts.
 */
#include "tools/content/VoiceClips.h"

#include <map>

#include "tools/content/TextUtil.h"

namespace content {

std::string VoiceClips::SpokenText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '#') {
            out += ", ";
        } else {
            out.push_back(c);
        }
    }
    // Trimming comes after the replacement, so a '#' at the end leaves no trailing space.
    return Trim(out);
}

std::vector<VoiceClip> VoiceClips::Collect(const std::vector<BankQuestion>& questions) {
    std::map<std::string, std::string> clips;
    auto add = [&clips](const std::string& text) {
        const std::string name = ClipName(text);
        if (!name.empty()) {
            // emplace leaves an existing entry alone, which makes the first text win.
            clips.emplace(name, SpokenText(text));
        }
    };
    for (const auto& question : questions) {
        if (!IsReadAloud(question.grade)) {
            continue;
        }
        add(question.text);
        for (const auto& answer : question.answers) {
            add(answer.text);
        }
    }
    std::vector<VoiceClip> out;
    out.reserve(clips.size());
    // Map keys are const, so the name is copied and only the spoken text is moved.
    for (auto& [name, spoken] : clips) {
        out.push_back({name, std::move(spoken)});
    }
    return out;
}

} // namespace content
