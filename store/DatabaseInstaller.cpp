#include "store/DatabaseInstaller.h"

#include <curl/curl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "store/SqliteCommand.h"
#include "store/SqliteConnection.h"

namespace {
std::size_t AppendBytes(char* data, std::size_t size, std::size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

bool Fetch(const std::string& url, std::string& bytes, std::string& error) {
    CURL* curl = curl_easy_init();
    if (!curl) {
        error = "cannot start a request for " + url;
        return false;
    }
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBytes);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &bytes);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    const CURLcode rc = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    if (rc != CURLE_OK) {
        error = "cannot fetch " + url + ": " + curl_easy_strerror(rc);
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
    const std::filesystem::path temp = destination.string() + ".part" + std::to_string(::getpid());
    {
        std::FILE* out = std::fopen(temp.c_str(), "wb");
        if (!out) {
            result.error = "cannot write " + temp.string() + ": " + std::strerror(errno);
            return result;
        }
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() &&
                             std::fflush(out) == 0 && ::fsync(::fileno(out)) == 0;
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
    std::filesystem::remove(temp, ec);
    result.ok = true;
    return result;
}

std::string DatabaseInstaller::PrepareForJobs(const std::filesystem::path& database) {
    SqliteConnection connection(database.string());
    // Also proves the file is a database before the first job runs.
    SqliteCommand mode(connection, "PRAGMA journal_mode=WAL");
    std::string result = mode.Read() ? mode.GetString("journal_mode") : std::string();
    return result;
}
