/*
 * Puts a shipped SQLite file into persistent storage and decides whether the copy found there can
 * serve. Install fetches or reads the source into memory, writes it to a temporary file beside the
 * destination, opens that as a database and then links it into place. Problem judges a file
 * through an open connection, and KeepAside renames an unusable one together with its logs, which
 * leaves the name free for a new Install. RemoveAbandonedParts recognises leftovers by the
 * temporary name Install builds, so the two must agree on it. Some failures come back as text in a
 * result, others as exceptions.
 */
#include "store/DatabaseInstaller.h"

#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/io/CurlLibrary.h"
#include "store/SqliteCommand.h"
#include "store/Schema.h"
#include "store/SqliteConnection.h"
#include "store/SqliteError.h"

namespace {
// libcurl may call this many times per transfer, each time with the next piece. Returning any
// number other than size * count would make it abort the transfer.
std::size_t AppendBytes(char* data, std::size_t size, std::size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// Bytes are appended, so the caller must pass an empty string; after a failure it may hold part of
// the answer.
bool Fetch(const std::string& url, std::string& bytes, std::string& error) {
    const engine::CurlLibrary* lib = engine::CurlLibrary::Get();
    if (!lib) {
        error = "cannot fetch " + url + ": " + engine::CurlLibrary::Error();
        return false;
    }
    CURL* curl = lib->easyInit();
    if (!curl) {
        error = "cannot start a request for " + url;
        return false;
    }
    lib->easySetopt(curl, CURLOPT_URL, url.c_str());
    lib->easySetopt(curl, CURLOPT_WRITEFUNCTION, AppendBytes);
    lib->easySetopt(curl, CURLOPT_WRITEDATA, &bytes);
    // Without this an HTTP error page (status 400 and up) would count as a success and its text
    // would be taken for the database.
    lib->easySetopt(curl, CURLOPT_FAILONERROR, 1L);
    // Keeps libcurl from using signals for timeouts, which do not mix with running on a worker
    // thread.
    lib->easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    const CURLcode rc = lib->easyPerform(curl);
    lib->easyCleanup(curl);
    if (rc != CURLE_OK) {
        error = "cannot fetch " + url + ": " + lib->easyStrerror(rc);
        return false;
    }
    return true;
}
} // namespace

bool DatabaseInstaller::ReadSource(const std::string& source, std::string& bytes, std::string& error) {
    if (source.find("://") != std::string::npos) return Fetch(source, bytes, error);
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        error = "cannot read " + source + ": " + std::strerror(errno);
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot read " + source;
        return false;
    }
    return true;
}

DatabaseInstaller::Result DatabaseInstaller::Install(const std::string& source,
                                                     const std::filesystem::path& destination) {
    Result result;
    std::error_code ec;
    // Existence is enough here: the content of a present file is not looked at, that is Problem's
    // work. The result is ok with copied left false.
    if (std::filesystem::exists(destination, ec)) {
        result.ok = true;
        return result;
    }
    std::string bytes;
    if (!ReadSource(source, bytes, result.error)) return result;
    if (bytes.empty()) {
        result.error = "the shipped database " + source + " is empty";
        return result;
    }
    std::filesystem::create_directories(destination.parent_path(), ec);
    if (ec) {
        result.error = "cannot create " + destination.parent_path().string() + ": " + ec.message();
        return result;
    }
    // Same directory as the destination, because a hard link cannot cross file systems. The
    // process id keeps two instances from writing to one file and lets RemoveAbandonedParts ask
    // whether the writer still runs.
    const std::filesystem::path temp = destination.string() + ".part" + std::to_string(::getpid());
    {
        std::FILE* out = std::fopen(temp.c_str(), "wb");
        if (!out) {
            result.error = "cannot write " + temp.string() + ": " + std::strerror(errno);
            return result;
        }
        // The order matters: fwrite fills the stdio buffer, fflush hands it to the system, fsync
        // forces it to storage. The file gets its final name after that, so a power cut cannot
        // leave that name on half-written content.
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() &&
                             std::fflush(out) == 0 && ::fsync(::fileno(out)) == 0;
        // Saved at once, since fclose and other calls may overwrite errno.
        const int writeErrno = errno;
        const bool closed = std::fclose(out) == 0;
        if (!written || !closed) {
            result.error = "cannot write " + temp.string() + ": " + std::strerror(written ? errno : writeErrno);
            std::filesystem::remove(temp, ec);
            return result;
        }
    }
    // A file that is no database would otherwise stay in place for good.
    try {
        // SQLite opens a file lazily, so the query is what makes it read the header; the count
        // itself does not matter. The connection closes at the end of the try block, before the
        // file is linked or renamed.
        SqliteConnection check(temp.string());
        SqliteCommand(check, "SELECT COUNT(*) FROM sqlite_master").ExecuteScalar();
    } catch (const std::exception& e) {
        result.error = "the shipped database " + source + " cannot be read: " + e.what();
        std::filesystem::remove(temp, ec);
        return result;
    }
    // A hard link puts the file in place only if nothing is there yet, so a
    // copy that appeared meanwhile is never replaced.
    if (::link(temp.c_str(), destination.c_str()) == 0) {
        result.copied = true;
    } else if (errno == EEXIST) {
        // Another copy got there first. That one is kept and the call still succeeds.
        result.copied = false;
    } else {
        std::filesystem::rename(temp, destination, ec);  // storage without hard links
        if (ec) {
            result.error = "cannot move the database into " + destination.string() + ": " + ec.message();
            std::filesystem::remove(temp, ec);
            return result;
        }
        result.copied = true;
    }
    // After a link the file has two names and this drops the temporary one; the data stays under
    // the destination. After a rename there is nothing left to remove, and the error code is
    // ignored.
    std::filesystem::remove(temp, ec);
    result.ok = true;
    return result;
}

