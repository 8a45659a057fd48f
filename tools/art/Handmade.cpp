/*
 * Loads hand-drawn SVG files, swaps their colour tokens for hex colours and adds the results to
 * the catalogue under the file's stem. Each file is read whole, filled in and then searched for
 * its size. The first unknown colour or missing size stops the run with false, and the files
 * before it stay in the catalogue.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>

#include "tools/art/Families.h"
#include "tools/art/Palette.h"

namespace art {

namespace {

// Palette names a hand-drawn SVG may use as {{name}}, {{name.light}} or {{name.dark}}.
const std::map<std::string, Colour>& Tokens()
{
    // Built on the first call and shared afterwards. Keys must be lower-case letters and digits,
    // as the token pattern matches nothing else.
    static const std::map<std::string, Colour> tokens = {
        {"math", palette::math},   {"language", palette::language}, {"wo", palette::wo},
        {"french", palette::french}, {"bonus", palette::bonus},     {"cream", palette::cream},
        {"sand", palette::sand},   {"latte", palette::latte},       {"cocoa", palette::cocoa},
        {"ink", palette::ink},     {"good", palette::good},         {"bad", palette::bad},
        {"sky", palette::sky},     {"sea", palette::sea},           {"deepsea", palette::deepSea},
        {"grass", palette::grass}, {"player1", palette::player[0]}, {"player2", palette::player[1]},
        {"player3", palette::player[2]}, {"player4", palette::player[3]},
    };
    return tokens;
}

} // namespace

bool AddHandmade(Catalogue& out, const std::string& sourceDir)
{
    const std::filesystem::path dir = std::filesystem::path(sourceDir) / "svg";
    // A missing folder counts as success with nothing to add.
    if (!std::filesystem::is_directory(dir)) return true;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == ".svg") files.push_back(entry.path());
    // Directory order is unspecified, so sorting keeps the manifest order stable.
    std::sort(files.begin(), files.end());
    const std::regex token(R"(\{\{([a-z0-9]+)(?:\.(light|dark))?\}\})");
    // Needs width before height, both as whole numbers in double quotes; "120px" does not match.
    const std::regex size(R"re(<svg[^>]*\swidth="(\d+)"[^>]*\sheight="(\d+)")re");
    for (const auto& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        std::string svg = text.str(), filled;
        auto begin = std::sregex_iterator(svg.begin(), svg.end(), token);
        std::size_t last = 0;
        for (auto it = begin; it != std::sregex_iterator(); ++it) {
            const auto& m = *it;
            auto found = Tokens().find(m[1].str());
            if (found == Tokens().end()) {
                std::cerr << "artgen: " << file.filename() << ": unknown colour " << m[1].str() << "\n";
                return false;
            }
            Colour c = found->second;
            // Without a suffix the second group is empty, so neither test applies and the plain
            // colour is used.
            if (m[2] == "light") c = c.Light(0.4);
            if (m[2] == "dark") c = c.Dark(0.35);
            // Copies the text since the previous token, then the colour, so that {{ink.dark}}
            // becomes a value like #rrggbb.
            filled += svg.substr(last, static_cast<std::size_t>(m.position(0)) - last) + c.Str();
            last = static_cast<std::size_t>(m.position(0) + m.length(0));
        }
        // The text after the last token, or the entire file if it has none.
        filled += svg.substr(last);
        std::smatch dims;
        if (!std::regex_search(filled, dims, size)) {
            std::cerr << "artgen: " << file.filename() << ": the root needs width and height\n";
            return false;
        }
        out.AddText(file.stem().string(), filled, std::stoi(dims[1]), std::stoi(dims[2]));
    }
    return true;
}

} // namespace art
