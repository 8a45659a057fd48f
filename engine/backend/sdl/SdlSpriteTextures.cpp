/*
 * Keeps SDL textures for pictures and counts their bytes per renderer. A draw enters through
 * TextureFor or BakedFor, which take the sprite's lock, look for a matching entry, drop outdated
 * ones on the way, and otherwise build pixels with Stretch, upload them with MakeTexture and book
 * the bytes. EndFrame, Trim and DropIdle later walk the live sprites and remove entries by the
 * frame they were last drawn in. The byte account is shared by all sprites under its own mutex,
 * which may be taken while a sprite's lock is held. Each entry added must be booked, and each one
 * removed unbooked with the same byte count.
 */
#include "engine/backend/sdl/SdlSpriteTextures.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
// Parts not drawn for this many frames are dropped (a fade makes a new one
// each frame); one part larger than this is drawn by stretching instead.
constexpr std::uint64_t kBakedIdleFrames = 90;
// A copy last drawn in frame 10 survives through frame 12; from frame 13 a draw of the same part
// in another form replaces it.
constexpr std::uint64_t kBakedReplacedFrames = 2;
// Counted on the visible crop, not on the full stretched size. A crop of 2048×2048 pixels just
// fits, which is 16 MiB at four bytes a pixel.
constexpr std::size_t kBakedPixelLimit = 4u << 20;
// Pictures this small are uploaded whole whatever size they are drawn at: a
// smaller texture would save little and blur more when drawn at other sizes.
constexpr std::size_t kWholeUploadBytes = 256u << 10;

// Texture bytes kept per renderer serial.
struct Accounts {
    std::mutex mutex;
    std::map<std::uint64_t, std::size_t> bytes;
};
Accounts& Account() {
    static Accounts* accounts = new Accounts; // pictures may be freed at exit
    return *accounts;
}
void Book(std::uint64_t serial, std::size_t bytes) {
    auto& a = Account();
    std::lock_guard lock(a.mutex);
    a.bytes[serial] += bytes;
}
// An unknown serial is ignored, and the subtraction is capped at what is booked so that the
// unsigned total cannot wrap. Entries that reach zero are erased, so the map doesn't grow with
// each renderer ever made.
void Unbook(std::uint64_t serial, std::size_t bytes) {
    auto& a = Account();
    std::lock_guard lock(a.mutex);
    auto it = a.bytes.find(serial);
    if (it == a.bytes.end()) return;
    it->second -= std::min(it->second, bytes);
    if (it->second == 0) a.bytes.erase(it);
}

// Divides by 255 with rounding: 200 by 128 gives (25600 + 127) / 255 = 100. A factor of 255
// returns v unchanged, so a white tint alters nothing.
std::uint8_t Scale8(unsigned v, unsigned by) { return static_cast<std::uint8_t>((v * by + 127) / 255); }

