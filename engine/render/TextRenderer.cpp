#include "engine/render/TextRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
struct FontChoice {
    const char* folder;
    const char* regular;
    const char* bold;
};

// Preferred faces per role; DejaVu Sans is the last resort for every role.
std::vector<FontChoice> Choices(const std::string& role) {
    std::vector<FontChoice> c;
    if (role == "title") c.push_back({"quicksand", "Quicksand-Bold.ttf", "Quicksand-Bold.ttf"});
    c.push_back({"andika", "Andika-Regular.ttf", "Andika-Bold.ttf"});
    c.push_back({"dejavu", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"});
    return c;
}

std::size_t Utf8Next(std::string_view s, std::size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

// Faces with the symbols and emoji the text faces lack.
const FontChoice kSymbols[] = {{"ancient-scripts", "Symbola_hint.ttf", "Symbola_hint.ttf"},
                               {"symbola", "Symbola.ttf", "Symbola.ttf"}};

// Faces for the scripts a family may type in a name (fonts-noto-core).
const FontChoice kScripts[] = {{"noto", "NotoSans-Regular.ttf", "NotoSans-Bold.ttf"},
                               {"noto", "NotoSansHebrew-Regular.ttf", "NotoSansHebrew-Bold.ttf"},
                               {"noto", "NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf"}};

int LineWidth(FontFace* font, const std::string& text) { return text.empty() ? 0 : font->LineWidth(text); }

std::string TrimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string CacheKey(std::string_view text, const TextStyle& style, int wrap, HAlign align) {
    std::string key(text);
    key += '\x1f';
    key += style.font + '|' + std::to_string(style.size) + '|' + (style.bold ? 'b' : 'n') + '|' + style.color.ToHex() +
           '|' + std::to_string(wrap) + '|' + std::to_string(static_cast<int>(align));
    return key;
}
} // namespace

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

void TextRenderer::SetFontFolders(std::vector<std::filesystem::path> folders) {
    std::lock_guard lock(mutex_);
    folders_ = std::move(folders);
    files_.clear();
    symbols_.reset();
    fallbacks_.reset();
    cache_.clear();
    lru_.clear();
}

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
    if (symbols_) return *symbols_;
    symbols_.emplace();
    std::error_code ec;
    for (const auto& choice : kSymbols)
        for (const auto& root : folders_)
            for (const auto& dir : {root, root / choice.folder})
                if (symbols_->empty() && std::filesystem::is_regular_file(dir / choice.regular, ec))
                    *symbols_ = dir / choice.regular;
    if (symbols_->empty())
        Log::Info("TextRenderer: no symbols face found; characters the text faces lack show as boxes");
    else
        Log::Info("TextRenderer: symbols from " + symbols_->string());
    return *symbols_;
}

std::vector<std::filesystem::path> TextRenderer::FallbackFiles() {
    const auto symbols = SymbolsFile();
    std::lock_guard lock(mutex_);
    if (fallbacks_) return *fallbacks_;
    fallbacks_.emplace();
    std::error_code ec;
    for (const auto& choice : kScripts)
        for (const auto& root : folders_) {
            const auto file = root / choice.folder / choice.regular;
            if (std::filesystem::is_regular_file(file, ec)) {
                fallbacks_->push_back(file);
                break;
            }
        }
    if (fallbacks_->empty())
        Log::Info("TextRenderer: no Noto faces found (fonts-noto-core); Hebrew, Arabic and other scripts may show as boxes");
    if (!symbols.empty()) fallbacks_->push_back(symbols);
    return *fallbacks_;
}

FontFace* TextRenderer::Font(const TextStyle& style) {
    const auto file = FontFile(style.font, style.bold);
    if (file.empty()) return nullptr;
    const auto fallbacks = FallbackFiles();
    const int size = std::clamp(style.size, 1, 1000);
    std::lock_guard lock(mutex_);
    const auto key = std::make_tuple(file.string(), style.bold, size);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second.get();
    auto& font = fonts_[key];
    font = FontFace::Open(file, size, style.bold, fallbacks);
    return font.get();
}

std::vector<std::string> TextRenderer::WrapLines(std::string_view utf8, const TextStyle& style, int wrapWidthPx) {
    std::vector<std::string> lines;
    FontFace* font = Font(style);
    if (!font || utf8.empty()) return lines;
    std::lock_guard lock(mutex_);
    std::size_t start = 0;
    while (start <= utf8.size()) {
        const std::size_t nl = utf8.find('\n', start);
        std::string_view para = utf8.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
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
                std::string candidate = line.empty() ? word : line + ' ' + word;
                if (LineWidth(font, candidate) <= wrapWidthPx) {
                    line = std::move(candidate);
                } else {
                    if (!line.empty()) lines.push_back(TrimRight(line));
                    line.clear();
                    while (LineWidth(font, word) > wrapWidthPx) {
                        std::size_t cut = 0, next = Utf8Next(word, 0);
                        while (next <= word.size() && LineWidth(font, word.substr(0, next)) <= wrapWidthPx) {
                            cut = next;
                            if (next == word.size()) break;
                            next = Utf8Next(word, next);
                        }
                        if (cut == 0) cut = Utf8Next(word, 0); // even one character is too wide
                        lines.push_back(word.substr(0, cut));
                        word.erase(0, cut);
                    }
                    line = word;
                }
                i = end + 1;
            }
            lines.push_back(TrimRight(line));
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

TextMetrics TextRenderer::Measure(std::string_view utf8, const TextStyle& style, int wrapWidthPx) {
    TextMetrics m;
    FontFace* font = Font(style);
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

SpritePtr TextRenderer::Render(std::string_view utf8, const TextStyle& style, int wrapWidthPx, HAlign align) {
    if (utf8.empty()) return nullptr;
    const std::string key = CacheKey(utf8, style, wrapWidthPx, align);
    {
        std::lock_guard lock(mutex_);
        if (auto it = cache_.find(key); it != cache_.end()) {
            lru_.splice(lru_.begin(), lru_, it->second);
            return it->second->second;
        }
    }
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels = Rasterise(utf8, style, wrapWidthPx, align, width, height);
    if (pixels.empty()) return nullptr;
    // Its pixels may go once a renderer has drawn from them: the text is drawn again when needed.
    auto sprite = Sprite::Remakeable(std::string(utf8), width, height, std::move(pixels),
                                     [this, text = std::string(utf8), style, wrapWidthPx, align] {
                                         int w = 0, h = 0;
                                         return Rasterise(text, style, wrapWidthPx, align, w, h);
                                     });
    std::lock_guard lock(mutex_);
    lru_.emplace_front(key, sprite);
    cache_[key] = lru_.begin();
    while (cache_.size() > capacity_) {
        cache_.erase(lru_.back().first);
        lru_.pop_back();
    }
    return sprite;
}

std::vector<std::uint8_t> TextRenderer::Rasterise(std::string_view utf8, const TextStyle& style, int wrapWidthPx,
                                                  HAlign align, int& width, int& height) {
    FontFace* font = Font(style);
    if (!font) return {};
    const auto lines = WrapLines(utf8, style, wrapWidthPx);
    const TextMetrics m = Measure(utf8, style, wrapWidthPx);
    if (m.width <= 0 || m.height <= 0) return {};
    width = m.width;
    height = m.height;

    std::lock_guard lock(mutex_);
    std::vector<std::uint8_t> target(static_cast<std::size_t>(m.width) * static_cast<std::size_t>(m.height) * 4, 0);
    const int pitch = m.width * 4;
    std::vector<std::uint8_t> ink;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        int lineW = 0, lineH = 0;
        if (!font->LineCoverage(lines[i], lineW, lineH, ink)) continue;
        int x = 0;
        if (align == HAlign::Center) x = (m.width - lineW) / 2;
        if (align == HAlign::Right) x = m.width - lineW;
        const int y = static_cast<int>(i) * m.lineHeight;
        // Glyph coverage becomes alpha in the style's colour; lines that touch keep the stronger coverage.
        for (int row = 0; row < lineH; ++row) {
            const int ty = y + row;
            if (ty < 0 || ty >= m.height) continue;
            const std::uint8_t* src = ink.data() + static_cast<std::ptrdiff_t>(row) * lineW;
            std::uint8_t* dst = target.data() + static_cast<std::ptrdiff_t>(ty) * pitch;
            for (int col = 0; col < lineW; ++col) {
                const int tx = x + col;
                if (tx < 0 || tx >= m.width) continue;
                const std::uint8_t coverage = static_cast<std::uint8_t>((src[col] * style.color.a + 127) / 255);
                std::uint8_t* p = dst + tx * 4;
                if (coverage > p[3]) {
                    p[0] = style.color.r;
                    p[1] = style.color.g;
                    p[2] = style.color.b;
                    p[3] = coverage;
                }
            }
        }
    }
    return target;
}

std::size_t TextRenderer::CacheSize() const {
    std::lock_guard lock(mutex_);
    return cache_.size();
}

void TextRenderer::ClearCache() {
    std::lock_guard lock(mutex_);
    cache_.clear();
    lru_.clear();
}

void TextRenderer::SetCacheCapacity(std::size_t capacity) {
    std::lock_guard lock(mutex_);
    capacity_ = std::max<std::size_t>(1, capacity);
    while (cache_.size() > capacity_) {
        cache_.erase(lru_.back().first);
        lru_.pop_back();
    }
}

} // namespace engine
