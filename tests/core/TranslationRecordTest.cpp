// The translation record: one field per listed key, read from JSON, looked up
// by exact name with the logged fallback.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/Translation.h"
#include "core/TranslationKeys.h"
#include "engine/core/Log.h"

namespace {

const char* kJson = R"({"button_ok": "Oké", "grade_3": "Derde leerjaar", "scene_game_next": "",
                       "not_a_key": "genegeerd", "points_abbreviation": 5})";

int ErrorLines() {
    int n = 0;
    for (const auto& e : engine::Log::Captured()) n += e.level == engine::LogLevel::Error ? 1 : 0;
    return n;
}

class TranslationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderr(false);
        engine::Log::StartCapture();
        record = Translation::FromJson(kJson);
        engine::Log::ClearCaptured();
    }
    void TearDown() override {
        engine::Log::StopCapture();
        engine::Log::SetStderr(true);
    }
    Translation record;
};

TEST(TranslationKeys, FieldsFollowTheKeyListInOrder) {
    std::ifstream in(std::string(VERAPOLO_SOURCE_DIR) + "/content/translation/keys.txt");
    ASSERT_TRUE(in);
    std::vector<std::string> listed;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) listed.push_back(line);
    ASSERT_GE(listed.size(), 235u); // screens add keys of their own
    ASSERT_EQ(kTranslationKeys.size(), listed.size());
    const Translation empty;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(kTranslationKeys[i], listed[i]);
        EXPECT_NE(empty.Field(listed[i]), nullptr) << listed[i];
    }
}

TEST_F(TranslationTest, FieldsAreFilledByName) {
    EXPECT_EQ(record.button_ok, "Oké");
    EXPECT_EQ(record.grade_3, "Derde leerjaar");
    EXPECT_EQ(record.GetParameterValue("grade_3"), "Derde leerjaar");
    EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(TranslationTest, NoTextGivesTheErrorTextAndOneLogLine) {
    const char* cases[] = {
        "Button_ok",           // a letter's case differs
        "scene_intro_text",    // a key the resource lacks
        "scene_game_next",     // an empty text
        "not_a_key",           // in the resource, but no key of the record
        "points_abbreviation", // not a text in the resource
        "",
    };
    for (const char* key : cases) {
        engine::Log::ClearCaptured();
        EXPECT_EQ(record.GetParameterValue(key), "An error occured retrieving local data") << key;
        EXPECT_EQ(ErrorLines(), 1) << key;
        EXPECT_TRUE(engine::Log::CapturedContains(std::string("parameterName : ") + key + " - ")) << key;
    }
}

TEST_F(TranslationTest, TextThatIsNoObjectGivesAnEmptyRecord) {
    for (const char* text : {"", "[1, 2]", "{\"button_ok\": "}) {
        engine::Log::ClearCaptured();
        const Translation broken = Translation::FromJson(text);
        EXPECT_TRUE(broken.button_ok.empty()) << text;
        EXPECT_EQ(ErrorLines(), 1) << text;
    }
}

} // namespace
