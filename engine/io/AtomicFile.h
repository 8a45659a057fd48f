#pragma once
// Writes a whole file or nothing: the bytes go to a temporary file of a unique
// name beside the target, are flushed to the disk, and only then renamed over
// it. A crash, a full disk or a size limit leaves the old file as it was and
// no temporary file behind; two processes writing the same file never share a
// temporary one.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    // False when any step failed; `error` then says which and why, and errno
    // holds that step's error number (ENOSPC, EFBIG, EACCES, ...).
    static bool Write(const std::filesystem::path& file, std::string_view bytes, std::string& error);
};

} // namespace engine
