// The colours screens draw in code come from the art tool's palette file; a
// file that lacks a colour or cannot be read leaves the built-in one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "widgets/ArtPalette.h"

using engine::Color;

namespace {
// Captures the log around each test, because a colour that could not be read shows itself there
// and not in the returned palette.
class ArtPaletteTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderr(false);
        engine::Log::StartCapture();
    }
    // Undoes SetUp in reverse, so later tests log to stderr again.
    void TearDown() override {
        engine::Log::StopCapture();
        engine::Log::SetStderr(true);
    }
};

// Drops the leading '#' and reads the rest as base 16, so "#0a0b0c" becomes 0x0a0b0c. A value that
// is not a string throws and fails the test.
Color Hex(const nlohmann::json& value) { return Color::FromHex(std::stoul(value.get<std::string>().substr(1), nullptr, 16)); }
} // namespace

// Every key the art tool writes is one the palette reads.
TEST_F(ArtPaletteTest, ReadsEveryColourTheArtToolWrites) {
    std::ifstream in(std::filesystem::path(VERAPOLO_ASSETS_DIR) / "palette.json");
    ASSERT_TRUE(in) << "the art tool writes palette.json into the assets";
    std::stringstream text;
    text << in.rdbuf();
    const auto file = nlohmann::json::parse(text.str());
    const ArtPalette palette = ArtPalette::FromJson(text.str());

    // Fallbacks are silent in the palette itself, so an empty log is what shows that the values
    // came from the file. This has to follow FromJson.
    EXPECT_FALSE(engine::Log::CapturedContains("ArtPalette")) << "a colour of the file was not read";
    EXPECT_EQ(palette.Course(QuestionCourse::Math), Hex(file["courses"]["Math"]));
    EXPECT_EQ(palette.Course(QuestionCourse::French), Hex(file["courses"]["French"]));
    EXPECT_EQ(palette.Player(3), Hex(file["players"][3]));
    EXPECT_EQ(palette.Player(4), Hex(file["players"][0])); // wraps around
    EXPECT_EQ(palette.WheelValue(5), Hex(file["wheelValues"][5]));
    EXPECT_EQ(palette.answerCorrect, Hex(file["answers"]["correct"]));
    EXPECT_EQ(palette.grass, Hex(file["scene"]["grass"]));
}

TEST_F(ArtPaletteTest, AColourTheFileLacksOrSpoilsKeepsItsBuiltInValueAndIsNamedInTheLog) {
    const ArtPalette builtIn;
    const ArtPalette palette = ArtPalette::FromJson(
        R"({"courses": {"Math": "#010203", "WO": "green"}, "bonus": "#0a0b0c80", "players": ["#ffffff", 7]})");
    EXPECT_EQ(palette.Course(QuestionCourse::Math), (Color{1, 2, 3, 255}));
    // Eight digits carry alpha in the last pair: 0x80 is 128. The six-digit colour above gets 255.
    EXPECT_EQ(palette.bonus, (Color{10, 11, 12, 128}));
    // "green" is present but is no hex colour, and Language is absent; both end at the built-in
    // value.
    EXPECT_EQ(palette.Course(QuestionCourse::WO), builtIn.Course(QuestionCourse::WO));
    EXPECT_EQ(palette.Course(QuestionCourse::Language), builtIn.Course(QuestionCourse::Language));
    EXPECT_EQ(palette.Player(1), builtIn.Player(1)); // one bad entry keeps the whole list
    EXPECT_EQ(palette.sky, builtIn.sky);
    EXPECT_TRUE(engine::Log::CapturedContains("courses.WO"));
    EXPECT_TRUE(engine::Log::CapturedContains("courses.Language"));
    EXPECT_TRUE(engine::Log::CapturedContains("players"));

    // Drops the lines of the first load, so the check below can only be met by the second.
    engine::Log::ClearCaptured();
    // Text that is no JSON at all must not throw out of FromJson: the caller still gets a complete
    // palette.
    const ArtPalette unreadable = ArtPalette::FromJson("not a palette");
    EXPECT_EQ(unreadable.Course(QuestionCourse::Math), builtIn.Course(QuestionCourse::Math));
    EXPECT_TRUE(engine::Log::CapturedContains("CATCH : ArtPalette - FromJson : "));
}
