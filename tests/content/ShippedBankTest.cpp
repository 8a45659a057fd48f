// The bank as it ships: every pool full enough for the draw, the typed and
// minigame turns served, every clip of the read-aloud grades spoken, and the
// file the database is built from made from the current content.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "tools/content/BankReader.h"
#include "tools/content/BankWriter.h"
#include "tools/content/ContentChecker.h"
#include "tools/content/ContentLimits.h"
#include "tools/content/MathGenerator.h"
#include "tools/content/QuestionParser.h"
#include "tools/content/TextUtil.h"
#include "tools/content/VoiceClips.h"

namespace {

using namespace content;

// Rebuilds the whole bank from the content folder and the generator, then holds it against the
// limits, the recorded clips and the bank file made by the build. FreshBank and ShippedOptions do
// the preparation, and each test calls them anew, so no test depends on what another did.
// ContentChecker supplies the counts per pool, while the tests state the required numbers
// themselves. The two last tests need no shipped content: they cover repeatable generation and the
// refusal of malformed banks.
const std::filesystem::path kContent = std::filesystem::path(VERAPOLO_SOURCE_DIR) / "content";
const std::filesystem::path kVoiceOvers = std::filesystem::path(VERAPOLO_ASSETS_DIR) / "VoiceOvers";

// Parse errors are added as failures without stopping, because the function returns a value and a
// fatal assertion can only be used in one returning void. The calling test still fails, with all
// the errors listed.
std::vector<BankQuestion> FreshBank() {
    std::vector<BankQuestion> bank;
    std::vector<std::string> errors;
    QuestionParser::ParseTree(kContent, bank, errors);
    for (const auto& e : errors) {
        ADD_FAILURE() << e;
    }
    auto generated = MathGenerator::Generate();
    bank.insert(bank.end(), generated.begin(), generated.end());
    // Runs after both sources are joined and with a fixed seed. The comparison with the shipped
    // file needs the same questions in the same order, so these steps and the seed have to agree
    // with how that file is made.
    BankWriter::Arrange(bank, MathGenerator::kDefaultSeed);
    return bank;
}

CheckOptions ShippedOptions() {
    CheckOptions options;
    options.voiceDir = kVoiceOvers;
    std::vector<std::string> errors;
    options.synonyms = SynonymList::Read(kContent / "synonyms.txt", errors);
    for (const auto& e : errors) {
        ADD_FAILURE() << e;
    }
    // Without this an empty synonym list would go unnoticed and the check would run with nothing
    // to compare.
    EXPECT_GT(options.synonyms.size(), 0u);
    return options;
}

TEST(ShippedBankTest, PassesEveryCheckIncludingTheVoiceOver) {
    const auto result = ContentChecker::Check(FreshBank(), ShippedOptions());
    for (const auto& error : result.errors) {
        ADD_FAILURE() << error;
    }
    // Fixes the number of pools, so that a pool missing from the result cannot slip past the loop
    // below, which sees only those present.
    ASSERT_EQ(result.pools.size(), 27u);
    for (const auto& pool : result.pools) {
        const std::string name = std::string(GradeName(pool.grade)) + " " + CourseName(pool.course);
        EXPECT_GE(pool.total, kPoolMinimum) << name;
        EXPECT_GE(pool.mini, kMiniMinimum) << name;
        // Relies on the order of the Grade values. Outside these grades, and for French, a typed
        // question is an error, not an extra. A change in which pools are typed has to be made in
        // this condition too.
        if (pool.grade >= Grade::Eerste && pool.grade <= Grade::Zesde && pool.course != Course::French) {
            EXPECT_GE(pool.typed, kTypedMinimum) << name;
        } else {
            EXPECT_EQ(pool.typed, 0u) << name;
        }
    }
    EXPECT_TRUE(result.voiceChecked);
    // Needed beside the next line, because zero clips present out of zero needed would be equal as
    // well.
    EXPECT_GT(result.clipsNeeded, 0u);
    EXPECT_EQ(result.clipsPresent, result.clipsNeeded);
}

TEST(ShippedBankTest, PoolsMeetTheirGrowthTargets) {
    auto options = ShippedOptions();
    options.growthTargets = true;
    const auto result = ContentChecker::Check(FreshBank(), options);
    for (const auto& pool : result.pools) {
        const std::string name = std::string(GradeName(pool.grade)) + " " + CourseName(pool.course);
        EXPECT_GE(pool.total, pool.course == Course::Math ? kGeneratedTarget : kHandWrittenTarget) << name;
        // Asks for at least one minigame question in every kMiniShareTarget, written as a product
        // to avoid the rounding of integer division. If the constant were 4, a pool of 101 would
        // need 26, since 25 * 4 is only 100.
        EXPECT_GE(pool.mini * kMiniShareTarget, pool.total) << name;
        if (TypingRequired(pool.grade, pool.course)) {
            EXPECT_GE(pool.typed, kTypedTarget) << name;
        }
    }
}

TEST(ShippedBankTest, TypedAnswersCanBeTypedExactly) {
    // The game compares trimmed, lower-cased texts; accents and inner spaces
    // must match, so a typed answer has no surrounding or doubled spaces.
    for (const auto& q : FreshBank()) {
        if (!q.textInput) {
            continue;
        }
        const BankAnswer* right = q.RightAnswer();
        ASSERT_NE(right, nullptr) << q.origin;
        EXPECT_EQ(right->text, Trim(right->text)) << q.origin;
        EXPECT_EQ(right->text.find("  "), std::string::npos) << q.origin;
        EXPECT_LE(Utf8Length(right->text), kTypedAnswerMax) << q.origin << " " << right->text;
    }
}

// Both sides go through ToJson, so a difference in order fails just as a difference in wording
// does.
TEST(ShippedBankTest, WrittenBankIsTheCurrentContent) {
    const auto shipped = BankReader::Read(VERAPOLO_CONTENT_BANK_FILE);
    EXPECT_EQ(BankWriter::ToJson(shipped), BankWriter::ToJson(FreshBank()))
        << "the bank in the build tree is stale; rebuild the assets";
}

TEST(ShippedBankTest, EveryVoiceClipIsSpokenAndItsLengthKnownWithoutADevice) {
    const auto clips = VoiceClips::Collect(FreshBank());
    ASSERT_FALSE(clips.empty());
    for (const auto& clip : clips) {
        const auto path = kVoiceOvers / (clip.name + VoiceClips::kExtension);
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in) << path;
        // Starts out as zeros, so a file shorter than four bytes cannot match. "OggS" is the mark
        // that opens an Ogg page; the array has no closing zero, hence the explicit length when it
        // becomes a string.
        char header[4] = {};
        in.read(header, sizeof header);
        EXPECT_EQ(std::string(header, 4), "OggS") << path;
        // The headless backend waits this long before the next text; even "ja" takes a fifth of a second.
        const auto loaded = engine::AudioClip::Load(path, clip.name);
        // Fatal, because the length is read through this pointer next. It also ends the loop, so
        // clips after the first one that fails to load are not examined.
        ASSERT_NE(loaded, nullptr) << path;
        EXPECT_GT(loaded->Length(), 0.2f) << path;
        EXPECT_LT(loaded->Length(), 30.0f) << path;
    }
}

// The second half guards against a seed that is ignored, which the equality alone would not
// reveal.
TEST(MathGeneratorTest, SameSeedSameBankOtherSeedOtherBank) {
    const auto a = BankWriter::ToJson(MathGenerator::Generate(7));
    EXPECT_EQ(a, BankWriter::ToJson(MathGenerator::Generate(7)));
    EXPECT_NE(a, BankWriter::ToJson(MathGenerator::Generate(8)));
}

// Only std::runtime_error or a type derived from it passes. A parse error of nlohmann::json
// derives from std::exception by another way, so for text that is no JSON it would not do as it
// is.
TEST(BankReaderTest, RefusesWhatIsNoBank) {
    EXPECT_THROW(BankReader::FromJson("{}"), std::runtime_error);
    EXPECT_THROW(BankReader::FromJson("{\"questions\":[{\"grade\":9,\"course\":0,\"text\":\"x\",\"textInput\":false,"
                                      "\"miniGame\":false,\"answers\":[]}]}"),
                 std::runtime_error);
    EXPECT_THROW(BankReader::FromJson("not json"), std::runtime_error);
}

} // namespace
