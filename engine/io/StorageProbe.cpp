/*
 * Tests a directory by really using it: it creates the directory if needed, writes a small file
 * through AtomicFile and removes it again. The outcome becomes a Result, with the reason in
 * detail.
 */
#include "engine/io/StorageProbe.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/io/AtomicFile.h"

namespace engine {

StorageProbe::Result StorageProbe::Check(const std::filesystem::path& directory, std::string& detail) {
    namespace fs = std::filesystem;
    detail.clear();
    std::error_code ec;
    const auto status = fs::status(directory, ec);
    if (fs::exists(status) && !fs::is_directory(status)) {
        detail = directory.string() + " is a file, not a directory";
        return Result::NotADirectory;
    }
    if (!fs::exists(status)) {
        fs::create_directories(directory, ec);
        if (ec) {
            detail = directory.string() + ": " + ec.message();
            // This also covers a path that runs through a plain file, where a parent is the
            // obstacle.
            return ec == std::errc::not_a_directory ? Result::NotADirectory : Result::NotWritable;
        }
    }
    // Enough to need a block of its own on any file system, small enough to be nothing.
    const std::string bytes(8192, '\n');
    // The process id keeps two running copies from using the same probe file.
    const auto probe = directory / (".storage-probe-" + std::to_string(::getpid()));
    std::string error;
    // Cleared so that a value left by an earlier call is not taken for the reason.
    errno = 0;
    const bool written = AtomicFile::Write(probe, bytes, error);
    // Saved before the remove below, which may change errno.
    const int reason = errno;
    fs::remove(probe, ec);
    if (written) return Result::Usable;
    detail = directory.string() + ": " + error;
    return reason == ENOSPC || reason == EFBIG || reason == EDQUOT ? Result::Full : Result::NotWritable;
}

const char* StorageProbe::Describe(Result result) {
    switch (result) {
    case Result::Usable: return "usable";
    case Result::NotADirectory: return "not a directory";
    case Result::NotWritable: return "not writable";
    case Result::Full: return "full";
    }
    return "?";
}

} // namespace engine
