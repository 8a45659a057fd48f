#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace engine {
namespace {
std::string Reason(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

bool WriteAll(int fd, std::string_view bytes, std::string& error) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            error = Reason("write");
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The rename itself is on the disk once its directory is (best effort: some
// file systems refuse to sync a directory, which changes nothing for the file).
void SyncDirectory(const std::filesystem::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
} // namespace

bool AtomicFile::Write(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
    const auto dir = file.parent_path();
    std::string pattern = (dir / ("." + file.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        error = Reason("cannot make a temporary file");
        return false;
    }
    const std::string temp(name.data());
    bool ok = WriteAll(fd, bytes, error);
    // mkstemp makes the file 0600; a written file gets the usual rights.
    if (ok && ::fchmod(fd, 0644) != 0) ok = (error = Reason("fchmod"), false);
    if (ok && ::fsync(fd) != 0) ok = (error = Reason("fsync"), false);
    const int before = errno;
    if (::close(fd) != 0 && ok)
        ok = (error = Reason("close"), false);
    else
        errno = before; // the first failure's reason stays

    if (ok && ::rename(temp.c_str(), file.c_str()) != 0) ok = (error = Reason("rename"), false);
    if (!ok) {
        const int reason = errno;
        ::unlink(temp.c_str());
        errno = reason;
        return false;
    }
    SyncDirectory(dir);
    return true;
}

} // namespace engine
