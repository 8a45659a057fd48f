/*
 * Turns question files into BankQuestion records and a list of error messages. ParseTree takes the
 * sorted files, reads course and grade from folder and file name, and passes the contents to
 * ParseText, which runs a new FileParser on them. That parser holds one open question at a time: a
 * '?' line closes the one before and opens the next, '+' and '-' lines add answers, and the end of
 * the text closes the last. An error does not stop the run, and a question with a reported fault
 * in its wording can still land in the output, so the error list must be read along with it.
 */
#include "tools/content/QuestionParser.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tools/content/TextUtil.h"

namespace content {

namespace {

// The ceiling in Answer and the exact count in Finish: a fifth answer is reported on its own line
// and dropped, and the question keeps its first four.
constexpr std::size_t kAnswersPerQuestion = 4;

class FileParser {
public:
    FileParser(const std::string& path, Grade grade, Course course, std::vector<BankQuestion>& out,
               std::vector<std::string>& errors)
        : path_(path), grade_(grade), course_(course), out_(out), errors_(errors) {}

    void Parse(std::string_view text) {
        if (text.substr(0, 3) == "\xEF\xBB\xBF") {
            text.remove_prefix(3);
        }
        std::size_t lineNumber = 0;
        std::size_t pos = 0;
        // With <= an empty text, or the rest after a final newline, still counts as one empty
        // line, which Line skips. When no newline is left, find gives npos and min turns that into
        // the end of the text.
        while (pos <= text.size()) {
            const std::size_t end = std::min(text.find('\n', pos), text.size());
            ++lineNumber;
            Line(text.substr(pos, end - pos), lineNumber);
            if (end == text.size()) {
                break;
            }
            pos = end + 1;
        }
        // No '?' line follows the last question, so without this call it would be lost.
        Finish();
    }

private:
    void Error(std::size_t line, const std::string& message) {
        errors_.push_back(path_ + ":" + std::to_string(line) + ": " + message);
    }

    void Line(std::string_view raw, std::size_t number) {
        // Trim would drop the CR without a word, so it has to be looked for first. The rest of the
        // line is still parsed.
        if (!raw.empty() && raw.back() == '\r') {
            Error(number, "CR line end; use LF line ends");
            raw.remove_suffix(1);
        }
        // Stands before the comment test, so broken bytes in a comment are reported too. The line
        // is skipped whole; if it held an answer, Finish will also report the question as one
        // short.
        if (!IsValidUtf8(raw)) {
            Error(number, "not valid UTF-8");
            return;
        }
        const std::string line = Trim(raw);
        if (line.empty() || line.rfind("//", 0) == 0) {
            return;
        }
        const char kind = line[0];
        // The line is trimmed by now, so a "+ " with nothing behind it has become "+" and is
        // caught by the length test, before line[1] is read.
        if ((kind != '?' && kind != '+' && kind != '-') || line.size() < 2 || line[1] != ' ') {
            Error(number, "expected '? question', '+ right answer', '- wrong answer' or '// comment', got: " + line);
            return;
        }
        const std::string body = Trim(std::string_view(line).substr(2));
        if (kind == '?') {
            Question(body, number);
        } else {
            Answer(body, kind == '+', number);
        }
    }

    void Question(std::string text, std::size_t number) {
        // Must come before current_ is overwritten below, or the previous question would never
        // reach out_.
        Finish();
        BankQuestion question;
        question.grade = grade_;
        question.course = course_;
        question.origin = path_ + ":" + std::to_string(number);
        // Flags are trailing {name} groups.
        while (!text.empty() && text.back() == '}') {
            // Works from the right: "Wat? {typ} {mini}" gives mini and leaves "Wat? {typ}", then
            // gives typ and leaves "Wat?". Every pass cuts the text at the brace it found, so the
            // loop ends.
            const std::size_t open = text.rfind('{');
            if (open == std::string::npos) {
                break;
            }
            // The 2 takes off both braces: for "{typ}" the size is 5 and open is 0, so 3
            // characters remain.
            const std::string flag = text.substr(open + 1, text.size() - open - 2);
            bool* target = flag == "typ" ? &question.textInput : flag == "mini" ? &question.miniGame : nullptr;
            if (target == nullptr) {
                // An unknown flag is still cut off below, so it is not reported a second time as a
                // stray brace.
                Error(number, "unknown flag {" + flag + "}; only {typ} and {mini} exist");
            } else if (*target) {
                Error(number, "flag {" + flag + "} given twice");
            }
            if (target != nullptr) {
                *target = true;
            }
            text = Trim(std::string_view(text).substr(0, open));
        }
        if (text.find('{') != std::string::npos || text.find('}') != std::string::npos) {
            Error(number, "stray brace in question text (flags go at the end of the line, as {typ} or {mini})");
        }
        // The empty test comes first because front() and back() need at least one character. A
        // line with nothing but flags, such as "? {typ}", ends up here.
        if (text.empty()) {
            Error(number, "empty question text");
        } else if (text.front() == '#' || text.back() == '#' || text.find("##") != std::string::npos) {
            Error(number, "'#' starts a new line and must stand between two parts of the text");
        }
        // The question is opened even after errors, so that the answers below it attach to it and
        // are not each reported as standing without a question.
        question.text = text;
        current_ = std::move(question);
        currentLine_ = number;
        hasCurrent_ = true;
    }