// The part src of a picture (pitch bytes a row) stretched to w×h and tinted;
// writes the crop of that result, rows packed. Samples as a GPU stretches:
// pixel centres mapped onto the source, then the nearest pixel or a blend of
// the four around (straight alpha, as SDL's textures hold it).
void Stretch(const std::uint8_t* pixels, int pitch, const SDL_Rect& src, int w, int h, const SDL_Rect& crop, Color tint,
             bool smooth, std::uint8_t* out) {
    const int x0 = src.x, y0 = src.y, sw = src.w, sh = src.h;
    const int cx = crop.x, cy = crop.y, cw = crop.w, ch = crop.h;
    // px and py count from the corner of src, so callers must keep them within 0..sw-1 and 0..sh-1
    // to stay inside the part.
    auto texel = [&](int px, int py) { return pixels + (y0 + py) * pitch + (x0 + px) * 4; };
    for (int y = cy; y < cy + ch; ++y) {
        // Only the output row is relative to the crop; y and x stay in coordinates of the full w×h
        // result. That is why a crop gets the same pixels as the whole picture would.
        std::uint8_t* dst = out + static_cast<std::size_t>(y - cy) * static_cast<std::size_t>(cw) * 4;
        // The half-pixel shifts line up pixel centres. With sh = 4 and h = 2, row 0 maps to 0.5 *
        // 4 / 2 - 0.5 = 0.5, midway between source rows 0 and 1. The clamp stops the edges from
        // reading outside the part.
        const float fy = std::clamp((static_cast<float>(y) + 0.5f) * sh / h - 0.5f, 0.0f, static_cast<float>(sh - 1));
        // Nearest sampling truncates, so it leaves out the final half-pixel shift: with 4 rows
        // drawn as 2, rows 0 and 1 read source rows 1 and 3. The min covers float rounding at the
        // last row.
        const int ny = std::min(sh - 1, static_cast<int>((static_cast<float>(y) + 0.5f) * sh / h));
        // On the last source row y2 equals y1, so that row is blended with itself instead of with
        // one past the end.
        const int y1 = static_cast<int>(fy), y2 = std::min(sh - 1, y1 + 1);
        const float ty = fy - static_cast<float>(y1);
        for (int x = cx; x < cx + cw; ++x, dst += 4) {
            float c[4];
            if (smooth) {
                const float fx = std::clamp((static_cast<float>(x) + 0.5f) * sw / w - 0.5f, 0.0f, static_cast<float>(sw - 1));
                const int x1 = static_cast<int>(fx), x2 = std::min(sw - 1, x1 + 1);
                const float tx = fx - static_cast<float>(x1);
                const std::uint8_t *a = texel(x1, y1), *b = texel(x2, y1), *d = texel(x1, y2), *e = texel(x2, y2);
                for (int k = 0; k < 4; ++k)
                    c[k] = (a[k] * (1 - tx) + b[k] * tx) * (1 - ty) + (d[k] * (1 - tx) + e[k] * tx) * ty;
            } else {
                const std::uint8_t* a = texel(std::min(sw - 1, static_cast<int>((static_cast<float>(x) + 0.5f) * sw / w)), ny);
                for (int k = 0; k < 4; ++k) c[k] = a[k];
            }
            // The blend is rounded to a whole byte first and tinted afterwards, with Scale8
            // rounding once more.
            dst[0] = Scale8(static_cast<unsigned>(c[0] + 0.5f), tint.r);
            dst[1] = Scale8(static_cast<unsigned>(c[1] + 0.5f), tint.g);
            dst[2] = Scale8(static_cast<unsigned>(c[2] + 0.5f), tint.b);
            dst[3] = Scale8(static_cast<unsigned>(c[3] + 0.5f), tint.a);
        }
    }
}

// A texture of w×h RGBA pixels (pitch bytes a row); SDL copies them.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, const std::uint8_t* pixels, int w, int h, int pitch) {
    // The surface only wraps the caller's memory, so pixels must stay valid until the texture has
    // been created. The const_cast is needed for SDL's signature; the surface is only read here.
    // RGBA32 means bytes in the order R, G, B, A on any byte order of the machine.
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels), w, h, 32, pitch,
                                                           SDL_PIXELFORMAT_RGBA32);
    if (!view) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, view);
    SDL_FreeSurface(view);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}
} // namespace

// DropBaked shortens baked_ with each call, which ends the loop. The entries of textures_ are only
// released, since the vector goes with the object.
SdlSpriteTextures::~SdlSpriteTextures() {
    while (!baked_.empty()) DropBaked(baked_.size() - 1);
    for (const auto& t : textures_) DropTexture(t.serial, t.texture, t.bytes);
}

// The bytes are unbooked even when the renderer is gone, because the account outlives it. The list
// entry is left to the caller, who must remove it or the texture would be released twice.
void SdlSpriteTextures::DropTexture(std::uint64_t serial, SDL_Texture* texture, std::size_t bytes) {
    if (Renderer::IsAlive(serial)) SDL_DestroyTexture(texture);
    Unbook(serial, bytes);
}

// Uses find rather than operator[], which would add an empty entry for each serial asked about.
std::size_t SdlSpriteTextures::BytesFor(std::uint64_t rendererSerial) {
    auto& a = Account();
    std::lock_guard lock(a.mutex);
    auto it = a.bytes.find(rendererSerial);
    return it == a.bytes.end() ? 0 : it->second;
}

SdlSpriteTextures& SdlSpriteTextures::Of(const Sprite& sprite) {
    // Data of another type also fails the cast and is then replaced like missing data.
    if (auto* mine = dynamic_cast<SdlSpriteTextures*>(sprite.GetRendererData())) return *mine;
    auto made = std::make_unique<SdlSpriteTextures>();
    SdlSpriteTextures& ref = *made;
    sprite.SetRendererData(std::move(made));
    return ref;
}

// Erasing moves later entries down by one, so loops that call this walk from the end to the start.
void SdlSpriteTextures::DropBaked(std::size_t index) {
    DropTexture(baked_[index].serial, baked_[index].texture, baked_[index].Bytes());
    baked_.erase(baked_.begin() + static_cast<std::ptrdiff_t>(index));
}