namespace {
// link + unlink: a name that appeared meanwhile is never replaced. Storage
// without hard links falls back to a rename onto the name just found free.
bool MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return true;
    }
    if (errno == EEXIST) return false;
    return ::rename(from.c_str(), to.c_str()) == 0;
}
} // namespace

std::string DatabaseInstaller::PrepareForJobs(SqliteConnection& connection) {
    SqliteCommand mode(connection, "PRAGMA journal_mode=WAL");
    std::string result = mode.Read() ? mode.GetString("journal_mode") : std::string();
    return result;
}

// The size is tested first because SQLite takes a zero-byte file for a valid empty database, which
// would pass the integrity check.
std::string DatabaseInstaller::Problem(const std::filesystem::path& database, SqliteConnection& connection) {
    std::error_code ec;
    if (std::filesystem::file_size(database, ec) == 0 && !ec) return "the file is empty";
    try {
        // quick_check: every page and record is read, without the index
        // cross-check of the full check (measured: see bench_store_check).
        SqliteCommand check(connection, "PRAGMA quick_check");
        if (!check.Read()) return "the integrity check returned nothing";
        if (const std::string first = check.GetString(0); first != "ok") return "integrity check: " + first;
        // Steps to the end so that the statement finishes and gives up its read lock before the
        // schema is examined.
        while (check.Read()) {
        }
        return Schema::Problem(connection);
    } catch (const SqliteError& e) {
        // Only a damaged file or one that is no database is unusable; a lock
        // held too long, a read error or a full memory say nothing about the
        // family's file, which must then stay where it is.
        const int primary = e.code() & 0xff;
        // The low byte of an extended SQLite code is its primary code: 267 (a kind of corruption)
        // & 0xff = 11, SQLITE_CORRUPT.
        if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT) return e.what();
        throw;
    }
}

std::filesystem::path DatabaseInstaller::KeepAside(const std::filesystem::path& database) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = database.string() + ".unusable-" + stamp;
    std::filesystem::path kept = base;
    std::error_code ec;
    // The stamp has a resolution of one second, so a second file kept in the same second gets
    // "-1", the next "-2". The "-wal" name is tested too, so that a kept database is not paired
    // with another one's log.
    for (int n = 1; std::filesystem::exists(kept, ec) || std::filesystem::exists(kept.string() + "-wal", ec); ++n)
        kept = base + "-" + std::to_string(n);
    if (!MoveWithoutReplacing(database, kept))
        throw std::runtime_error("cannot keep " + database.string() + " as " + kept.string() + ": " +
                                 std::strerror(errno));
    // SQLite finds these files by the database's name plus suffix, so under the new name the kept
    // database still has its own log.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::string from = database.string() + suffix;
        // A log left beside the fresh file would be replayed into it.
        if (std::filesystem::exists(from, ec) && !MoveWithoutReplacing(from, kept.string() + suffix))
            throw std::runtime_error("cannot keep " + from + ": " + std::strerror(errno));
    }
    return kept;
}

int DatabaseInstaller::RemoveAbandonedParts(const std::filesystem::path& database) {
    const std::string prefix = database.filename().string() + ".part";
    int removed = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(database.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        // At least one character must follow the prefix: "verapolo.sqlite.part4711" goes on with
        // "4711", while "verapolo.sqlite.part" is skipped.
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string digits = name.substr(prefix.size());
        // Nine digits at most, so the largest value, 999999999, fits a 32-bit pid_t and stol
        // cannot overflow.
        if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) continue;
        const pid_t pid = static_cast<pid_t>(std::stol(digits));
        if (pid == ::getpid()) continue;
        // Signal 0 delivers nothing and just tests for the process; an error other than ESRCH,
        // such as EPERM, means it may exist. Zero is kept from kill, where it would address the
        // caller's own process group.
        if (pid > 0 && (::kill(pid, 0) == 0 || errno != ESRCH)) continue;  // alive (or not ours to ask)
        std::error_code removeError;
        if (std::filesystem::remove(entry.path(), removeError)) ++removed;
    }
    return removed;
}
