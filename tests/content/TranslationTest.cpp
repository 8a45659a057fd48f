// The interface texts: the game's translation record has one field per name
// of keys.txt, and the screens fill in placeholders in a few of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/content/TranslationChecker.h"

namespace {

using content::TranslationChecker;

// Checks the shipped interface texts and, separately, that the checker notices faults. The first
// group reads keys.txt and nl.json from this folder: the checker compares them, then further tests
// look at the order of the keys and at the course names across grades and medals. The second group
// passes short key lists and JSON as strings to the same checker and searches its messages. Those
// messages are plain strings, so the expected parts follow their exact wording.
const std::filesystem::path kTranslation = std::filesystem::path(VERAPOLO_SOURCE_DIR) / "content" / "translation";

// Looks for a part of a message, not a whole one, so a case can leave out the wording it does not
// test.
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

// Every line becomes a key as it stands, blank ones included; a line end at the close of the file
// adds none. A file that cannot be opened gives an empty list, which the minimum size in the test
// below turns into a failure.
std::vector<std::string> KeyList() {
    std::ifstream in(kTranslation / "keys.txt");
    std::vector<std::string> keys;
    for (std::string line; std::getline(in, line);) {
        keys.push_back(line);
    }
    return keys;
}

TEST(TranslationTest, KeyListHoldsTheRecordsFieldsInOrder) {
    const auto keys = KeyList();
    ASSERT_GE(keys.size(), 235u);
    // Equal sizes mean no key is listed twice. The places looked up next depend on that, since
    // find stops at the first one.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
    // The three families built by rule stand together, in the order of their numbers
    // (new keys go next to related ones, so only relative places are fixed).
    auto at = [&](const std::string& key) {
        return static_cast<std::size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
    };
    EXPECT_EQ(at("grade_0"), 0u);
    for (int g = 1; g < 8; ++g) {
        EXPECT_EQ(at("grade_" + std::to_string(g)), static_cast<std::size_t>(g));
    }
    for (int m = 1; m < 24; ++m) {
        EXPECT_EQ(at("medaille_" + std::to_string(m)), at("medaille_0") + static_cast<std::size_t>(m));
    }
    // The start is measured, not fixed, so the block may move as a whole. Inside it the courses
    // run fastest: grade 2 with course 3 must stand 2 * 4 + 3 = 11 places further.
    const std::size_t sliders = at("component_settings_questionsliders_grade_0_course_0");
    for (int g = 0; g < 8; ++g) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(at("component_settings_questionsliders_grade_" + std::to_string(g) + "_course_" +
                         std::to_string(c)),
                      sliders + static_cast<std::size_t>(g * 4 + c));
        }
    }
    // Case matters: these fields are spelled with capitals.
    for (const char* key : {"component_player_slots_button_start_boardgameAR",
                            "component_settings_title_pickPlayer_grade0",
                            "component_settings_quillodata_requestClassesButtonLoading", "points_abbreviation",
                            "component_rules_intro", "medaille_course"}) {
        // Found at all is enough here; the place does not matter.
        EXPECT_LT(at(key), keys.size()) << key;
    }
}

TEST(TranslationTest, OneCourseNamePerGradeBand) {
    // A missing file leaves the buffer empty, and parse throws on empty input, so the test fails
    // there instead of comparing nothing.
    std::ifstream in(kTranslation / "nl.json");
    std::stringstream buffer;
    buffer << in.rdbuf();
    const auto texts = nlohmann::json::parse(buffer.str());
    // Both at() and get throw when the key is missing or its value is not a string, which ends the
    // test with an error.
    auto name = [&](int grade, int course) {
        return texts.at("component_settings_questionsliders_grade_" + std::to_string(grade) + "_course_" +
                        std::to_string(course))
            .get<std::string>();
    };
    // Kindergarten; first and second grade; third grade up to the parents.
    const std::vector<std::vector<int>> bands = {{0}, {1, 2}, {3, 4, 5, 6, 7}};
    // Each grade is compared with the first of its band, and the four names of that first grade
    // must then differ from each other. Together this gives every grade in the band four distinct
    // names.
    for (const auto& band : bands) {
        for (int course = 0; course < 4; ++course) {
            for (int grade : band) {
                EXPECT_EQ(name(grade, course), name(band.front(), course)) << "grade " << grade << " course " << course;
            }
        }
        std::set<std::string> distinct;
        for (int course = 0; course < 4; ++course) {
            distinct.insert(name(band.front(), course));
        }
        EXPECT_EQ(distinct.size(), 4u) << "two courses share a name from grade " << band.front();
    }
    // One sample per band, since the comparisons above would also pass if all bands used the same
    // words.
    EXPECT_EQ(name(0, 0), "Tellen");
    EXPECT_EQ(name(1, 0), "Rekenen");
    EXPECT_EQ(name(3, 0), "Wiskunde");
    // The shared medal titles use the names of the oldest band, so a screen
    // that knows no player still agrees with what most players see.
    for (int code = 3; code <= 14; ++code) {
        // The codes 3 to 14 are three runs of four, each in course order: 3, 7 and 11 give course
        // 0, and 14 gives (14 - 3) % 4 = 3.
        const int course = (code - 3) % 4;
        const std::string title = texts.at("medaille_" + std::to_string(code)).get<std::string>();
        // rfind from position 0 can only match at the very start, so the title must open with the
        // course name and a colon.
        EXPECT_EQ(title.rfind(name(3, course) + ":", 0), 0u) << title;
    }
}

// Both keys and json are whole file contents; name appears only in the failure message.
struct Spoilt {
    const char* name;
    const char* keys;
    const char* json;
    const char* expected;
};

class TranslationFaultTest : public ::testing::TestWithParam<Spoilt> {};

// The message picks its ending first, because the check can fail with no errors at all and front()
// needs at least one.
TEST_P(TranslationFaultTest, IsFound) {
    const auto errors = TranslationChecker::CheckText(GetParam().keys, GetParam().json);
    EXPECT_TRUE(Mentions(errors, GetParam().expected))
        << GetParam().name << (errors.empty() ? ": no error" : ": got " + errors.front());
}

// The checker receives only the keys and the JSON, so it knows from the name of a key which
// placeholders belong to it; the cases about them therefore use keys that exist in the game. A
// text of spaces counts as empty, keys differing only in a capital count as different, and a
// repeated placeholder is listed twice instead of once.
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

// The counterpart of the faults above: correct input must give no message. The placeholders stand
// in reverse order, {1} before {0}, because a translation may need another word order.
TEST(TranslationFaultTest, PlaceholdersThatAreFilledInPass) {
    EXPECT_TRUE(TranslationChecker::CheckText("component_practice_endgame_title\nbutton_ok\n",
                                              R"({"component_practice_endgame_title":"{1} vragen, {0} juist",)"
                                              R"("button_ok":"Oké"})")
                    .empty());
}

} // namespace