std::size_t SdlSpriteTextures::BakedCount(const Sprite& sprite) {
    auto lock = sprite.Lock();
    auto* mine = dynamic_cast<SdlSpriteTextures*>(sprite.GetRendererData());
    // Reads the data without going through Of, so counting never creates any.
    return mine ? mine->baked_.size() : 0;
}

SDL_Texture* SdlSpriteTextures::TextureFor(const Sprite& sprite, SDL_Renderer* renderer, std::uint64_t rendererSerial,
                                           std::uint64_t frame, int drawnWidth, int drawnHeight, bool smooth) {
    if (sprite.width < 1 || sprite.height < 1 || !renderer) return nullptr;
    int w = sprite.width, h = sprite.height;
    // The limit of 256 KiB is 65536 pixels, so a 256×256 picture still counts as small.
    const bool small = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4 <= kWholeUploadBytes;
    // Each axis is limited by itself: a 2000×1000 picture drawn at 500×1500 gets a 500×1000
    // texture. A drawn size of zero, the default, asks for the whole picture.
    if (drawnWidth > 0 && drawnHeight > 0 && !small) {
        w = std::min(w, drawnWidth);
        h = std::min(h, drawnHeight);
    }
    auto lock = sprite.Lock();
    auto& textures = Of(sprite).textures_;
    // An entry of this renderer is either returned or erased, so there is at most one per serial
    // when a new one is added below.
    for (auto it = textures.begin(); it != textures.end();) {
        if (it->serial == rendererSerial) {
            const bool whole = it->w == sprite.width && it->h == sprite.height;
            // A whole texture holds untouched pixels and serves both sampling modes. A reduced one
            // has its sampling baked in and fits only the mode it was made with.
            if (it->w >= w && it->h >= h && (whole || it->smooth == smooth)) {
                it->lastUsed = frame;
                return it->texture;
            }
            // Drawn larger than it was made (or sampled another way): made
            // again with room to grow, so a picture that swells (a pulse, a
            // zoom) is not made anew each frame.
            if (it->smooth == smooth) {
                // With a texture 400 wide, a draw at 410 and a picture 1000 wide, the new width is
                // max(410, 600) = 600, so draws up to 600 wide reuse it.
                w = std::min(sprite.width, std::max(w, it->w + it->w / 2));
                h = std::min(sprite.height, std::max(h, it->h + it->h / 2));
            }
            DropTexture(it->serial, it->texture, it->bytes);
            it = textures.erase(it);
            continue;
        }
        // A destroyed renderer took its textures with it.
        if (!Renderer::IsAlive(it->serial)) {
            Unbook(it->serial, it->bytes);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
    SDL_Texture* texture = nullptr;
    // At full size the sprite's own rows are uploaded with their own pitch, without a temporary
    // buffer.
    if (w == sprite.width && h == sprite.height) {
        texture = MakeTexture(renderer, sprite.Pixels(), w, h, sprite.Pitch());
    } else {
        std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        Stretch(sprite.Pixels(), sprite.Pitch(), SDL_Rect{0, 0, sprite.width, sprite.height}, w, h, SDL_Rect{0, 0, w, h},
                Color::White(), smooth, out.data());
        texture = MakeTexture(renderer, out.data(), w, h, w * 4);
    }
    // Nothing has been booked or stored at this point, so the account stays right and the next
    // call tries again.
    if (!texture) {
        Log::Error("Sprite: cannot make a texture for " + sprite.name + ": " + SDL_GetError());
        return nullptr;
    }
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    // The stored byte count is the one booked next; DropTexture later takes the same number off.
    textures.push_back({rendererSerial, texture, frame, bytes, w, h, smooth});
    Book(rendererSerial, bytes);
    return texture;
}

SdlSpriteTextures::Trimmed SdlSpriteTextures::Trim(std::uint64_t rendererSerial, std::uint64_t keepFrom) {
    return DropDrawnBefore(rendererSerial, keepFrom, true);
}

SdlSpriteTextures::Trimmed SdlSpriteTextures::DropIdle(std::uint64_t rendererSerial, std::uint64_t keepFrom) {
    return DropDrawnBefore(rendererSerial, keepFrom, false);
}

// The bound is exclusive: with keepFrom 100, an entry last drawn in frame 99 goes and one from
// frame 100 stays.
SdlSpriteTextures::Trimmed SdlSpriteTextures::DropDrawnBefore(std::uint64_t rendererSerial, std::uint64_t keepFrom,
                                                              bool pictures) {
    Trimmed trimmed;
    Sprite::ForEachLive([&](const Sprite& sprite) {
        {
            // The inner braces end this lock before ReleasePixels is called below.
            auto lock = sprite.Lock();
            if (auto* mine = dynamic_cast<SdlSpriteTextures*>(sprite.GetRendererData())) {
                for (std::size_t i = mine->baked_.size(); i-- > 0;)
                    if (mine->baked_[i].serial == rendererSerial && mine->baked_[i].lastUsed < keepFrom) {
                        mine->DropBaked(i);
                        ++trimmed.textures;
                    }
                // The predicate itself releases the texture, which works because erase_if applies
                // it exactly once to each entry.
                std::erase_if(mine->textures_, [&](const CachedTexture& t) {
                    if (t.serial != rendererSerial || t.lastUsed >= keepFrom) return false;
                    DropTexture(t.serial, t.texture, t.bytes);
                    ++trimmed.textures;
                    return true;
                });
                // The sprite gives up its empty data here, so mine must not be used after this
                // call.
                if (mine->baked_.empty() && mine->textures_.empty()) sprite.SetRendererData(nullptr);
            }
        }
        if (pictures && sprite.ReleasePixels()) ++trimmed.pictures;
    });
    return trimmed;
}

// Handing back pixels happens whatever the budget is. Dropping textures takes two walks, because
// the oldest ones can only be chosen once those of all sprites have been gathered and sorted.
SdlSpriteTextures::Trimmed SdlSpriteTextures::EndFrame(std::uint64_t rendererSerial, std::uint64_t frame,
                                                       std::size_t budgetBytes) {
    Trimmed trimmed;
    // Only pictures this renderer drew from: others may be decoded ahead of
    // their first draw (start-up warms the main menu's on the workers).
    if (Sprite::FilePixelsHeld() > 0)
        Sprite::ForEachLive([&](const Sprite& sprite) {
            if (!sprite.HasPixels()) return;
            bool drawn = false;
            {
                auto lock = sprite.Lock();
                if (auto* mine = dynamic_cast<SdlSpriteTextures*>(sprite.GetRendererData()))
                    drawn = std::any_of(mine->textures_.begin(), mine->textures_.end(),
                                        [&](const CachedTexture& t) { return t.serial == rendererSerial; }) ||
                            std::any_of(mine->baked_.begin(), mine->baked_.end(),
                                        [&](const BakedTexture& b) { return b.serial == rendererSerial; });
            }
            if (drawn && sprite.ReleasePixelsIfUnread()) ++trimmed.pictures;
        });
    // A renderer within its budget stops here, so ordinary frames skip the gathering and sorting.
    if (BytesFor(rendererSerial) <= budgetBytes) return trimmed;

    // Least recently drawn first; of the same frame, the larger first.
    struct Candidate {
        // Serves only as an identity to find the entry again in the second walk; it is never
        // handed to SDL from here.
        SDL_Texture* texture;
        std::uint64_t lastUsed;
        std::size_t bytes;
    };
    std::vector<Candidate> candidates;
    Sprite::ForEachLive([&](const Sprite& sprite) {
        auto lock = sprite.Lock();
        auto* mine = dynamic_cast<SdlSpriteTextures*>(sprite.GetRendererData());
        if (!mine) return;
        // Entries stamped with this frame never become candidates, so the total may stay above the
        // budget.
        for (const auto& t : mine->textures_)
            if (t.serial == rendererSerial && t.lastUsed < frame) candidates.push_back({t.texture, t.lastUsed, t.bytes});
        for (const auto& b : mine->baked_)
            if (b.serial == rendererSerial && b.lastUsed < frame) candidates.push_back({b.texture, b.lastUsed, b.Bytes()});
    });
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.lastUsed != b.lastUsed ? a.lastUsed < b.lastUsed : a.bytes > b.bytes;
    });
    // With 130 bytes held, a budget of 100 and candidates of 20 each, the first leaves 110 and the
    // second 90, where the loop stops.
    std::size_t bytes = BytesFor(rendererSerial);
    std::unordered_set<SDL_Texture*> victims;
    for (const Candidate& c : candidates) {
        if (bytes <= budgetBytes) break;
        victims.insert(c.texture);
        bytes -= std::min(bytes, c.bytes);
    }
    if (victims.empty()) return trimmed;
    Sprite::ForEachLive([&](const Sprite& sprite) {
        auto lock = sprite.Lock();
        auto* mine = dynamic_cast<SdlSpriteTextures*>(sprite.GetRendererData());
        if (!mine) return;
        for (std::size_t i = mine->baked_.size(); i-- > 0;)
            if (mine->baked_[i].serial == rendererSerial && victims.count(mine->baked_[i].texture)) {
                mine->DropBaked(i);
                ++trimmed.textures;
            }
        std::erase_if(mine->textures_, [&](const CachedTexture& t) {
            if (t.serial != rendererSerial || !victims.count(t.texture)) return false;
            DropTexture(t.serial, t.texture, t.bytes);
            ++trimmed.textures;
            return true;
        });
        if (mine->baked_.empty() && mine->textures_.empty()) sprite.SetRendererData(nullptr);
    });
    return trimmed;
}

