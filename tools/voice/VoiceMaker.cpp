/*
 * Keeps a directory of spoken clips in step with a list of texts, and calls the speech programs
 * only for what changed. Make compares the list with the manifest of the previous run, lets worker
 * threads call Speak for the rest, deletes clips no longer listed, and stores the new manifest.
 * Speak handles one clip: text file, raw speech, processed clip, then the move into the output
 * directory. The workers share the result and the new manifest under a mutex.
 */
#include "tools/voice/VoiceMaker.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "tools/voice/ProcessRunner.h"

namespace voice {

namespace {

using Manifest = std::map<std::string, std::string>; // clip name -> spoken text

// A missing or damaged manifest counts as empty, so all clips are made again and no old ones are
// found for deletion. A missing key throws inside the try block and ends the same way.
Manifest ReadManifest(const std::filesystem::path& path, const std::string& fingerprint) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {};
    }
    try {
        std::ostringstream buffer;
        buffer << in.rdbuf();
        const auto json = nlohmann::json::parse(buffer.str());
        if (json.at("settings").get<std::string>() != fingerprint) {
            // Made with other settings: keep the names for clean-up, but no text matches.
            Manifest stale;
            for (const auto& [name, spoken] : json.at("clips").items()) {
                stale[name] = "";
            }
            return stale;
        }
        return json.at("clips").get<Manifest>();
    } catch (const std::exception&) {
        return {};
    }
}

// The manifest is replaced by a rename, so a failed write leaves the old one in place. Errors are
// thrown here, unlike in Speak, which returns them as text.
void WriteManifest(const std::filesystem::path& path, const std::string& fingerprint, const Manifest& clips) {
    nlohmann::json json;
    json["settings"] = fingerprint;
    json["clips"] = clips;
    const auto temporary = std::filesystem::path(path.string() + ".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << json.dump(1) << "\n";
        if (!out) {
            throw std::runtime_error("cannot write " + temporary.string());
        }
    }
    std::filesystem::rename(temporary, path);
}

} // namespace

// With zero jobs no worker would start and the waiting clips would be left undone, so zero becomes
// one.
VoiceMaker::VoiceMaker(VoiceSettings settings, std::filesystem::path outDir, unsigned jobs)
    : settings_(std::move(settings)), outDir_(std::move(outDir)), jobs_(jobs == 0 ? 1 : jobs) {}

// Returns an empty string on success and a message otherwise. Several threads run this at once, so
// clip names must be unique: the working files are named after them. The sox silence effect as
// used here trims only the front, so the sound is reversed, trimmed again and turned back.
std::string VoiceMaker::Speak(const content::VoiceClip& clip, const std::filesystem::path& work) const {
    const auto textFile = work / (clip.name + ".txt");
    const auto raw = work / (clip.name + ".raw.wav");
    // sox chooses the output format by the file extension, so the working file already carries the
    // final one.
    const std::string file = clip.name + content::VoiceClips::kExtension;
    const auto levelled = work / file;
    {
        // The text goes through a file: it can never be taken for an option.
        std::ofstream out(textFile, std::ios::binary | std::ios::trunc);
        out << clip.spoken << "\n";
        if (!out) {
            return "cannot write " + textFile.string();
        }
    }
    const int spoken = ProcessRunner::Run({settings_.espeak.string(), "-v", settings_.voice, "-s",
                                           std::to_string(settings_.wordsPerMinute), "-p",
                                           std::to_string(settings_.pitch), "-g", std::to_string(settings_.wordGap),
                                           "-f", textFile.string(), "-w", raw.string()});
    if (spoken != 0) {
        return "espeak-ng failed (" + std::to_string(spoken) + ") for \"" + clip.spoken + "\"";
    }
    // Mono at one rate, compressed; the synthesiser's silence trimmed at both
    // ends (the game waits for the whole clip before the next text), peaks at
    // -1 dB, then a little air before and after.
    const int processed = ProcessRunner::Run(
        {settings_.sox.string(), raw.string(), "-r", std::to_string(settings_.sampleRate), "-c", "1", "-C",
         std::to_string(settings_.quality), levelled.string(), "silence", "1", "0.02", "0.5%", "reverse", "silence",
         "1", "0.02", "0.5%", "reverse", "gain", "-n", "-1", "pad", "0.1", "0.25"});
    if (processed != 0) {
        return "sox failed (" + std::to_string(processed) + ") for \"" + clip.spoken + "\"";
    }
    std::error_code ec;
    // The work directory lies inside the output directory, so a finished clip can be moved by a
    // plain rename.
    std::filesystem::rename(levelled, outDir_ / file, ec);
    std::filesystem::remove(textFile, ec);
    std::filesystem::remove(raw, ec);
    if (ec) {
        return "cannot place " + file + ": " + ec.message();
    }
    return {};
}

