/*
 * Turns the palette colours and the wheel geometry into two JSON texts and saves them in the
 * assets root. The texts are assembled by hand with fmt, so commas, quotes and key names are fixed
 * right here. Saving goes through a helper that leaves a file alone when its bytes already match.
 */
#include "tools/art/ArtData.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/art/Palette.h"
#include "tools/art/WheelLayout.h"

namespace art {

namespace {

std::string Q(const Colour& c) { return "\"" + c.Str() + "\""; }

// Both streams are binary, so newline translation cannot make equal text look different. A
// missing, unreadable or empty file falls through to the write, because streaming an empty buffer
// sets the fail bit.
bool WriteIfChanged(const std::filesystem::path& path, const std::string& text)
{
    {
        // The inner scope closes the reader before the same path is opened for truncation.
        std::ifstream in(path, std::ios::binary);
        std::stringstream old;
        if (in && (old << in.rdbuf()) && old.str() == text) return true;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

} // namespace

std::string PaletteJson()
{
    using namespace palette;
    std::string s = "{\n";
    // Doubled braces are fmt's escape for a literal brace.
    s += fmt::format("  \"courses\": {{\"Math\": {}, \"Language\": {}, \"WO\": {}, \"French\": {}}},\n", Q(math), Q(language),
                     Q(wo), Q(french));
    s += fmt::format("  \"bonus\": {},\n", Q(bonus));
    s += fmt::format("  \"players\": [{}, {}, {}, {}],\n", Q(player[0]), Q(player[1]), Q(player[2]), Q(player[3]));
    s += fmt::format("  \"wheelValues\": [{}, {}, {}, {}, {}, {}],\n", Q(wheel[0]), Q(wheel[1]), Q(wheel[2]), Q(wheel[3]),
                     Q(wheel[4]), Q(wheel[5]));
    s += fmt::format("  \"medalTiers\": [{}, {}, {}, {}],\n", Q(tier[0]), Q(tier[1]), Q(tier[2]), Q(tier[3]));
    s += fmt::format("  \"answers\": {{\"default\": {}, \"correct\": {}, \"wrong\": {}}},\n", Q(white), Q(good), Q(bad));
    s += fmt::format("  \"text\": {{\"dark\": {}, \"light\": {}, \"muted\": {}}},\n", Q(ink), Q(white), Q(latte.Dark(0.3)));
    s += fmt::format("  \"neutrals\": {{\"cream\": {}, \"sand\": {}, \"latte\": {}, \"cocoa\": {}}},\n", Q(cream), Q(sand),
                     Q(latte), Q(cocoa));
    s += fmt::format("  \"scene\": {{\"sky\": {}, \"sea\": {}, \"deepSea\": {}, \"grass\": {}}}\n", Q(sky), Q(sea), Q(deepSea),
                     Q(grass));
    return s + "}\n";
}

std::string WheelJson()
{
    std::string s = "{\n";
    s += "  \"picture\": \"sprite_wheel\",\n  \"pointer\": \"sprite_wheel_pointer\",\n";
    s += "  \"pointerAt\": \"top\",\n  \"angleGrows\": \"counterclockwise\",\n";
    // Positions are stored as fractions of the picture size, so they hold at any drawn scale.
    s += fmt::format("  \"pointerPivot\": [{:.4f}, {:.4f}],\n", kPointerPivotX / kPointerWidth, kPointerPivotY / kPointerHeight);
    s += fmt::format("  \"pointerTip\": [{:.4f}, {:.4f}],\n", 0.5, kPointerTipY / kPointerHeight);
    s += fmt::format("  \"segmentRadius\": {:.4f},\n  \"pegRadius\": {:.4f},\n", kWheelSegmentRadius / kWheelSize,
                     kWheelPegRadius / kWheelSize);
    s += "  \"pegsClockwiseFromTop\": [";
    for (int k = 0; k < kWheelSegments; ++k) s += fmt::format("{}{}", k ? ", " : "", static_cast<int>(WheelSegmentCentre(k)) + 15);
    s += "],\n  \"segments\": [\n";
    for (int k = 0; k < kWheelSegments; ++k) {
        const double c = WheelSegmentCentre(k);
        // A segment reaches 15 degrees to either side of its centre. Adding 345 before the modulo
        // keeps the start non-negative: centre 0 gives from 345 to 15, centre 30 gives from 15 to
        // 45.
        s += fmt::format("    {{\"clockwiseFrom\": {}, \"clockwiseTo\": {}, \"value\": {}}}{}\n",
                         static_cast<int>(c + 345) % 360, static_cast<int>(c + 15), WheelValueAtClockwise(c),
                         k + 1 < kWheelSegments ? "," : "");
    }
    return s + "  ]\n}\n";
}

bool WriteArtData(const std::string& assetsDir)
{
    std::filesystem::create_directories(assetsDir);
    // The && skips wheel.json when palette.json could not be written.
    return WriteIfChanged(std::filesystem::path(assetsDir) / "palette.json", PaletteJson()) &&
           WriteIfChanged(std::filesystem::path(assetsDir) / "wheel.json", WheelJson());
}

} // namespace art
