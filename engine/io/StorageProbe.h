#pragma once
// Whether a directory can keep the game's files: it is a directory (made when
// missing), a file can be created in it, and a few kilobytes can be written to
// the disk (fsync). Run at start-up so a family hears about it before anything
// is lost, rather than meeting silent failures later.
#include <filesystem>
#include <string>

namespace engine {

class StorageProbe {
public:
    enum class Result { Usable, NotADirectory, NotWritable, Full };

    // `detail` names the path and the system's reason when not usable.
    static Result Check(const std::filesystem::path& directory, std::string& detail);
    static const char* Describe(Result result);
};

} // namespace engine