MakeResult VoiceMaker::Make(const std::vector<content::VoiceClip>& clips) const {
    MakeResult result;
    std::filesystem::create_directories(outDir_);
    const auto work = outDir_ / ".work";
    std::filesystem::create_directories(work);
    const auto manifestPath = outDir_ / kManifestName;
    const std::string fingerprint = settings_.Fingerprint();
    // The old manifest is kept unchanged as the record of what earlier runs made, while the new
    // one collects only clips that are up to date.
    const Manifest before = ReadManifest(manifestPath, fingerprint);

    Manifest after;
    std::vector<const content::VoiceClip*> todo;
    for (const auto& clip : clips) {
        const auto known = before.find(clip.name);
        std::error_code ec;
        // A clip is kept only if its name is known, its text is the same and its file still
        // exists. Deleting a file by hand is thus enough to have it made again.
        if (known != before.end() && known->second == clip.spoken &&
            std::filesystem::is_regular_file(outDir_ / (clip.name + content::VoiceClips::kExtension), ec)) {
            after[clip.name] = clip.spoken;
            ++result.kept;
        } else {
            // These pointers refer to the caller's list, which stays unchanged until the threads
            // are done.
            todo.push_back(&clip);
        }
    }

    std::atomic<std::size_t> next{0};
    std::mutex lock;
    auto worker = [&]() {
        // The atomic increment gives each index to one worker. A thread that finishes early simply
        // takes the next clip.
        for (std::size_t i = next++; i < todo.size(); i = next++) {
            const std::string error = Speak(*todo[i], work);
            // The lock is taken after Speak returns, so the slow external programs run in parallel
            // and just the bookkeeping is serialised.
            const std::lock_guard<std::mutex> guard(lock);
            if (error.empty()) {
                after[todo[i]->name] = todo[i]->spoken;
                ++result.made;
            } else {
                result.errors.push_back(error);
            }
        }
    };
    std::vector<std::thread> threads;
    // Eight jobs with three clips start three threads. With nothing to do one thread still starts
    // and ends at once.
    const unsigned count = std::min<unsigned>(jobs_, static_cast<unsigned>(std::max<std::size_t>(todo.size(), 1)));
    for (unsigned t = 0; t < count; ++t) {
        threads.emplace_back(worker);
    }
    // After the joins, the result and the new manifest can be used without the lock. The work
    // directory is also free to be removed then.
    for (auto& thread : threads) {
        thread.join();
    }

    // Clips this tool made earlier that no text needs any more.
    for (const auto& [name, spoken] : before) {
        // A clip that failed this time is missing from the new manifest but still in the list, so
        // its older file is kept. Having no manifest entry, it is tried again on the next run.
        if (after.count(name) == 0 &&
            std::none_of(clips.begin(), clips.end(), [&](const content::VoiceClip& c) { return c.name == name; })) {
            std::error_code ec;
            // The count rises only if a file was really deleted; one that is already gone is not
            // an error.
            if (std::filesystem::remove(outDir_ / (name + content::VoiceClips::kExtension), ec)) {
                ++result.removed;
            }
        }
    }
    // Clips of this tool in the earlier WAV format: the game would find them first.
    for (const auto& [name, spoken] : before) {
        std::error_code ec;
        std::filesystem::remove(outDir_ / (name + ".wav"), ec);
    }
    std::error_code ec;
    std::filesystem::remove_all(work, ec);
    // Comes last: if the run stops earlier, the old manifest still holds the old texts, so changed
    // clips are made again next time.
    WriteManifest(manifestPath, fingerprint, after);
    return result;
}

} // namespace voice
