// The voice-over maker with the real espeak-ng and sox, on a handful of
// clips: it speaks what is new or changed, keeps the rest, and removes what
// no text needs any more.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tools/voice/ProcessRunner.h"
#include "tools/voice/VoiceMaker.h"

namespace {

using content::VoiceClip;

class VoiceMakerTest : public ::testing::Test {
protected:
    // The folder name joins the process id and the test name, so test programs running side by
    // side, or two tests of this fixture, never write into each other's clips. The folder is not
    // created here: the first Make has to cope with its absence.
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("verapolo-voice-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers of an earlier run that had the same process id would be counted as kept or
        // removed clips.
        std::filesystem::remove_all(dir_);
        settings_.espeak = VERAPOLO_ESPEAK;
        settings_.sox = VERAPOLO_SOX;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Each call builds a new VoiceMaker from the current settings_, so a test can change a setting
    // between two runs. What the second run knows about the first does not come from the object.
    voice::MakeResult Make(const std::vector<VoiceClip>& clips) {
        return voice::VoiceMaker(settings_, dir_, 2).Make(clips);
    }
    // Throws when the clip does not exist, which fails the test instead of comparing a made-up
    // time.
    std::filesystem::file_time_type Stamp(const std::string& name) {
        return std::filesystem::last_write_time(dir_ / (name + ".ogg"));
    }

    std::filesystem::path dir_;
    voice::VoiceSettings settings_;
};

TEST_F(VoiceMakerTest, SpeaksOnlyWhatChangedAndRemovesWhatIsGone) {
    const std::vector<VoiceClip> first = {{"welkgetalkomtna3", "Welk getal komt na 3?"}, {"4", "4"}, {"vijf", "vijf"}};
    auto result = Make(first);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    EXPECT_EQ(result.made, 3u);
    for (const auto& clip : first) {
        EXPECT_TRUE(std::filesystem::is_regular_file(dir_ / (clip.name + ".ogg"))) << clip.name;
    }
    // Read between the two runs: an equal stamp afterwards shows that the kept clip was not
    // written again.
    const auto kept = Stamp("4");

    // "vijf" is gone, "4" is said the same, the question is said differently, "zes" is new.
    const std::vector<VoiceClip> second = {{"welkgetalkomtna3", "Welk getal komt na drie?"}, {"4", "4"}, {"zes", "zes"}};
    result = Make(second);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    // The question keeps its clip name but has another text, so it counts as made together with
    // "zes"; a check on file names alone would give 1 here.
    EXPECT_EQ(result.made, 2u);
    EXPECT_EQ(result.kept, 1u);
    EXPECT_EQ(result.removed, 1u);
    EXPECT_EQ(Stamp("4"), kept);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "vijf.ogg"));
    EXPECT_TRUE(std::filesystem::is_regular_file(dir_ / "zes.ogg"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / ".work"));

    // Other settings make every clip again.
    settings_.wordsPerMinute += 10;
    result = Make(second);
    EXPECT_EQ(result.made, 3u);
    EXPECT_EQ(result.kept, 0u);
}

// To espeak-ng "-w" means write to a file and "--version" means print the version, so a text
// handed over as options would yield no spoken clip. The size check rules out a file that is there
// but holds next to nothing.
TEST_F(VoiceMakerTest, ATextThatLooksLikeAnOptionIsSpokenNotObeyed) {
    const auto result = Make({{"wversion", "-w --version"}});
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    EXPECT_GT(std::filesystem::file_size(dir_ / "wversion.ogg"), 1000u);
}

TEST_F(VoiceMakerTest, AMissingSynthesiserIsAnErrorAndNoClip) {
    settings_.espeak = dir_ / "no-such-program";
    const auto result = Make({{"ja", "ja"}});
    EXPECT_EQ(result.made, 0u);
    // ASSERT, because the next line reads errors[0].
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_NE(result.errors[0].find("espeak-ng failed"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "ja.ogg"));
}

TEST(ProcessRunnerTest, PassesArgumentsVerbatimWithoutAShell) {
    const auto dir = std::filesystem::temp_directory_path() / ("verapolo-run-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The name holds what a shell would act on: a semicolon, a command substitution and a star. A
    // shell would end the first command at the semicolon and then create "pwned", whose absence is
    // checked below.
    const std::string odd = "a; touch " + (dir / "pwned").string() + " $(x) *";
    EXPECT_EQ(voice::ProcessRunner::Run({"/usr/bin/touch", (dir / odd).string()}), 1); // no such sub-folder "a; touch …"
    EXPECT_EQ(voice::ProcessRunner::Run({"/usr/bin/touch", (dir / "x $(y) *").string()}), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "x $(y) *"));
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
    EXPECT_EQ(voice::ProcessRunner::Run({"/bin/false"}), 1);
    // A program that cannot be started gives -1, which no exit status (0 to 255) can be mistaken
    // for.
    EXPECT_EQ(voice::ProcessRunner::Run({(dir / "missing").string()}), -1);
    std::filesystem::remove_all(dir);
}

} // namespace
