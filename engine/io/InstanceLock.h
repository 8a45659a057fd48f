#pragma once
// One running game per data directory: an advisory lock (flock) on a lock file
// in that directory, held for the life of the object. The kernel drops it when
// the process ends in any way, kill -9 included, so a lock left by a dead
// process never blocks the next start.
#include <filesystem>
#include <string>

namespace engine {

class InstanceLock {
public:
    enum class Result { Acquired, HeldByAnother, Failed };

    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes <directory>/<name> without waiting. HeldByAnother: `detail` is the
    // holder's process id as it wrote it; Failed: why the file cannot be used.
    Result Acquire(const std::filesystem::path& directory, const std::string& name, std::string& detail);
    void Release();
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace engine
