/*
 * Holds pictures as RGBA bytes whose pixels can be dropped and brought back when they come from a
 * PNG file or a remake function. Load takes just the size from a PNG's header, EnsurePixels
 * decodes on demand, and ReleasePixels frees the memory again. pixelMutex_ covers decoding,
 * release and the link to the origin, while mutex_ covers the analysed regions and the renderer's
 * data. A separate process-wide set lists the live sprites, and filePixelsHeld counts those
 * holding pixels they could get back.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/render/PictureFile.h"

namespace engine {
namespace {
// The sidecar beside a picture: {"border":[left, top, right, bottom]}.
std::array<int, 4> ReadSliceSidecar(const std::filesystem::path& picture) {
    std::array<int, 4> border{0, 0, 0, 0};
    // For panel.png this is panel.slice.json in the same folder.
    const auto sidecar = picture.parent_path() / (picture.stem().string() + ".slice.json");
    std::error_code ec;
    // No sidecar is the normal case and gives a zero border without a log line; the error code
    // keeps the check from throwing.
    if (!std::filesystem::exists(sidecar, ec)) return border;
    try {
        std::ifstream in(sidecar);
        const auto json = nlohmann::json::parse(in);
        const auto& b = json.at("border");
        // A missing key, a short array or a value that is no number throws into the handler below;
        // negative values become 0.
        for (std::size_t i = 0; i < 4; ++i) border[i] = std::max(0, b.at(i).get<int>());
    } catch (const std::exception& e) {
        Log::Error("Sprite: cannot read slice border " + sidecar.string() + ": " + e.what());
        // The loop may have filled some sides before it failed, so all are reset.
        border = {0, 0, 0, 0};
    }
    return border;
}

// Width and height from a PNG's header (signature, then the IHDR chunk);
// false when the file is no PNG or its size is not plausible.
bool PngSize(const std::filesystem::path& file, int& w, int& h) {
    // The match is exact, so other extensions, including .PNG, go through the full decode in Load.
    if (file.extension() != ".png") return false;
    std::ifstream in(file, std::ios::binary);
    // 24 bytes reach just far enough: 8 of signature, 4 of chunk length, 4 of chunk type, then
    // width and height at 16 and 20.
    unsigned char head[24];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
    // PNG stores numbers high byte first: 00 00 01 00 is 256.
    auto be = [&](int at) {
        return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) | (std::uint32_t{head[at + 2]} << 8) |
               std::uint32_t{head[at + 3]};
    };
    const std::uint32_t pw = be(16), ph = be(20);
    constexpr std::uint32_t kLargest = 16384;
    if (pw == 0 || ph == 0 || pw > kLargest || ph > kLargest) return false;
    // The outputs are written only once every check has passed.
    w = static_cast<int>(pw);
    h = static_cast<int>(ph);
    return true;
}

// Every live picture, so a renderer can tidy what it keeps for them.
struct Registry {
    std::mutex mutex;
    std::unordered_set<const Sprite*> live;
};
Registry& Live() {
    static Registry* registry = new Registry; // outlives pictures destroyed at exit
    return *registry;
}
// Pictures holding pixels decoded from their files (successfully).
std::atomic<std::size_t> filePixelsHeld{0};
void Register(const Sprite* sprite) {
    auto& r = Live();
    std::lock_guard lock(r.mutex);
    r.live.insert(sprite);
}
} // namespace

Sprite::Sprite(std::string spriteName, int w, int h, std::vector<std::uint8_t> rgba)
    : name(std::move(spriteName)), width(std::max(0, w)), height(std::max(0, h)), pixels_(std::move(rgba)) {
    // Makes the buffer exactly width × height × 4 bytes, which the row arithmetic elsewhere relies
    // on. A 2 × 2 picture given 12 bytes gets 4 zero bytes, one transparent pixel; surplus bytes
    // are cut.
    pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    Register(this);
}

// Nothing is read here: decoded_ starts false, so the first EnsurePixels fetches the pixels from
// the source.
Sprite::Sprite(std::string spriteName, int w, int h, std::filesystem::path source)
    : name(std::move(spriteName)), width(w), height(h), source_(std::move(source)), decoded_(false) {
    Register(this);
}

Sprite::~Sprite() {
    // Mirrors the places that raise the count: only a sprite that can be refilled, is decoded and
    // did not fail was counted.
    if ((!source_.empty() || remake_) && decoded_.load(std::memory_order_relaxed) && !decodeFailed_) --filePixelsHeld;
    auto& r = Live();
    std::lock_guard lock(r.mutex);
    r.live.erase(this);
}

// The registry stays locked during the calls, so no sprite can finish its destructor meanwhile.
// For the same reason fn must not create or destroy a sprite, as that needs the same lock.
void Sprite::ForEachLive(const std::function<void(const Sprite&)>& fn) {
    auto& r = Live();
    std::lock_guard lock(r.mutex);
    for (const Sprite* s : r.live) fn(*s);
}

void Sprite::EnsurePixels() const {
    // Fast path without the lock; the acquire pairs with the release store at the end, so a thread
    // that sees true also sees the finished pixels.
    if (decoded_.load(std::memory_order_acquire)) return;
    std::lock_guard lock(pixelMutex_);
    // Another thread may have decoded while this one waited for the lock.
    if (decoded_.load(std::memory_order_relaxed)) return;
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    PictureFile::Decoded picture;
    if (remake_) {
        // Runs with pixelMutex_ held, so the function must not ask for this sprite's own pixels.
        picture.rgba = remake_();
        picture.width = width;
        picture.height = height;
        if (picture.rgba.size() != size) picture.error = "it was made again at another size";
    } else {
        picture = PictureFile::Read(source_);
    }
    // The size was fixed at construction and the file may have changed since; pixels of another
    // size would break every row offset.
    if (picture.error.empty() && picture.width == width && picture.height == height) {
        pixels_ = std::move(picture.rgba);
        ++filePixelsHeld;
    } else {
        // Transparent rather than torn; said once, not on every decode.
        if (!decodeFailed_)
            Log::Error("Sprite: cannot read " + (remake_ ? name : source_.string()) + ": " +
                       (picture.error.empty() ? std::string("its size changed") : picture.error));
        // A failed picture keeps its transparent pixels and is not counted; ReleasePixels refuses
        // it, so the file is not tried again.
        decodeFailed_ = true;
        pixels_.assign(size, 0);
    }
    decoded_.store(true, std::memory_order_release);
}

std::uint8_t* Sprite::MutablePixels() {
    // Must come before the origin is forgotten, since afterwards the pixels could not be fetched.
    EnsurePixels();
    std::lock_guard lock(pixelMutex_);
    // The sprite no longer counts as refillable. A second call finds no origin and leaves the
    // count alone.
    if ((!source_.empty() || remake_) && !decodeFailed_) --filePixelsHeld;
    source_.clear(); // changed: the file no longer holds this picture
    remake_ = nullptr;
    return pixels_.data();
}

bool Sprite::FollowsFile() const {
    std::lock_guard lock(pixelMutex_);
    return !source_.empty() || remake_;
}

// Gives up the pixels only when they can be fetched again; returns false when there is nothing to
// free or no way back. Pixel pointers taken earlier are invalid after a true result.
bool Sprite::ReleasePixels() const {
    std::lock_guard lock(pixelMutex_);
    if ((source_.empty() && !remake_) || !decoded_.load(std::memory_order_relaxed) || decodeFailed_) return false;
    decoded_.store(false, std::memory_order_release);
    // Swapping with an empty vector returns the memory, whereas clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(pixels_);
    --filePixelsHeld;
    return true;
}

// Releases only when no read was counted since the previous call. With 5 reads now and 3 noted, it
// notes 5 and returns false; if the next call still finds 5, the pixels go.
bool Sprite::ReleasePixelsIfUnread() const {
    const std::uint64_t reads = reads_.load(std::memory_order_relaxed);
    if (reads != readsSeen_) {
        readsSeen_ = reads;
        return false;
    }
    return ReleasePixels();
}

// A number of pictures, not of bytes.
std::size_t Sprite::FilePixelsHeld() { return filePixelsHeld.load(); }

std::shared_ptr<Sprite> Sprite::Load(const std::filesystem::path& file, std::string spriteName) {
    // A PNG with a sound header but damaged data still loads; the error is logged at the first
    // decode and the picture is then transparent.
    if (int w = 0, h = 0; PngSize(file, w, h)) {
        std::shared_ptr<Sprite> sprite(new Sprite(std::move(spriteName), w, h, file));
        sprite->border = ReadSliceSidecar(file);
        return sprite;
    }
    // Other formats are decoded at once and keep no source, so their pixels stay in memory. Null
    // when the file cannot be read.
    PictureFile::Decoded picture = PictureFile::Read(file);
    if (!picture.error.empty()) {
        Log::Error("Sprite: cannot read " + file.string() + ": " + picture.error);
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>(std::move(spriteName), picture.width, picture.height, std::move(picture.rgba));
    sprite->border = ReadSliceSidecar(file);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Remakeable(std::string spriteName, int w, int h, std::vector<std::uint8_t> rgba,
                                           Remake remake) {
    auto sprite = std::make_shared<Sprite>(std::move(spriteName), w, h, std::move(rgba));
    // The pixels are already here, so the sprite counts as holding them from the start. Without a
    // function it is an ordinary sprite whose pixels are never released.
    if (remake) {
        sprite->remake_ = std::move(remake);
        ++filePixelsHeld;
    }
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Solid(std::string spriteName, int w, int h, std::uint8_t r, std::uint8_t g,
                                      std::uint8_t b, std::uint8_t a) {
    // Sizes below 1 become 1, so there is at least one pixel to draw.
    w = std::max(1, w);
    h = std::max(1, h);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = r;
        rgba[i + 1] = g;
        rgba[i + 2] = b;
        rgba[i + 3] = a;
    }
    return std::make_shared<Sprite>(std::move(spriteName), w, h, std::move(rgba));
}

Color Sprite::PixelAt(int x, int y) const {
    // Outside the picture everything reads as transparent black.
    if (x < 0 || y < 0 || x >= width || y >= height) return Color{0, 0, 0, 0};
    const std::uint8_t* p = Pixels() + y * Pitch() + x * 4;
    return Color{p[0], p[1], p[2], p[3]};
}

Sprite::RegionInfo Sprite::Analyse(int x, int y, int w, int h) const {
    RegionInfo info;
    if (width < 1 || height < 1) return info;
    // Cuts the region to the picture: in a width of 10, x = -2 with w = 5 becomes 0 to 3. The
    // cache is keyed by the cut region, so requests that reduce to the same pixels share an entry.
    const int x0 = std::clamp(x, 0, width), y0 = std::clamp(y, 0, height);
    const int x1 = std::clamp(x + w, 0, width), y1 = std::clamp(y + h, 0, height);
    if (x1 <= x0 || y1 <= y0) return info;
    std::lock_guard lock(mutex_);
    for (const auto& r : regions_)
        if (r.x == x0 && r.y == y0 && r.w == x1 - x0 && r.h == y1 - y0) return r.info;
    const auto* row0 = Pixels() + y0 * Pitch() + x0 * 4;
    const Color first{row0[0], row0[1], row0[2], row0[3]};
    // Both start as true and are disproved pixel by pixel; the scan stops after the row in which
    // the second one falls.
    info.opaque = true;
    info.uniform = true;
    for (int py = y0; py < y1 && (info.opaque || info.uniform); ++py) {
        const auto* p = Pixels() + py * Pitch() + x0 * 4;
        for (int px = x0; px < x1; ++px, p += 4) {
            if (p[3] != 255) info.opaque = false;
            if (p[0] != first.r || p[1] != first.g || p[2] != first.b || p[3] != first.a) info.uniform = false;
        }
    }
    if (info.uniform) info.color = first;
    // A picture is drawn by few distinct parts (whole, nine-slice pieces, fill bars).
    if (regions_.size() >= 32) regions_.erase(regions_.begin());
    regions_.push_back({x0, y0, x1 - x0, y1 - y0, info});
    return info;
}

// Needed after pixels change: MutablePixels leaves the analysed regions and the renderer's data as
// they were, and both would still describe the old picture.
void Sprite::Invalidate() {
    std::lock_guard lock(mutex_);
    regions_.clear();
    rendererData_.reset();
}

} // namespace engine
