/*
 * Turns resource names into loaded objects, with one process-wide cache behind one mutex. Sprites
 * are found through an index of file stems, built by walking the Sprites folder on the first
 * uncached lookup and again when the assets root differs. Clips and texts are looked up directly
 * by relative path, trying extensions in order. Failed lookups are remembered too, so a missing
 * name is logged once until ClearCache. Sprites and clips load while the mutex is held, so two
 * threads never load the same one twice, but they do wait for each other.
 */
#include "engine/io/Resources.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/io/Application.h"

namespace engine {
namespace {
struct Cache {
    std::mutex mutex;
    bool indexed = false;
    std::filesystem::path indexedRoot;
    std::unordered_map<std::string, std::filesystem::path> spriteFiles; // file stem → file
    std::unordered_map<std::string, SpritePtr> sprites;                  // null: known to be missing
    // A clip that was not found stays here as null, so it is neither searched for nor logged
    // again.
    std::unordered_map<std::string, AudioClipPtr> clips;
    std::unordered_map<std::string, bool> missingTexts;
};
Cache& TheCache() {
    static Cache c;
    return c;
}

// Names come from scene data and code; still, nothing may reach outside the assets root.
bool IsSafeRelative(std::string_view path) {
    // Joining an absolute path to the assets root would discard the root, hence the check for a
    // leading slash. The parts are compared whole: "Audio/../x" is refused, while "Audio/a..b"
    // passes.
    if (path.empty() || path.front() == '/') return false;
    const std::filesystem::path p(path);
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

void IndexSprites(Cache& c, const std::filesystem::path& root) {
    c.spriteFiles.clear();
    // Set before the folder is checked, so that a missing Sprites folder is not looked for again
    // at each new name.
    c.indexed = true;
    c.indexedRoot = root;
    const auto dir = root / "Sprites";
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec); !ec && it != std::filesystem::end(it);
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const auto& file = it->path();
        const auto ext = file.extension().string();
        if (ext != ".png" && ext != ".svg") continue;
        // A PNG wins over an SVG of the same name (it is the rendered form).
        auto [pos, added] = c.spriteFiles.emplace(file.stem().string(), file);
        // The walk has no defined order. A PNG therefore replaces whatever is there, while an SVG
        // only fills an empty place.
        if (!added && ext == ".png") pos->second = file;
    }
}

// The file for a path without extension, trying the extensions in order.
std::filesystem::path FindWithExtensions(std::string_view path, std::initializer_list<const char*> extensions) {
    const auto base = Application::AssetsPath() / std::filesystem::path(path);
    std::error_code ec;
    if (base.has_extension() && std::filesystem::is_regular_file(base, ec)) return base;
    for (const char* ext : extensions) {
        auto file = base;
        // Appends instead of replacing, so a dot in the name survives: "Text/v1.2" is tried as
        // "Text/v1.2.json".
        file += ext;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return {};
}
} // namespace

SpritePtr Resources::LoadSprite(std::string_view name) {
    auto& c = TheCache();
    std::lock_guard lock(c.mutex);
    const std::string key(name);
    // A cached sprite is returned before the root is compared. After a change of assets root,
    // ClearCache is needed to let go of the old pictures.
    if (auto it = c.sprites.find(key); it != c.sprites.end()) return it->second;
    const auto root = Application::AssetsPath();
    if (!c.indexed || c.indexedRoot != root) IndexSprites(c, root);
    SpritePtr sprite;
    if (auto f = c.spriteFiles.find(key); f != c.spriteFiles.end()) {
        sprite = Sprite::Load(f->second, key); // logs when it cannot be read
    } else {
        Log::Error("Resources: sprite not found, a placeholder is shown: " + key);
    }
    if (!sprite) sprite = PlaceholderSprite(key);
    // The placeholder is cached like a real sprite, so a file added later shows up only after
    // ClearCache.
    c.sprites[key] = sprite;
    return sprite;
}

SpritePtr Resources::PlaceholderSprite(std::string_view name) {
    constexpr int n = 64, frame = 3, check = 8;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(n) * n * 4);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const bool edge = x < frame || y < frame || x >= n - frame || y >= n - frame;
            const bool cross = std::abs(x - y) <= 1 || std::abs(x + y - (n - 1)) <= 1;
            const bool light = ((x / check) + (y / check)) % 2 == 0;
            // Frame and cross win over the checks. Pixel (20, 5) is on neither, and 20/8 + 5/8 = 2
            // + 0 is even, so it gets the light grey; pixel (12, 5) gives 1 + 0 and the darker
            // one.
            const std::uint8_t grey = edge || cross ? 0x6E : light ? 0xE6 : 0xC8;
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * n + static_cast<std::size_t>(x)) * 4];
            p[0] = p[1] = p[2] = grey;
            p[3] = 255;
        }
    }
    return std::make_shared<Sprite>("placeholder:" + std::string(name), n, n, std::move(rgba));
}

// Goes by the name prefix alone, and a null sprite is not a placeholder.
bool Resources::IsPlaceholder(const SpritePtr& sprite) { return sprite && sprite->name.rfind("placeholder:", 0) == 0; }

AudioClipPtr Resources::LoadClip(std::string_view path) {
    auto& c = TheCache();
    std::lock_guard lock(c.mutex);
    const std::string key(path);
    if (auto it = c.clips.find(key); it != c.clips.end()) return it->second;
    AudioClipPtr clip;
    const auto file = IsSafeRelative(path) ? FindWithExtensions(path, {".wav", ".ogg"}) : std::filesystem::path{};
    if (file.empty())
        Log::Error("Resources: sound clip not found: " + key);
    else
        clip = AudioClip::Load(file, std::filesystem::path(key).stem().string());
    c.clips[key] = clip;
    return clip;
}

bool Resources::TextExists(std::string_view path) {
    return IsSafeRelative(path) && !FindWithExtensions(path, {".json", ".txt"}).empty();
}

std::string Resources::LoadText(std::string_view path) {
    const auto file = IsSafeRelative(path) ? FindWithExtensions(path, {".json", ".txt"}) : std::filesystem::path{};
    if (file.empty()) {
        auto& c = TheCache();
        std::lock_guard lock(c.mutex);
        // Indexing adds a false entry for a new path, so the first miss logs and later ones stay
        // silent. The search itself runs on each call, so a text that appears later is found
        // without ClearCache.
        if (!c.missingTexts[std::string(path)]) Log::Error("Resources: text not found: " + std::string(path));
        c.missingTexts[std::string(path)] = true;
        return {};
    }
    // Texts are read fresh each time: they are small and read once per scene.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void Resources::ClearCache() {
    auto& c = TheCache();
    std::lock_guard lock(c.mutex);
    c.sprites.clear();
    c.clips.clear();
    c.missingTexts.clear();
    c.spriteFiles.clear();
    c.indexed = false;
}

} // namespace engine
