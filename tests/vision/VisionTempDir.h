/*
 * Gives a test a randomly named directory under the system's temporary one, which lives exactly as
 * long as the object that made it.
 */
#pragma once
// A fresh directory per test, removed afterwards.
#include <filesystem>
#include <random>
#include <string>

namespace vision_test {

class VisionTempDir {
public:
    VisionTempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("verapolo-vision-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~VisionTempDir() {
        std::error_code ec;
        // The error_code form reports failure without throwing, which a destructor must not do.
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace vision_test
