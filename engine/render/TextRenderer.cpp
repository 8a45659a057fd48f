/*
 * Turns UTF-8 text into sprites: it finds font files, opens faces, wraps the text, draws its lines
 * into one RGBA buffer and keeps the results in a least-recently-used cache. A text not in the
 * cache goes from Render to Rasterise, which gets its face through Font and its lines and size
 * through WrapLines and Measure. The font files, open faces and cache share mutex_. The helpers
 * take that lock themselves, so callers run them first and lock afterwards. Each caller keeps its
 * own shared pointer to the face, which stops the face from being closed between those locks.
 */
#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <span>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
// The sub-folder where a face is usually installed and its file for each weight. A face with a
// single file names it in both places, so either weight finds it.
struct FontChoice {
    const char* folder;
    const char* regular;
    const char* bold;
};

// Preferred faces per role; DejaVu Sans is the last resort for every role.
std::vector<FontChoice> Choices(const std::string& role) {
    // The order is the preference: the lookup takes the first file that exists, so a face added
    // earlier wins over the later ones.
    std::vector<FontChoice> c;
    if (role == "title") c.push_back({"quicksand", "Quicksand-Bold.ttf", "Quicksand-Bold.ttf"});
    c.push_back({"andika", "Andika-Regular.ttf", "Andika-Bold.ttf"});
    c.push_back({"dejavu", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"});
    return c;
}

// Gives the index just after the character starting at i. Continuation bytes have the form
// 10xxxxxx and are skipped: for the two bytes C3 A9, index 0 leads to 2. It moves on by at least
// one byte, even on malformed text.
std::size_t Utf8Next(std::string_view s, std::size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

// Faces with the symbols and emoji the text faces lack.
const FontChoice kSymbols[] = {{"ancient-scripts", "Symbola_hint.ttf", "Symbola_hint.ttf"},
                               {"symbola", "Symbola.ttf", "Symbola.ttf"}};

// The face of colour emoji (fonts-noto-color-emoji): pictures, drawn before the symbols face's outlines.
const FontChoice kColourEmoji = {"noto", "NotoColorEmoji.ttf", "NotoColorEmoji.ttf"};

// Faces for the scripts a family may type in a name (fonts-noto-core).
const FontChoice kScripts[] = {{"noto", "NotoSans-Regular.ttf", "NotoSans-Bold.ttf"},
                               {"noto", "NotoSansHebrew-Regular.ttf", "NotoSansHebrew-Bold.ttf"},
                               {"noto", "NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf"}};

// The first face of the list found in the folders (each also with the face's sub-folder); empty when none is.
std::filesystem::path FindFirst(std::span<const FontChoice> choices, const std::vector<std::filesystem::path>& folders) {
    // With the error code, a folder that cannot be read counts as not having the file instead of
    // throwing. The outer loop runs over faces, so an earlier face in a later folder beats a later
    // face in an earlier folder.
    std::error_code ec;
    for (const auto& choice : choices)
        for (const auto& root : folders)
            for (const auto& dir : {root, root / choice.folder})
                if (std::filesystem::is_regular_file(dir / choice.regular, ec)) return dir / choice.regular;
    return {};
}

// An empty text is 0 wide without asking the face. The cutting loop in WrapLines relies on this to
// end once a word is used up.
int LineWidth(FontFace* font, const std::string& text) { return text.empty() ? 0 : font->LineWidth(text); }

// Only spaces go, so a wrapped line's width does not count the gap where it was broken.
std::string TrimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// A rendered text put first in the cache; the least recently used beyond the capacity go.
template <typename List, typename Index>
void Remember(List& lru, Index& cache, std::size_t capacity, const std::string& key, SpritePtr sprite) {
    lru.emplace_front(key, std::move(sprite));
    // The index holds list iterators, which stay valid while other entries are added, moved or
    // dropped.
    cache[key] = lru.begin();
    while (cache.size() > capacity) {
        // The key is stored in the list entry, so the index must let go before that entry is
        // popped. With a capacity of 2, adding A, B and then C drops A.
        cache.erase(lru.back().first);
        lru.pop_back();
    }
}

// Holds everything that changes the pixels, so two different looks of one text never share a
// sprite. A new style field that affects drawing must be added here too, or a cached picture with
// the old look would be returned.
std::string CacheKey(std::string_view text, const TextStyle& style, int wrap, HAlign align) {
    std::string key(text);
    key += '\x1f';
    key += style.font + '|' + std::to_string(style.size) + '|' + (style.bold ? 'b' : 'n') + '|' + style.color.ToHex() +
           '|' + std::to_string(wrap) + '|' + std::to_string(static_cast<int>(align)) + '|' +
           std::to_string(static_cast<int>(style.layer));
    return key;
}
} // namespace

// Made on the first call; C++ guarantees that this happens once even when several threads arrive
// together.
TextRenderer& TextRenderer::Shared() {
    static TextRenderer shared;
    return shared;
}

TextRenderer::TextRenderer() : folders_(SystemFontFolders()) {}

TextRenderer::~TextRenderer() {
    lru_.clear();
    cache_.clear();
    fonts_.clear();
}

std::vector<std::filesystem::path> TextRenderer::SystemFontFolders() {
    return {"/usr/share/fonts/truetype", "/usr/share/fonts/opentype"};
}

// Whatever was looked up in the old folders is forgotten and searched again at its next use. The
// rendered texts go too, since they may have been drawn with a face the new folders would not
// choose.
void TextRenderer::SetFontFolders(std::vector<std::filesystem::path> folders) {
    std::lock_guard lock(mutex_);
    folders_ = std::move(folders);
    files_.clear();
    symbols_.reset();
    colourEmoji_.reset();
    fallbacks_.reset();
    cache_.clear();
    lru_.clear();
}

// Looks for the exact weight asked for, face by face in order of preference, trying each folder
// itself and then the face's sub-folder. Takes no lock; FontFile calls it with mutex_ held.
std::filesystem::path TextRenderer::FindFontFile(const std::string& role, bool bold) const {
    std::error_code ec;
    for (const auto& choice : Choices(role))
        for (const auto& root : folders_)
            for (const auto& dir : {root, root / choice.folder}) {
                const auto file = dir / (bold ? choice.bold : choice.regular);
                if (std::filesystem::is_regular_file(file, ec)) return file;
            }
    return {};
}

// A failed search is remembered as an empty path, so a missing font is searched for and logged
// once per role and weight until the folders change.
std::filesystem::path TextRenderer::FontFile(const std::string& role, bool bold) {
    const auto key = std::make_pair(role, bold);
    std::lock_guard lock(mutex_);
    auto it = files_.find(key);
    if (it != files_.end()) return it->second;
    auto file = FindFontFile(role, bold);
    if (file.empty())
        Log::Error("TextRenderer: no font found for role '" + role + "'");
    else
        Log::Info("TextRenderer: font for role '" + role + (bold ? "' (bold)" : "'") + ": " + file.string());
    files_[key] = file;
    return file;
}

std::filesystem::path TextRenderer::SymbolsFile() {
    std::lock_guard lock(mutex_);
    // A set but empty path means the search was done and found nothing; only an unset value starts
    // one.
    if (symbols_) return *symbols_;
    symbols_ = FindFirst(kSymbols, folders_);
    if (symbols_->empty())
        Log::Info("TextRenderer: no symbols face found; characters the text faces lack show as boxes");
    else
        Log::Info("TextRenderer: symbols from " + symbols_->string());
    return *symbols_;
}

std::filesystem::path TextRenderer::ColourEmojiFile() {
    std::lock_guard lock(mutex_);
    if (colourEmoji_) return *colourEmoji_;
    colourEmoji_ = FindFirst({&kColourEmoji, 1}, folders_);
    if (colourEmoji_->empty())
        Log::Info("TextRenderer: no colour emoji face found (fonts-noto-color-emoji); emoji are drawn as outlines in the text's colour");
    else
        Log::Info("TextRenderer: colour emoji from " + colourEmoji_->string());
    return *colourEmoji_;
}

// Lists the faces to try for characters the main face lacks, in order: scripts, colour emoji,
// symbols. Emoji must stay ahead of symbols, or the outlines would be found first.
std::vector<std::filesystem::path> TextRenderer::FallbackFiles() {
    // Both are fetched before locking here, because each takes mutex_ itself.
    const auto symbols = SymbolsFile();
    const auto colourEmoji = ColourEmojiFile();
    std::lock_guard lock(mutex_);
    if (fallbacks_) return *fallbacks_;
    fallbacks_.emplace();
    std::error_code ec;
    for (const auto& choice : kScripts)
        for (const auto& root : folders_) {
            const auto file = root / choice.folder / choice.regular;
            if (std::filesystem::is_regular_file(file, ec)) {
                fallbacks_->push_back(file);
                // One file per script is enough, so the first folder that has it ends the search.
                break;
            }
        }
    if (fallbacks_->empty())
        Log::Info("TextRenderer: no Noto faces found (fonts-noto-core); Hebrew, Arabic and other scripts may show as boxes");
    if (!colourEmoji.empty()) fallbacks_->push_back(colourEmoji);
    if (!symbols.empty()) fallbacks_->push_back(symbols);
    return *fallbacks_;
}

// Hands out a shared face for the style, opening it when needed. Null when no file was found or
// the file would not open. The caller's copy raises the use count, which keeps the face from being
// closed while it is in use.
std::shared_ptr<FontFace> TextRenderer::Font(const TextStyle& style) {
    const auto file = FontFile(style.font, style.bold);
    if (file.empty()) return nullptr;
    const auto fallbacks = FallbackFiles();
    // A size of 0 or less becomes 1 and one above 1000 becomes 1000, so such sizes share one face.
    const int size = std::clamp(style.size, 1, 1000);
    std::lock_guard lock(mutex_);
    const auto key = std::make_tuple(file.string(), style.bold, size);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) {
        // Each request takes a new, higher number, so a smaller one means used longer ago.
        it->second.used = ++fontUses_;
        return it->second.face;
    }
    // Room for the new face: the least recently used go, never one a caller
    // still holds (so a face is always closed here, under the lock).
    std::size_t open = 0;
    // Entries whose file would not open hold null and take up no room.
    for (const auto& [k, f] : fonts_) open += f.face ? 1 : 0;
    while (open >= kMaxOpenFaces) {
        auto oldest = fonts_.end();
        for (auto i = fonts_.begin(); i != fonts_.end(); ++i)
            if (i->second.face && i->second.face.use_count() == 1 &&
                (oldest == fonts_.end() || i->second.used < oldest->second.used))
                oldest = i;
        // Every open face is held by a caller, so the limit is exceeded for now rather than
        // closing one in use.
        if (oldest == fonts_.end()) break;
        fonts_.erase(oldest);
        --open;
    }
    // The entry is made before opening, so a failure leaves a null face behind and later calls
    // return it without trying the file again.
    auto& font = fonts_[key];
    font.face = FontFace::Open(file, size, style.bold, fallbacks);
    font.used = ++fontUses_;
    return font.face;
}

std::size_t TextRenderer::OpenFaces() const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(
        std::count_if(fonts_.begin(), fonts_.end(), [](const auto& f) { return f.second.face != nullptr; }));
}