SDL_Texture* SdlSpriteTextures::BakedFor(const Sprite& sprite, SDL_Renderer* renderer, std::uint64_t rendererSerial,
                                         const SDL_Rect& source, int w, int h, const SDL_Rect& crop, Color tint,
                                         bool smooth, std::uint64_t frame) {
    if (sprite.width < 1 || sprite.height < 1 || !renderer || w < 1 || h < 1) return nullptr;
    // Clips the crop to the w×h result. With crop.x = -10, crop.w = 50 and w = 100, cx is 0 and cw
    // is 40.
    const int cx = std::clamp(crop.x, 0, w), cy = std::clamp(crop.y, 0, h);
    const int cw = std::min(crop.x + crop.w, w) - cx, ch = std::min(crop.y + crop.h, h) - cy;
    if (cw < 1 || ch < 1) return nullptr;
    // The source is clipped to the picture, and what remains is stretched over the full w×h. The
    // clipped values form the lookup key, so requests that differ only outside the picture share a
    // copy.
    const int x0 = std::clamp(source.x, 0, sprite.width), y0 = std::clamp(source.y, 0, sprite.height);
    const int sw = std::min(source.x + source.w, sprite.width) - x0, sh = std::min(source.y + source.h, sprite.height) - y0;
    if (sw < 1 || sh < 1) return nullptr;
    auto lock = sprite.Lock();
    SdlSpriteTextures& self = Of(sprite);
    auto& baked = self.baked_;
    // Looks for a match and clears old copies in one walk. A match returns at once, leaving the
    // entries before it unchecked until a later call.
    for (std::size_t i = baked.size(); i-- > 0;) {
        BakedTexture& b = baked[i];
        if (b.serial == rendererSerial && b.x == x0 && b.y == y0 && b.sw == sw && b.sh == sh && b.w == w && b.h == h &&
            b.cx == cx && b.cy == cy && b.cw == cw && b.ch == ch && b.tint == tint && b.smooth == smooth) {
            b.lastUsed = frame;
            return b.texture;
        }
        // A copy of the same part the last frames did not draw was a step of a
        // fade or a zoom of it: this draw replaces it.
        const bool replaced = b.serial == rendererSerial && b.x == x0 && b.y == y0 && b.sw == sw && b.sh == sh &&
                              frame > b.lastUsed + kBakedReplacedFrames;
        // The idle limit lets a copy last drawn in frame 100 go from frame 191 on. For a dead
        // renderer DropBaked only settles the account.
        if (replaced || frame > b.lastUsed + kBakedIdleFrames || !Renderer::IsAlive(b.serial)) self.DropBaked(i);
    }
    // What all pictures keep is bounded after the frame (EndFrame), not here:
    // nothing this frame already drew may go.
    const std::size_t needed = static_cast<std::size_t>(cw) * static_cast<std::size_t>(ch);
    // Checked after the walk, so outdated copies go even when no new one is made.
    if (needed > kBakedPixelLimit) return nullptr;

    std::vector<std::uint8_t> out(needed * 4);
    Stretch(sprite.Pixels(), sprite.Pitch(), SDL_Rect{x0, y0, sw, sh}, w, h, SDL_Rect{cx, cy, cw, ch}, tint, smooth,
            out.data());
    SDL_Texture* texture = MakeTexture(renderer, out.data(), cw, ch, cw * 4);
    if (!texture) return nullptr;
    // The values are matched to the fields of BakedTexture by position, and a swap among the ten
    // ints would still compile.
    baked.push_back({rendererSerial, x0, y0, sw, sh, w, h, cx, cy, cw, ch, tint, smooth, texture, frame});
    Book(rendererSerial, baked.back().Bytes());
    return texture;
}

} // namespace engine
