#pragma once
// Words that mean the same to a child (content/synonyms.txt): a typed answer
// with such a word is marked wrong when the child types the other one, and two
// of them among the four options are both right.
//
// The file has one group a line, the words separated by commas; "//" starts a
// comment line. Words are compared trimmed and without case, except that a
// name ("Wenen", the city) is another word than the same letters written small
// ("wenen", to cry): a word matches a listed one only when both are written
// as names or neither is.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace content {

class SynonymList {
public:
    // Malformed lines (a group of one word, a word in two groups) are reported
    // in `errors` as "path:line: ..." and left out.
    static SynonymList Parse(std::string_view text, const std::string& displayPath, std::vector<std::string>& errors);
    // A missing file is an error too: the checker must not run without its list.
    static SynonymList Read(const std::filesystem::path& path, std::vector<std::string>& errors);

    // The other words of the word's group; empty when it has none.
    std::vector<std::string> OthersOf(std::string_view word) const;
    // True when both words stand in one group.
    bool Same(std::string_view a, std::string_view b) const;
    std::size_t size() const { return groups_.size(); }

private:
    // The folded word, and whether it is written as a name.
    using Key = std::pair<std::string, bool>;
    static Key KeyOf(std::string_view word);

    std::vector<std::vector<std::string>> groups_;
    std::map<Key, std::size_t> groupOf_; // word -> group
};

} // namespace content
