/*
 * Drives AtomicFile::Write into failures at different stages and checks that the target keeps its
 * old contents and that the folder holds no stray file afterwards. The error text has to name the
 * step that failed.
 */
#include "engine/io/AtomicFile.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>

#include "support/TempDir.h"

using engine::AtomicFile;

namespace {
std::vector<std::string> Names(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    return names;
}
} // namespace

TEST(AtomicFile, AFailedWriteLeavesTheOldFileWholeAndNoTemporaryFile) {
    platformtest::TempDir dir;
    const auto file = dir.path() / "picture.png";
    std::string error;
    ASSERT_TRUE(AtomicFile::Write(file, "old contents", error)) << error;

    // A file size limit cuts the write short, as a full disk would.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // By default SIGXFSZ ends the process; with it ignored, the write fails with EFBIG instead.
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limited = saved;
    // Only the soft limit drops, so the saved value can be set again without privileges.
    limited.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool written = AtomicFile::Write(file, std::string(100000, 'x'), error);
    // Copied at once, since the calls that restore the limit and handler may change errno.
    const int reason = errno;
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(reason, EFBIG);
    EXPECT_NE(error.find("write"), std::string::npos) << error;
    EXPECT_EQ(platformtest::ReadText(file), "old contents");
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"picture.png"});

    // Nowhere to write: a missing folder, or the target is a folder.
    EXPECT_FALSE(AtomicFile::Write(dir.path() / "missing" / "x.png", "x", error));
    std::filesystem::create_directory(dir.path() / "folder");
    // A plain file cannot be renamed over a directory, so this fails at the last step, when the
    // data is already written. The two names left are picture.png and folder.
    EXPECT_FALSE(AtomicFile::Write(dir.path() / "folder", "x", error));
    EXPECT_NE(error.find("rename"), std::string::npos) << error;
    EXPECT_EQ(Names(dir.path()).size(), 2u);
}
