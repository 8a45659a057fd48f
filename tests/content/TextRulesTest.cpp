// The text rules the game and the content share: clip names of spoken texts
// and the Flemish way of writing numbers, money and the clock.
#include <gtest/gtest.h>

#include <string>

#include "tools/content/NumberFormat.h"
#include "tools/content/TextUtil.h"
#include "tools/content/VoiceClips.h"

namespace {

using content::NumberFormat;

// Pins down text rules by example, with tables of an input or computed result next to the wording
// expected. The first half covers how a text becomes a clip name, a key for how it sounds, a
// case-folded form and a spoken sentence. The second half covers numbers, amounts and clock times.
// The clip name drops so much that different texts can share one, and the spoken key is what
// separates those.
struct TextCase {
    std::string in;
    std::string out;
};

class ClipNameTest : public ::testing::TestWithParam<TextCase> {};

// Spaces and signs vanish as well, so "Wat is 5 + 3?" gets the same name as "Wat is 53?" would.
TEST_P(ClipNameTest, KeepsOnlyAsciiLettersAndDigitsLowerCased) {
    EXPECT_EQ(content::ClipName(GetParam().in), GetParam().out);
}

// In "één" both accented letters go and only the n is left; "vóór 5?" ends as "vr5" for the same
// reason. An empty text gives an empty name.
INSTANTIATE_TEST_SUITE_P(Texts, ClipNameTest,
                         ::testing::Values(TextCase{"Hoeveel is 2 + 3?", "hoeveelis23"},
                                           TextCase{"Wat is 5 + 3?", "watis53"},
                                           TextCase{"", ""},
                                           // Accented letters are dropped, not replaced by their plain letter.
                                           TextCase{"één", "n"},
                                           TextCase{"Welk getal komt vóór 5?", "welkgetalkomtvr5"},
                                           TextCase{"Tel mee:#1, 2, 3.", "telmee123"},
                                           TextCase{"auto's", "autos"}));

TEST(SpokenKeyTest, TellsApartTextsThatShareAClipButSoundDifferent) {
    // Same clip name "hoeveelis23", and read alike.
    EXPECT_EQ(content::SpokenKey("Hoeveel is 2 + 3?"), content::SpokenKey("hoeveel is 2+3"));
    // Same clip name, but "23" is read as twenty-three.
    EXPECT_NE(content::SpokenKey("Hoeveel is 2 + 3?"), content::SpokenKey("Hoeveel is 23?"));
    // Between numbers the dash is a minus and is spoken, although both texts have the clip name
    // "31".
    EXPECT_NE(content::SpokenKey("3 - 1"), content::SpokenKey("3 1"));
    // A hyphen inside a word is not read out.
    EXPECT_EQ(content::SpokenKey("Oost-Vlaanderen"), content::SpokenKey("Oost Vlaanderen"));
}

TEST(FoldCaseTest, FoldsAccentedCapitalsButKeepsAccents) {
    EXPECT_EQ(content::FoldCase("Één"), "één");
    // The accents carry meaning: "één" is the number one, "een" the article.
    EXPECT_NE(content::FoldCase("één"), content::FoldCase("een"));
    // In UTF-8 this sign is C3 97, right among the accented capitals. Shifting it by 20 hex, as É
    // (C3 89) becomes é (C3 A9), would turn it into the division sign.
    EXPECT_EQ(content::FoldCase("3 × 4"), "3 × 4"); // the multiplication sign is no capital
}

// The comma is added even behind a question mark, which gives "past?, Ik".
TEST(SpokenTextTest, LineBreakBecomesAPause) {
    EXPECT_EQ(content::VoiceClips::SpokenText("Welk woord past?#Ik eet een ..."), "Welk woord past?, Ik eet een ...");
}

// The got value is computed while the list of cases is built, outside any test body, so an
// exception there would not be reported as the failure of one case.
struct NumberCase {
    std::string got;
    std::string want;
};

class FlemishNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(FlemishNumberTest, IsWrittenAsInFlemishSchoolbooks) { EXPECT_EQ(GetParam().got, GetParam().want); }

// Int groups by three from five digits on, so 1234 stays whole. Decimal takes the digits and the
// number of decimals and drops closing zeros: 250 with 2 becomes "2,5". Euro takes cents and keeps
// both decimals unless they are zero: 250 becomes "€ 2,50" but 500 "€ 5". From twenty past, the
// clock words name the next hour, so 3:20 is ten before half four, and 12:30 rolls over to one.
INSTANTIATE_TEST_SUITE_P(
    Numbers, FlemishNumberTest,
    ::testing::Values(NumberCase{NumberFormat::Int(1234), "1234"}, NumberCase{NumberFormat::Int(12345), "12 345"},
                      NumberCase{NumberFormat::Int(3200000), "3 200 000"},
                      NumberCase{NumberFormat::Int(-40005), "-40 005"},
                      NumberCase{NumberFormat::Decimal(250, 2), "2,5"},
                      NumberCase{NumberFormat::Decimal(205, 2), "2,05"},
                      NumberCase{NumberFormat::Decimal(300, 2), "3"},
                      NumberCase{NumberFormat::Decimal(-5, 1), "-0,5"},
                      NumberCase{NumberFormat::Euro(250), "€ 2,50"}, NumberCase{NumberFormat::Euro(500), "€ 5"},
                      NumberCase{NumberFormat::Euro(1205), "€ 12,05"},
                      NumberCase{NumberFormat::Euro(1234500), "€ 12 345"},
                      NumberCase{NumberFormat::ClockWords(3, 0), "drie uur"},
                      NumberCase{NumberFormat::ClockWords(3, 15), "kwart over drie"},
                      NumberCase{NumberFormat::ClockWords(3, 20), "tien voor half vier"},
                      NumberCase{NumberFormat::ClockWords(3, 30), "half vier"},
                      NumberCase{NumberFormat::ClockWords(3, 40), "tien over half vier"},
                      NumberCase{NumberFormat::ClockWords(11, 45), "kwart voor twaalf"},
                      NumberCase{NumberFormat::ClockWords(12, 30), "half \xC3\xA9\xC3\xA9n"},
                      NumberCase{NumberFormat::Digital(9, 5), "9:05"}));

// Such minutes are refused, not rounded. Parametrised cases run under the name
// Numbers/FlemishNumberTest, so the filter FlemishNumberTest.* selects this test alone.
TEST(FlemishNumberTest, ClockRefusesMinutesThatAreNoMultipleOfFive) {
    EXPECT_THROW(NumberFormat::ClockWords(3, 7), std::invalid_argument);
}

} // namespace
