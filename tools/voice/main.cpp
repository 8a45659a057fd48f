// verapolo_voice: speaks the voice-over clips of the grades that are read
// aloud, from the written question bank, into the assets' VoiceOvers folder.
#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "tools/content/BankReader.h"
#include "tools/content/VoiceClips.h"
#include "tools/voice/VoiceMaker.h"

namespace {

// Returns 2, so that a wrong command line can be told from a failed run, which returns 1.
int Usage() {
    std::cerr << "usage: verapolo_voice --bank BANK.json --out DIR [--stamp FILE] [--jobs N] [--espeak PATH] "
                 "[--sox PATH]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::optional<std::filesystem::path> bank;
    std::optional<std::filesystem::path> out;
    std::optional<std::filesystem::path> stamp;
    voice::VoiceSettings settings;
    unsigned jobs = std::thread::hardware_concurrency();
    // Options come as pairs of name and value, so the loop steps by two. A last name without a
    // value is not read here; the count test below catches it.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        const std::string value = argv[i + 1];
        if (arg == "--bank") {
            bank = value;
        } else if (arg == "--out") {
            out = value;
        } else if (arg == "--stamp") {
            stamp = value;
        } else if (arg == "--espeak") {
            settings.espeak = value;
        } else if (arg == "--sox") {
            settings.sox = value;
        } else if (arg == "--jobs") {
            try {
                // std::stoul throws on text that does not start with a number or is too large for
                // it, and both end in the usage text.
                jobs = static_cast<unsigned>(std::stoul(value));
            } catch (const std::exception&) {
                return Usage();
            }
        } else {
            return Usage();
        }
    }
    // With the program name in front, complete pairs make argc odd. For --bank b.json --out it is
    // 4, which is even, so the usage text follows.
    if (argc % 2 == 0 || !bank || !out) {
        return Usage();
    }

    const auto start = std::chrono::steady_clock::now();
    try {
        const auto clips = content::VoiceClips::Collect(content::BankReader::Read(*bank));
        const auto result = voice::VoiceMaker(settings, *out, jobs).Make(clips);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        for (const auto& error : result.errors) {
            std::cerr << "error: " << error << "\n";
        }
        std::printf("Voice-over: %zu clips, %zu spoken, %zu kept, %zu removed, %.1f s with %u jobs\n", clips.size(),
                    result.made, result.kept, result.removed, seconds, jobs);
        // The summary above is printed even when clips failed; the exit code still tells the
        // caller.
        if (!result.errors.empty()) {
            return 1;
        }
        // Reached only when no clip gave an error, so a failed run leaves an older stamp as it
        // was.
        if (stamp) {
            std::ofstream touch(*stamp, std::ios::trunc);
            touch << clips.size() << " clips\n";
        }
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
