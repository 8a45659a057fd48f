// verapolo_content: reads the question files, adds the generated arithmetic,
// and writes the bank JSON (--out) and/or checks the whole bank (--check, with
// the growth targets as errors under --targets); --translation DIR checks the
// interface texts (keys.txt and nl.json).
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "tools/content/BankWriter.h"
#include "tools/content/ContentChecker.h"
#include "tools/content/MathGenerator.h"
#include "tools/content/QuestionParser.h"
#include "tools/content/TranslationChecker.h"

namespace {

// Exit code 2 means a wrong command line. Problems in the content or while writing give 1, and
// success gives 0.
int Usage() {
    std::cerr << "usage: verapolo_content --content DIR [--out BANK.json] [--check [--targets]] [--voice-dir DIR] "
                 "[--seed N]\n"
                 "       verapolo_content --translation DIR\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::optional<std::filesystem::path> contentDir;
    std::optional<std::filesystem::path> out;
    std::optional<std::filesystem::path> voiceDir;
    std::optional<std::filesystem::path> translationDir;
    std::uint64_t seed = content::MathGenerator::kDefaultSeed;
    bool check = false;
    bool targets = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the argument after the current option and moves i past it, so the loop does not
        // read that value as an option. Gives nullopt when the option is the last argument.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) {
                return std::nullopt;
            }
            return std::string(argv[++i]);
        };
        // The two switches are handled before value() is called; otherwise they would swallow the
        // next argument.
        if (arg == "--check" || arg == "--targets") {
            (arg == "--check" ? check : targets) = true;
            continue;
        }
        const auto v = value();
        if (!v) {
            return Usage();
        }
        if (arg == "--content") {
            contentDir = *v;
        } else if (arg == "--out") {
            out = *v;
        } else if (arg == "--translation") {
            translationDir = *v;
        } else if (arg == "--voice-dir") {
            voiceDir = *v;
        } else if (arg == "--seed") {
            // std::stoull throws when the text does not start with a number or the number is too
            // large. Both count as wrong usage.
            try {
                seed = std::stoull(*v);
            } catch (const std::exception&) {
                return Usage();
            }
        } else {
            return Usage();
        }
    }
    // The interface texts come first. Problems there end the run even when a content folder is
    // given too; without a content folder a good result ends it as well.
    if (translationDir) {
        const auto problems = content::TranslationChecker::CheckFolder(*translationDir);
        for (const auto& problem : problems) {
            std::cerr << "error: " << problem << "\n";
        }
        if (!problems.empty()) {
            std::cerr << problems.size() << " problem(s) in the interface texts.\n";
            return 1;
        }
        if (!contentDir) {
            return 0;
        }
    }
    // A content folder alone is not enough: there must be something to do, writing or checking.
    // --targets does not count, since it only changes what --check demands.
    if (!contentDir || (!out && !check)) {
        return Usage();
    }

    std::vector<content::BankQuestion> questions;
    std::vector<std::string> errors;
    content::QuestionParser::ParseTree(*contentDir, questions, errors);
    for (const auto& error : errors) {
        std::cerr << "error: " << error << "\n";
    }
    try {
        // The generator runs even when the question files had errors, so one run can report both
        // kinds of problem.
        auto generated = content::MathGenerator::Generate(seed);
        questions.insert(questions.end(), generated.begin(), generated.end());
    } catch (const std::exception& e) {
        std::cerr << "error: generator: " << e.what() << "\n";
        return 1;
    }
    // Stops before writing and checking, so a bank is never built from files that were only partly
    // understood.
    if (!errors.empty()) {
        std::cerr << errors.size() << " error(s) in the question files; nothing written.\n";
        return 1;
    }

    int status = 0;
    // Writing comes before the check, so a failed check still leaves the new bank file on disk.
    // The exit code is what tells a caller not to use it.
    if (out) {
        content::BankWriter::Arrange(questions, seed);
        try {
            content::BankWriter::Write(*out, questions);
        } catch (const std::exception& e) {
            std::cerr << "error: " << e.what() << "\n";
            return 1;
        }
        std::cout << "Wrote " << questions.size() << " questions to " << out->string() << "\n";
    }
    if (check) {
        content::CheckOptions options;
        options.voiceDir = voiceDir;
        options.growthTargets = targets;
        std::vector<std::string> listErrors;
        // The synonym list is read only for a check. A faulty list ends the run, because the check
        // would otherwise work with incomplete synonyms.
        options.synonyms = content::SynonymList::Read(*contentDir / "synonyms.txt", listErrors);
        for (const auto& error : listErrors) {
            std::cerr << "error: " << error << "\n";
        }
        if (!listErrors.empty()) {
            return 1;
        }
        const auto result = content::ContentChecker::Check(questions, options);
        std::cout << result.Report();
        status = result.ok() ? 0 : 1;
    }
    return status;
}
