/*
 * Reads groups of words with one meaning and tells whether two words share a group. Read loads a
 * file and passes its text to Parse, which fills groups_ and, for lookup, groupOf_ with each
 * word's index into it. Storing and looking up both go through KeyOf, so a change there affects
 * both alike. A key belongs to one group at most, which is why Parse refuses a whole line when one
 * of its words is already known.
 */
#include "tools/content/SynonymList.h"

#include <fstream>
#include <sstream>

#include "tools/content/TextUtil.h"

namespace content {

// "Wenen" gives {"wenen", true} and "wenen" gives {"wenen", false}. "WENEN" has no small letter,
// so it is not taken for a name and shares the key of "wenen".
SynonymList::Key SynonymList::KeyOf(std::string_view word) {
    const std::string trimmed = Trim(word);
    return {FoldCase(trimmed), IsCapitalisedName(trimmed)};
}

SynonymList SynonymList::Parse(std::string_view text, const std::string& displayPath,
                               std::vector<std::string>& errors) {
    SynonymList list;
    std::istringstream lines{std::string(text)};
    std::string line;
    // The number goes up in the loop header, so skipped and refused lines are counted too and
    // messages point at the real line.
    for (std::size_t number = 1; std::getline(lines, line); ++number) {
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed.rfind("//", 0) == 0) {
            continue;
        }
        const std::string where = displayPath + ":" + std::to_string(number) + ": ";
        std::vector<std::string> group;
        std::stringstream words(trimmed);
        bool empty = false;
        // "blij,,vrolijk" yields an empty word in the middle. A comma at the very end yields
        // nothing more, so "blij," is a group of one.
        for (std::string word; std::getline(words, word, ',');) {
            word = Trim(word);
            empty = empty || word.empty();
            group.push_back(word);
        }
        if (empty) {
            errors.push_back(where + "empty word in a synonym group: " + trimmed);
            continue;
        }
        if (group.size() < 2) {
            errors.push_back(where + "a synonym group needs at least two words: " + trimmed);
            continue;
        }
        // All words are tested before the first is stored, so a refused line leaves no entries
        // behind.
        bool clash = false;
        for (const auto& word : group) {
            if (list.groupOf_.count(KeyOf(word)) != 0) {
                errors.push_back(where + "\"" + word + "\" stands in an earlier group already");
                clash = true;
            }
        }
        if (clash) {
            continue;
        }
        for (const auto& word : group) {
            // size() is the index the group is about to get, so this must run before the push_back
            // below.
            list.groupOf_[KeyOf(word)] = list.groups_.size();
        }
        list.groups_.push_back(std::move(group));
    }
    return list;
}

SynonymList SynonymList::Read(const std::filesystem::path& path, std::vector<std::string>& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back(path.string() + ":1: cannot read the synonym list");
        // The list returned is empty and finds no synonyms at all; the message is the only sign of
        // the failure.
        return {};
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return Parse(buffer.str(), path.string(), errors);
}

std::vector<std::string> SynonymList::OthersOf(std::string_view word) const {
    const Key key = KeyOf(word);
    const auto found = groupOf_.find(key);
    if (found == groupOf_.end()) {
        return {};
    }
    std::vector<std::string> others;
    for (const auto& w : groups_[found->second]) {
        if (KeyOf(w) != key) {
            others.push_back(w);
        }
    }
    return others;
}

bool SynonymList::Same(std::string_view a, std::string_view b) const {
    const auto x = groupOf_.find(KeyOf(a));
    const auto y = groupOf_.find(KeyOf(b));
    // A word that is not listed is the same as nothing, not even itself.
    return x != groupOf_.end() && y != groupOf_.end() && x->second == y->second;
}

} // namespace content
