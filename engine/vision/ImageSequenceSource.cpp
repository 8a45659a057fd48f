/*
 * Turns a folder, a pattern, a list file or one picture into a list of paths in Open, then decodes
 * one path for each Read. Open has to succeed before Read or Rewind can work. The position moves
 * on before decoding, so a bad picture is passed over instead of being tried again.
 */
#include "engine/vision/ImageSequenceSource.h"

#include <algorithm>
#include <cctype>
#include <fnmatch.h>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/vision/PictureMat.h"

namespace engine::vision {
namespace {
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}
} // namespace

// A rate of 0 or 300 becomes 10, while 240 is kept.
ImageSequenceSource::ImageSequenceSource(std::string pictures, double fps)
    : pattern_(std::move(pictures)), fps_(fps > 0 && fps <= 240 ? fps : 10.0) {}

bool ImageSequenceSource::IsPictureFile(const std::filesystem::path& file) {
    const std::string ext = Lower(file.extension().string());
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".bmp" || ext == ".webp" || ext == ".tif" ||
           ext == ".tiff" || ext == ".ppm" || ext == ".pgm";
}

bool ImageSequenceSource::Open(bool quiet) {
    namespace fs = std::filesystem;
    files_.clear();
    next_ = 0;
    open_ = false;
    std::error_code ec;
    const fs::path path(pattern_);
    if (pattern_.find_first_of("*?[") != std::string::npos) {
        const fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
        const std::string pattern = path.filename().string();
        for (const auto& entry : fs::directory_iterator(dir, ec))
            if (entry.is_regular_file(ec) && fnmatch(pattern.c_str(), entry.path().filename().c_str(), 0) == 0)
                files_.push_back(entry.path());
    } else if (fs::is_directory(path, ec)) {
        // A folder that cannot be opened gives an empty loop, and the check for an empty list
        // below reports it.
        for (const auto& entry : fs::directory_iterator(path, ec))
            if (entry.is_regular_file(ec) && IsPictureFile(entry.path())) files_.push_back(entry.path());
    } else if (Lower(path.extension().string()) == ".txt") {
        std::ifstream in(path);
        if (!in) {
            if (!quiet) Log::Error("ImageSequenceSource: cannot read the picture list " + pattern_);
            return false;
        }
        // Trimming the end also removes the carriage return of a Windows line ending, which would
        // otherwise become part of the file name. Lines starting with # are skipped as comments.
        for (std::string line; std::getline(in, line);) {
            while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
            if (line.empty() || line[0] == '#') continue;
            const fs::path entry(line);
            files_.push_back(entry.is_absolute() ? entry : path.parent_path() / entry);
        }
    } else if (fs::is_regular_file(path, ec)) {
        files_.push_back(path);
    }
    if (files_.empty()) {
        if (!quiet) Log::Error("ImageSequenceSource: no pictures in " + pattern_);
        return false;
    }
    // A list keeps its own order; folders and patterns go by name.
    if (Lower(path.extension().string()) != ".txt") std::sort(files_.begin(), files_.end());
    open_ = true;
    return true;
}

FrameRead ImageSequenceSource::Read(cv::Mat& frame) {
    if (!open_) return FrameRead::Failed;
    if (next_ >= files_.size()) return FrameRead::End;
    const auto& file = files_[next_++];
    std::string why;
    try {
        frame = PictureMat::Read(file, &why);
    } catch (const cv::Exception& e) {
        Log::Error(std::string("CATCH : ImageSequenceSource - Read : ") + e.what());
        frame.release();
    }
    if (frame.empty()) {
        // The insert runs before failing_ is looked at, so a picture inside a run of failures is
        // remembered without being logged and stays silent when the sequence plays again.
        if (reported_.insert(file).second && !failing_)
            Log::Error("ImageSequenceSource: cannot read the picture " + file.string() +
                       (why.empty() ? "" : " (" + why + ")") + "; skipped");
        failing_ = true;
        return FrameRead::Failed;
    }
    failing_ = false;
    return FrameRead::Frame;
}

// The list made by Open is reused, so pictures added to the folder since then do not appear.
bool ImageSequenceSource::Rewind() {
    if (!open_) return false;
    next_ = 0;
    return true;
}

} // namespace engine::vision
