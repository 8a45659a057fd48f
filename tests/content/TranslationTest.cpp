// The interface texts: the game's translation record has one field per name
// of keys.txt, and the screens fill in placeholders in four of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tools/content/TranslationChecker.h"

namespace {

using content::TranslationChecker;

const std::filesystem::path kTranslation = std::filesystem::path(VERAPOLO_SOURCE_DIR) / "content" / "translation";

bool Mentions(const std::vector<std::string>& errors, const std::string& part) {
    for (const auto& e : errors) {
        if (e.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(TranslationTest, ShippedTextsMatchTheKeyListAndPlaceholders) {
    const auto errors = TranslationChecker::CheckFolder(kTranslation);
    for (const auto& e : errors) {
        ADD_FAILURE() << e;
    }
}

TEST(TranslationTest, KeyListHoldsTheRecordsFieldsInOrder) {
    std::ifstream in(kTranslation / "keys.txt");
    std::vector<std::string> keys;
    for (std::string line; std::getline(in, line);) {
        keys.push_back(line);
    }
    ASSERT_EQ(keys.size(), 235u);
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 235u);
    // The three families built by rule, then the named keys.
    EXPECT_EQ(keys[0], "grade_0");
    EXPECT_EQ(keys[8], "medaille_0");
    EXPECT_EQ(keys[31], "medaille_23");
    EXPECT_EQ(keys[32], "component_settings_questionsliders_grade_0_course_0");
    EXPECT_EQ(keys[63], "component_settings_questionsliders_grade_7_course_3");
    EXPECT_EQ(keys[64], "points_abbreviation");
    EXPECT_EQ(keys[234], "component_rules_intro");
    // Case matters: these fields are spelled with capitals.
    for (const char* key : {"component_player_slots_button_start_boardgameAR",
                            "component_settings_title_pickPlayer_grade0",
                            "component_settings_quillodata_requestClassesButtonLoading"}) {
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
    }
}

struct Spoilt {
    const char* name;
    const char* keys;
    const char* json;
    const char* expected;
};

class TranslationFaultTest : public ::testing::TestWithParam<Spoilt> {};

TEST_P(TranslationFaultTest, IsFound) {
    const auto errors = TranslationChecker::CheckText(GetParam().keys, GetParam().json);
    EXPECT_TRUE(Mentions(errors, GetParam().expected))
        << GetParam().name << (errors.empty() ? ": no error" : ": got " + errors.front());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, TranslationFaultTest,
    ::testing::Values(
        Spoilt{"missing key", "button_ok\nscene_game_next\n", R"({"button_ok":"Oké"})",
               "lacks the key \"scene_game_next\""},
        Spoilt{"unknown key", "button_ok\n", R"({"button_ok":"Oké","Button_ok":"Oké"})",
               "has the key \"Button_ok\", which keys.txt does not list"},
        Spoilt{"empty text", "button_ok\n", R"({"button_ok":"  "})", "\"button_ok\" is empty"},
        Spoilt{"not a text", "button_ok\n", R"({"button_ok":3})", "is not a text"},
        Spoilt{"key listed twice", "button_ok\nbutton_ok\n", R"({"button_ok":"Oké"})", "listed twice"},
        Spoilt{"placeholder missing", "component_wheel_info_round\n",
               R"({"component_wheel_info_round":"Ronde"})", "has the placeholders none but the screen fills in {0}"},
        Spoilt{"second placeholder missing", "component_practice_endgame_title\n",
               R"({"component_practice_endgame_title":"{0} juist"})", "fills in {0}, {1}"},
        Spoilt{"placeholder twice", "component_practice_endgame_avatar_title\n",
               R"({"component_practice_endgame_avatar_title":"{0} {0}"})", "has the placeholders {0}, {0}"},
        Spoilt{"placeholder where none is filled in", "button_ok\n", R"({"button_ok":"Oké {0}"})",
               "has the placeholders {0} but the screen fills in none"},
        Spoilt{"stray brace", "button_ok\n", R"({"button_ok":"Oké {naam}"})", "opens no placeholder"},
        Spoilt{"not JSON", "button_ok\n", "{\"button_ok\":", "not valid JSON"}));

TEST(TranslationFaultTest, PlaceholdersThatAreFilledInPass) {
    EXPECT_TRUE(TranslationChecker::CheckText("component_practice_endgame_title\nbutton_ok\n",
                                              R"({"component_practice_endgame_title":"{1} vragen, {0} juist",)"
                                              R"("button_ok":"Oké"})")
                    .empty());
}

} // namespace