    void Answer(const std::string& text, bool correct, std::size_t number) {
        if (!hasCurrent_) {
            Error(number, "answer without a question before it");
            return;
        }
        if (current_.answers.size() == kAnswersPerQuestion) {
            Error(number, "more than four answers");
            return;
        }
        if (text.empty()) {
            Error(number, "empty answer text");
        }
        if (text.find('#') != std::string::npos) {
            Error(number, "'#' is not allowed in an answer");
        }
        if (text.find('{') != std::string::npos || text.find('}') != std::string::npos) {
            Error(number, "braces are not allowed in an answer (flags go on the question line)");
        }
        // An answer with a forbidden character is stored all the same; leaving it out would add a
        // misleading message about the number of answers.
        current_.answers.push_back({text, correct});
    }

    // Closes the open question and hands it over only when both counts are right; does nothing
    // when none is open. A '?' line without answers gets both messages, for 0 answers and for 0
    // right ones.
    void Finish() {
        if (!hasCurrent_) {
            return;
        }
        hasCurrent_ = false;
        const std::size_t rights = static_cast<std::size_t>(std::count_if(
            current_.answers.begin(), current_.answers.end(), [](const BankAnswer& a) { return a.correct; }));
        bool ok = true;
        if (current_.answers.size() != kAnswersPerQuestion) {
            Error(currentLine_, "question has " + std::to_string(current_.answers.size()) +
                                    " answers; it needs exactly four");
            ok = false;
        }
        if (rights != 1) {
            Error(currentLine_, "question has " + std::to_string(rights) + " right answers ('+'); it needs exactly one");
            ok = false;
        }
        if (ok) {
            out_.push_back(std::move(current_));
        }
        current_ = BankQuestion{};
    }

    std::string path_;
    Grade grade_;
    Course course_;
    // Both lists belong to the caller and are only appended to, so ParseTree can gather many files
    // in one pair.
    std::vector<BankQuestion>& out_;
    std::vector<std::string>& errors_;
    BankQuestion current_;
    // The line of the '?', kept because Finish runs later and must report its counts there.
    std::size_t currentLine_ = 0;
    bool hasCurrent_ = false;
};

} // namespace

void QuestionParser::ParseText(std::string_view text, const std::string& displayPath, Grade grade, Course course,
                               std::vector<BankQuestion>& out, std::vector<std::string>& errors) {
    FileParser(displayPath, grade, course, out, errors).Parse(text);
}

std::vector<std::filesystem::path> QuestionParser::QuestionFiles(const std::filesystem::path& contentDir) {
    std::vector<std::filesystem::path> files;
    const auto root = contentDir / "questions";
    std::error_code ec;
    // The error_code form turns a missing folder into an empty list instead of an exception.
    if (!std::filesystem::is_directory(root, ec)) {
        return files;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // Files at any depth are listed; ParseTree reports the ones that are not exactly one
        // folder deep.
        if (entry.is_regular_file() && entry.path().extension() == ".txt") {
            files.push_back(entry.path());
        }
    }
    // The order of directory iteration is unspecified, so without sorting the questions could come
    // out in another order on another machine.
    std::sort(files.begin(), files.end());
    return files;
}

void QuestionParser::ParseTree(const std::filesystem::path& contentDir, std::vector<BankQuestion>& out,
                               std::vector<std::string>& errors) {
    const auto root = contentDir / "questions";
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) {
        errors.push_back(root.string() + ": no questions folder");
        return;
    }
    // Messages name files from the folder above the content folder: content/questions/WO/Derde.txt.
    auto folder = std::filesystem::absolute(contentDir).lexically_normal();
    // "/x/content/" has an empty file name, and its parent is "/x/content". Without this step base
    // would be that folder itself, and messages would start at "questions/".
    if (folder.filename().empty()) {
        folder = folder.parent_path();
    }
    const auto base = folder.parent_path();
    for (const auto& file : QuestionFiles(contentDir)) {
        const std::string display = std::filesystem::absolute(file).lexically_normal().lexically_relative(base).string();
        const auto relative = file.lexically_relative(root);
        Grade grade{};
        Course course{};
        // "WO/Derde.txt" has two parts. The count is tested first, so the course and grade are
        // only parsed for a path of the right shape.
        const bool placed = std::distance(relative.begin(), relative.end()) == 2 &&
                            ParseCourse(relative.begin()->string(), course) &&
                            ParseGrade(file.stem().string(), grade);
        if (!placed) {
            errors.push_back(display + ":1: file must be questions/<Math|Language|WO|French>/<Kleuter|Eerste|Tweede|"
                                       "Derde|Vierde|Vijfde|Zesde|Ouder>.txt");
            continue;
        }
        if (!GradeHasCourse(grade, course)) {
            errors.push_back(display + ":1: " + std::string(GradeName(grade)) + " has no course " + CourseName(course));
            continue;
        }
        // Binary mode keeps CR characters on Windows, where text mode would swallow them before
        // Line could report them.
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            errors.push_back(display + ":1: cannot read the file");
            continue;
        }
        std::ostringstream buffer;
        buffer << in.rdbuf();
        ParseText(buffer.str(), display, grade, course, out, errors);
    }
}

} // namespace content