// A stamp taken now and given later to CloseFacesUsedUpTo closes the faces not asked for in
// between.
std::uint64_t TextRenderer::FaceUseStamp() const {
    std::lock_guard lock(mutex_);
    return fontUses_;
}

// With faces last used at 5 and 8, a stamp of 6 closes the first only. A use count of 1 means the
// map is the sole holder, and Font makes its copies under this same lock, so none can appear
// during the check.
std::size_t TextRenderer::CloseFacesUsedUpTo(std::uint64_t stamp) {
    std::lock_guard lock(mutex_);
    // Files that would not open stay remembered (null): trying them again is what costs.
    return std::erase_if(fonts_, [stamp](const auto& entry) {
        const OpenFace& f = entry.second;
        return f.face && f.used <= stamp && f.face.use_count() == 1;
    });
}

// Splits at line breaks first, then wraps each paragraph when a positive width is given. Empty
// text or a missing face gives no lines.
std::vector<std::string> TextRenderer::WrapLines(std::string_view utf8, const TextStyle& style, int wrapWidthPx) {
    std::vector<std::string> lines;
    const auto face = Font(style);
    FontFace* font = face.get();
    if (!font || utf8.empty()) return lines;
    std::lock_guard lock(mutex_);
    std::size_t start = 0;
    // Reaching the very end still counts: "a\n" gives "a" and then an empty line.
    while (start <= utf8.size()) {
        const std::size_t nl = utf8.find('\n', start);
        std::string_view para = utf8.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        // Windows line ends leave a carriage return before the break, which would otherwise be
        // measured and drawn.
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        if (wrapWidthPx <= 0) {
            lines.emplace_back(para);
        } else {
            // Greedy: as many words as fit; a word wider than the line is cut between characters.
            std::string line;
            std::size_t i = 0;
            while (i < para.size()) {
                std::size_t end = para.find(' ', i);
                if (end == std::string_view::npos) end = para.size();
                std::string word(para.substr(i, end - i));
                // Two spaces in a row give an empty word, which keeps the extra space: "a  b"
                // grows as "a", "a ", "a  b". Spaces at the start of a paragraph are lost, as an
                // empty line takes the word alone.
                std::string candidate = line.empty() ? word : line + ' ' + word;
                if (LineWidth(font, candidate) <= wrapWidthPx) {
                    line = std::move(candidate);
                } else {
                    // An empty line here means the word alone is too wide, so there is nothing to
                    // finish first.
                    if (!line.empty()) lines.push_back(TrimRight(line));
                    line.clear();
                    // At a width of 50 with characters 20 wide, "abcde" gives the lines "ab" and
                    // "cd", and "e" remains.
                    while (LineWidth(font, word) > wrapWidthPx) {
                        std::size_t cut = 0, next = Utf8Next(word, 0);
                        while (next <= word.size() && LineWidth(font, word.substr(0, next)) <= wrapWidthPx) {
                            cut = next;
                            if (next == word.size()) break;
                            next = Utf8Next(word, next);
                        }
                        // Taking one whole character anyway makes the word shorter each time; a
                        // cut of 0 would loop forever.
                        if (cut == 0) cut = Utf8Next(word, 0); // even one character is too wide
                        lines.push_back(word.substr(0, cut));
                        word.erase(0, cut);
                    }
                    // What remains starts the next line, and following words may still join it.
                    line = word;
                }
                i = end + 1;
            }
            // Also runs for an empty paragraph, so a blank line keeps its place and height.
            lines.push_back(TrimRight(line));
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

// Wraps just as Rasterise does, so the size fits the lines drawn. The height is lines times line
// skip: 3 lines of 20 make 60. Empty text has height 0 but still reports its line height.
TextMetrics TextRenderer::Measure(std::string_view utf8, const TextStyle& style, int wrapWidthPx) {
    TextMetrics m;
    const auto face = Font(style);
    FontFace* font = face.get();
    if (!font) return m;
    const auto lines = WrapLines(utf8, style, wrapWidthPx);
    std::lock_guard lock(mutex_);
    m.lineHeight = font->LineSkip();
    m.lines = static_cast<int>(lines.size());
    for (const auto& line : lines) m.width = std::max(m.width, LineWidth(font, line));
    m.height = m.lines * m.lineHeight;
    return m;
}

SpritePtr TextRenderer::Render(Renderer&, std::string_view utf8, const TextStyle& style, int wrapWidthPx, HAlign align) {
    return Render(utf8, style, wrapWidthPx, align);
}

// Null for empty text, a missing face, nothing to draw or a colour layer without colour glyphs.
// The lock is not held while drawing, as Rasterise takes it itself.
SpritePtr TextRenderer::Render(std::string_view utf8, const TextStyle& style, int wrapWidthPx, HAlign align) {
    if (utf8.empty()) return nullptr;
    const std::string key = CacheKey(utf8, style, wrapWidthPx, align);
    {
        std::lock_guard lock(mutex_);
        if (auto it = cache_.find(key); it != cache_.end()) {
            // Moves the entry to the front without copying it, so the iterator in the index stays
            // good. The sprite found may be null: a text known to have no colour layer.
            lru_.splice(lru_.begin(), lru_, it->second);
            return it->second->second;
        }
    }
    int width = 0, height = 0;
    bool noColourLayer = false;
    std::vector<std::uint8_t> pixels = Rasterise(utf8, style, wrapWidthPx, align, width, height, noColourLayer);
    if (noColourLayer) {
        std::lock_guard lock(mutex_);
        // The null is cached, so the next request for this layer is answered without asking the
        // face again.
        Remember(lru_, cache_, capacity_, key, nullptr);
        return nullptr;
    }
    if (pixels.empty()) return nullptr;
    // Its pixels may go once a renderer has drawn from them: the text is drawn again when needed.
    auto sprite = Sprite::Remakeable(std::string(utf8), width, height, std::move(pixels),
                                     [this, text = std::string(utf8), style, wrapWidthPx, align] {
                                         // The sprite already has its size, so these results are
                                         // dropped. The lambda owns a copy of the text because the
                                         // caller's view may be gone by the time it runs.
                                         int w = 0, h = 0;
                                         bool none = false;
                                         return Rasterise(text, style, wrapWidthPx, align, w, h, none);
                                     });
    std::lock_guard lock(mutex_);
    Remember(lru_, cache_, capacity_, key, sprite);
    return sprite;
}

// Gives the RGBA pixels, or an empty buffer when there is no face, no size or no colour layer;
// only the last sets noColourLayer. Width and height are set only once there is something to draw.
std::vector<std::uint8_t> TextRenderer::Rasterise(std::string_view utf8, const TextStyle& style, int wrapWidthPx,
                                                  HAlign align, int& width, int& height, bool& noColourLayer) {
    const auto face = Font(style);
    FontFace* font = face.get();
    if (!font) return {};
    if (style.layer == GlyphLayer::Colour) {
        // Most texts have no colour layer: known without wrapping or drawing them.
        std::lock_guard lock(mutex_);
        if (!font->HasColourGlyphs(std::string(utf8))) {
            noColourLayer = true;
            return {};
        }
    }
    // The colour check's lock has ended by here, which matters because both of these calls take
    // mutex_.
    const auto lines = WrapLines(utf8, style, wrapWidthPx);
    const TextMetrics m = Measure(utf8, style, wrapWidthPx);
    if (m.width <= 0 || m.height <= 0) return {};
    width = m.width;
    height = m.height;

    std::lock_guard lock(mutex_);
    // Starts fully transparent, so pixels no line covers stay clear. A 100 by 20 text takes 8000
    // bytes.
    std::vector<std::uint8_t> target(static_cast<std::size_t>(m.width) * static_cast<std::size_t>(m.height) * 4, 0);
    const int pitch = m.width * 4;
    std::vector<std::uint8_t> ink;
    // Stays false when no line gives pixels, which for the colour layer means the text has none.
    bool drawn = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        int lineW = 0, lineH = 0;
        if (!font->LinePixels(lines[i], style.color, style.layer, lineW, lineH, ink)) continue;
        drawn = true;
        int x = 0;
        // A 61 pixel line in a 100 pixel text starts at 19. A line drawn wider than measured gets
        // a negative start, and the column check below cuts off what falls outside.
        if (align == HAlign::Center) x = (m.width - lineW) / 2;
        if (align == HAlign::Right) x = m.width - lineW;
        const int y = static_cast<int>(i) * m.lineHeight;
        // Lines that touch keep the stronger pixel.
        for (int row = 0; row < lineH; ++row) {
            // A line's picture may be taller than the line skip and reach into the next line's
            // rows; below the last line it is cut off.
            const int ty = y + row;
            if (ty < 0 || ty >= m.height) continue;
            const std::uint8_t* src = ink.data() + static_cast<std::ptrdiff_t>(row) * lineW * 4;
            std::uint8_t* dst = target.data() + static_cast<std::ptrdiff_t>(ty) * pitch;
            for (int col = 0; col < lineW; ++col) {
                const int tx = x + col;
                if (tx < 0 || tx >= m.width) continue;
                const std::uint8_t* p = src + col * 4;
                // The pixel with the higher alpha replaces the other whole, with no blending: 200
                // replaces 80, while 80 leaves 200 alone. Transparent pixels never erase ink
                // already there.
                if (p[3] > dst[tx * 4 + 3]) std::copy(p, p + 4, dst + tx * 4);
            }
        }
    }
    // A text without colour glyphs has no colour layer (remembered as such).
    noColourLayer = !drawn && style.layer == GlyphLayer::Colour;
    return target;
}

std::size_t TextRenderer::CacheSize() const {
    std::lock_guard lock(mutex_);
    return cache_.size();
}

// Sprites that callers still hold live on; only the cache's share is given up.
void TextRenderer::ClearCache() {
    std::lock_guard lock(mutex_);
    cache_.clear();
    lru_.clear();
}

void TextRenderer::SetCacheCapacity(std::size_t capacity) {
    std::lock_guard lock(mutex_);
    // At least 1, so Remember never drops the text it has just added.
    capacity_ = std::max<std::size_t>(1, capacity);
    while (cache_.size() > capacity_) {
        cache_.erase(lru_.back().first);
        lru_.pop_back();
    }
}

} // namespace engine
