/*
 * Loads sprites, sound clips and texts by name from a temporary assets folder and checks both the
 * results and what was logged. The fixture redirects the global assets path, empties the resource
 * cache and captures the log around each test, so tests write their files first and then load
 * them. Missing items give a placeholder sprite, a null clip or an empty text, with one log entry
 * per name.
 */
#include "engine/io/Resources.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "support/TempDir.h"

using engine::Log;
using engine::Resources;

// Isolates each test from global state: SetUp remembers the assets path before replacing it, and
// TearDown puts it back. The cache is emptied on both sides, since it is shared by the whole
// process and could otherwise answer with resources from a temporary folder that is already gone.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = engine::Application::AssetsPath();
        engine::Application::SetAssetsPath(dir_.path());
        Resources::ClearCache();
        Log::ClearCaptured();
        Log::StartCapture();
    }
    void TearDown() override {
        Log::StopCapture();
        Log::ClearCaptured();
        Resources::ClearCache();
        engine::Application::SetAssetsPath(previous_);
    }
    // Counts matching entries instead of only finding one, so a test can tell "logged once" from
    // "logged again on every load".
    static int CapturedWith(const std::string& text) {
        int n = 0;
        for (const auto& e : Log::Captured())
            if (e.text.find(text) != std::string::npos) ++n;
        return n;
    }
    platformtest::TempDir dir_;
    std::filesystem::path previous_;
};

TEST_F(ResourcesTest, MissingResourcesAreLoggedOnceAndAMissingPictureIsAPlaceholder) {
    const auto missing = Resources::LoadSprite("sprite_avatar_grade9_99");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(Resources::IsPlaceholder(missing));
    EXPECT_EQ(missing->name, "placeholder:sprite_avatar_grade9_99");
    // Visible: opaque, a dark frame around lighter checks.
    EXPECT_EQ(missing->PixelAt(0, 0), (engine::Color{0x6E, 0x6E, 0x6E, 255}));
    // Both pixels lie on row 8, eight columns apart and inside the frame, so they fall on checks
    // of different shades.
    EXPECT_NE(missing->PixelAt(20, 8), missing->PixelAt(28, 8));
    // The placeholder itself is remembered: the second load returns the same object, and the count
    // below stays at 1.
    EXPECT_EQ(Resources::LoadSprite("sprite_avatar_grade9_99"), missing);
    EXPECT_EQ(CapturedWith("sprite not found, a placeholder is shown: sprite_avatar_grade9_99"), 1);
    // A file that is there but cannot be read shows the placeholder too.
    platformtest::WriteText(dir_.path() / "Sprites" / "broken.png", "not a picture");
    // This file was written after the first lookup, so whatever that lookup remembered about the
    // folder is dropped first.
    Resources::ClearCache();
    EXPECT_TRUE(Resources::IsPlaceholder(Resources::LoadSprite("broken")));
    EXPECT_EQ(Resources::LoadClip("Audio/nothing"), nullptr);
    EXPECT_EQ(CapturedWith("sound clip not found: Audio/nothing"), 1);
    EXPECT_EQ(Resources::LoadText("Text/translation_xx"), "");
    EXPECT_EQ(CapturedWith("text not found: Text/translation_xx"), 1);
    // Nothing outside the assets root.
    platformtest::WriteText(dir_.path().parent_path() / "outside.txt", "secret");
    // The file really exists one level above the root, so the empty result comes from refusing the
    // path and not from a missing file.
    EXPECT_EQ(Resources::LoadText("../outside"), "");
    std::filesystem::remove(dir_.path().parent_path() / "outside.txt");
}

TEST_F(ResourcesTest, SpritesAreFoundByFileNameWithTheirSliceBorder) {
    // Stored in a subfolder but loaded below by its bare name, without folder or extension.
    platformtest::WritePng(dir_.path() / "Sprites" / "ui" / "button_round.png", 40, 24, SDL_Color{10, 200, 30, 255});
    platformtest::WriteText(dir_.path() / "Sprites" / "ui" / "button_round.slice.json", R"({"border":[8,6,8,6]})");
    platformtest::WriteText(dir_.path() / "Sprites" / "star.svg",
                            R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="16"><rect width="32" height="16" fill="#ff0000"/></svg>)");

    auto button = Resources::LoadSprite("button_round");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->name, "button_round");
    EXPECT_EQ(button->width, 40);
    EXPECT_EQ(button->height, 24);
    EXPECT_EQ(button->border, (std::array<int, 4>{8, 6, 8, 6}));
    // Compares pointers: a second load must return the same object, not an equal copy.
    EXPECT_EQ(Resources::LoadSprite("button_round"), button); // cached

    // The size comes from the SVG's width and height, and with no slice file beside it the sprite
    // has no border.
    auto star = Resources::LoadSprite("star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->width, 32);
    EXPECT_EQ(star->height, 16);
    EXPECT_FALSE(star->HasBorder());
}

TEST_F(ResourcesTest, ClipsKnowTheirLengthAndTextsAreReadWhole) {
    // The two files differ in sample rate, so a length based on one fixed rate would show: the
    // 33075 frames of 1.5 s at 22050 Hz would last only 0.75 s at 44100 Hz.
    platformtest::WriteWav(dir_.path() / "VoiceOvers" / "hoeveelis23.wav", 22050, 1, 1.5);
    platformtest::WriteWav(dir_.path() / "Audio" / "plop1.wav", 44100, 2, 0.25);
    auto voice = Resources::LoadClip("VoiceOvers/hoeveelis23");
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->Name(), "hoeveelis23");
    EXPECT_NEAR(voice->Length(), 1.5f, 1e-3f);
    auto plop = Resources::LoadClip("Audio/plop1");
    ASSERT_NE(plop, nullptr);
    EXPECT_NEAR(plop->Length(), 0.25f, 1e-3f);
    // Ogg Vorbis headless, with no audio device open to decode it.
    std::filesystem::create_directories(dir_.path() / "Audio");
    std::filesystem::copy_file(std::filesystem::path(VERAPOLO_SOURCE_DIR) / "tests/engine/audio/data/tone_0_8s.ogg",
                               dir_.path() / "Audio" / "music_ambient.ogg");
    auto music = Resources::LoadClip("Audio/music_ambient");
    ASSERT_NE(music, nullptr);
    EXPECT_NEAR(music->Length(), 0.8f, 1e-3f);

    // The accented letters take several bytes in UTF-8, so the text must come back byte for byte.
    platformtest::WriteText(dir_.path() / "Text" / "translation_nl.json", "{\"start\": \"Start het spel, één keer\"}");
    EXPECT_EQ(Resources::LoadText("Text/translation_nl"), "{\"start\": \"Start het spel, één keer\"}");
    // SetUp emptied the log, so this shows that none of the successful loads above left an entry.
    EXPECT_TRUE(Log::Captured().empty());
}
