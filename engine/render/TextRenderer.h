#pragma once
// Text: fonts by role, UTF-8, our own word wrapping (so that measuring and
// drawing agree), alignment, and a cache of rendered texts. Measuring needs no
// renderer; rendering gives a Sprite that any renderer draws. The glyphs come
// from the platform's font faces (FontFace); the font files are looked for in
// the folders the program names (SetFontFolders).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/FontFace.h"
#include "engine/render/Sprite.h"

namespace engine {

class Renderer;

enum class HAlign { Left, Center, Right };

struct TextStyle {
    std::string font = "body"; // "body" (SIL Andika), "title" (Quicksand Bold); others fall back to body
    int size = 36;             // pixels
    bool bold = false;
    Color color;
    // Drawn in layers (a text widget tints its letters when drawing but not its emoji).
    GlyphLayer layer = GlyphLayer::All;
};

struct TextMetrics {
    int width = 0, height = 0;
    int lines = 0;
    int lineHeight = 0;
};

class TextRenderer {
public:
    // The process-wide text renderer.
    static TextRenderer& Shared();
    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // wrapWidthPx <= 0: no wrapping (only "\n" breaks lines).
    TextMetrics Measure(std::string_view utf8, const TextStyle& style, int wrapWidthPx = 0);
    // The lines the text breaks into at this width.
    std::vector<std::string> WrapLines(std::string_view utf8, const TextStyle& style, int wrapWidthPx);
    // A sprite of the text in the style's colour, lines aligned within the widest
    // line. Cached by (text, style, width, alignment). Null for empty text,
    // and for the colour layer of a text without colour glyphs.
    SpritePtr Render(std::string_view utf8, const TextStyle& style, int wrapWidthPx = 0, HAlign align = HAlign::Left);
    SpritePtr Render(Renderer& renderer, std::string_view utf8, const TextStyle& style, int wrapWidthPx = 0,
                     HAlign align = HAlign::Left);

    // Where font files are looked for, in order; each folder also with the
    // face's own sub-folder ("andika", "quicksand", "dejavu"). Forgets the
    // fonts found so far. Until set: SystemFontFolders().
    void SetFontFolders(std::vector<std::filesystem::path> folders);
    static std::vector<std::filesystem::path> SystemFontFolders();

    // The font file used for a role (after fallback); empty when no font at all was found.
    std::filesystem::path FontFile(const std::string& role, bool bold);
    // The face that characters missing from a role's font come from (emoji
    // in a child's name); empty when none is installed.
    std::filesystem::path SymbolsFile();
    // The face of colour emoji (pictures, scaled to the text); empty when none is installed.
    std::filesystem::path ColourEmojiFile();
    // Every face that characters missing from the text faces are looked for
    // in, in order: Noto Sans (Latin, Greek, Cyrillic), Noto Sans Hebrew and
    // Arabic, the colour emoji, then the symbols face; those installed. Each
    // is opened at a size only when a text first needs it.
    std::vector<std::filesystem::path> FallbackFiles();
    std::size_t CacheSize() const;
    void ClearCache();
    // The cache keeps at most this many rendered texts (least recently used go first).
    void SetCacheCapacity(std::size_t capacity);
    // Faces open at once (one per file, weight and size): fitting a text tries
    // many sizes, and each face holds its own glyph cache and shaping tables,
    // so the least recently used beyond this many are closed (opened again
    // when a text needs them).
    static constexpr std::size_t kMaxOpenFaces = 12;
    std::size_t OpenFaces() const;
    // Counts every use of a face: a face last used at or before a stamp
    // taken earlier has not been needed since.
    std::uint64_t FaceUseStamp() const;
    // Closes the faces last used at or before stamp that no caller holds
    // (opened again when a text needs them); returns how many closed.
    std::size_t CloseFacesUsedUpTo(std::uint64_t stamp);

private:
    // Shared: a face closed for room stays alive for a caller still using it.
    std::shared_ptr<FontFace> Font(const TextStyle& style);
    // The text's pixels (empty when there is nothing to draw) and their size;
    // noColourLayer: a colour layer was asked for and the text has none.
    std::vector<std::uint8_t> Rasterise(std::string_view utf8, const TextStyle& style, int wrapWidthPx, HAlign align,
                                        int& width, int& height, bool& noColourLayer);
    std::filesystem::path FindFontFile(const std::string& role, bool bold) const;

    mutable std::mutex mutex_;
    std::vector<std::filesystem::path> folders_;
    std::map<std::pair<std::string, bool>, std::filesystem::path> files_;
    std::optional<std::filesystem::path> symbols_;
    std::optional<std::filesystem::path> colourEmoji_;
    std::optional<std::vector<std::filesystem::path>> fallbacks_;
    // Null entries remember files that would not open.
    struct OpenFace {
        std::shared_ptr<FontFace> face;
        std::uint64_t used = 0;
    };
    std::map<std::tuple<std::string, bool, int>, OpenFace> fonts_;
    std::uint64_t fontUses_ = 0;
    std::list<std::pair<std::string, SpritePtr>> lru_;
    std::unordered_map<std::string, std::list<std::pair<std::string, SpritePtr>>::iterator> cache_;
    std::size_t capacity_ = 512;
};

} // namespace engine
