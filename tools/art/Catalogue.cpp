/*
 * Collects finished pictures in memory and writes them out in one go as SVG files plus a manifest.
 * Adding a picture takes its text at that moment, so a document must be complete before it is
 * added. Write goes through the pictures in the order they were added, and that order is also the
 * order of the manifest lines.
 */
#include "tools/art/Catalogue.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace art {

void Catalogue::Add(const std::string& name, const SvgDocument& doc, int width, int height,
                    std::optional<std::array<int, 4>> slice)
{
    sprites_.push_back({name, doc.Text(), width, height, slice});
}

void Catalogue::AddText(const std::string& name, std::string svg, int width, int height)
{
    sprites_.push_back({name, std::move(svg), width, height, std::nullopt});
}

namespace {
bool WriteIfChanged(const std::filesystem::path& path, const std::string& text)
{
    {
        // The inner block closes the reading stream before the same path is opened for writing.
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::stringstream old;
            old << in.rdbuf();
            if (old.str() == text) return true;
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}
} // namespace

bool Catalogue::Write(const std::string& dir, const std::string& manifest) const
{
    std::filesystem::create_directories(dir);
    std::set<std::string> seen;
    std::ostringstream list;
    for (const Sprite& s : sprites_) {
        // Two pictures with one name would share a file. Pictures before the duplicate are already
        // written by now, but the manifest is not touched.
        if (!seen.insert(s.name).second) {
            std::cerr << "artgen: duplicate picture name " << s.name << "\n";
            return false;
        }
        if (!WriteIfChanged(std::filesystem::path(dir) / (s.name + ".svg"), s.svg)) {
            std::cerr << "artgen: cannot write " << s.name << ".svg\n";
            return false;
        }
        list << s.name << ' ' << s.width << ' ' << s.height;
        // A line has three fields, or seven with a slice, such as "sprite_panel 256 256 64 64 64
        // 72".
        if (s.slice) list << ' ' << (*s.slice)[0] << ' ' << (*s.slice)[1] << ' ' << (*s.slice)[2] << ' ' << (*s.slice)[3];
        list << '\n';
    }
    return WriteIfChanged(manifest, list.str());
}

} // namespace art
