#include "engine/io/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

InstanceLock::~InstanceLock() { Release(); }

void InstanceLock::Release() {
    if (fd_ < 0) return;
    // The file stays: removing it would let a third process lock a new file
    // while a second one still waits on the old one.
    ::close(fd_);
    fd_ = -1;
}

InstanceLock::Result InstanceLock::Acquire(const std::filesystem::path& directory, const std::string& name,
                                           std::string& detail) {
    Release();
    detail.clear();
    const auto file = directory / name;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        detail = file.string() + ": " + std::strerror(errno);
        return Result::Failed;
    }
    int rc;
    while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK) {
            char text[32] = {};
            const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
            detail = n > 0 ? std::string(text, static_cast<std::size_t>(n)) : std::string("?");
            while (!detail.empty() && (detail.back() == '\n' || detail.back() == ' ')) detail.pop_back();
            ::close(fd);
            return Result::HeldByAnother;
        }
        detail = file.string() + ": " + std::strerror(error);
        ::close(fd);
        return Result::Failed;
    }
    // Who holds it, for the message a second start shows; a failure here
    // changes nothing about the lock itself.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
    fd_ = fd;
    return Result::Acquired;
}

} // namespace engine
