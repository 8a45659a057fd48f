#include "engine/backend/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>

#include "engine/backend/sdl/SdlSpriteTextures.h"
#include "engine/backend/sdl/SdlStreamingTexture.h"
#include "engine/core/FreedMemory.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/TextRenderer.h"

namespace engine {
namespace {
static_assert(sizeof(Color) == 4, "Color must match SDL_PIXELFORMAT_RGBA32");
// How often idle pictures and faces are looked for, and what freed makes it worth giving heap back.
constexpr double kIdleLookSeconds = 1.0;
constexpr std::size_t kGiveBackBytes = 1u << 20;

SDL_Color ToSdl(Color c) { return SDL_Color{c.r, c.g, c.b, c.a}; }

// Scales 9-slice borders down when the target is smaller than both borders together.
void FitBorders(float& a, float& b, float size) {
    const float sum = a + b;
    if (sum > size && sum > 0) {
        const float k = size / sum;
        a *= k;
        b *= k;
    }
}
} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface, bool accelerated)
    : renderer_(renderer), window_(window), surface_(surface), accelerated_(accelerated),
      scaled_(accelerated ? ScaledPictures::DrawnSizeTextures : ScaledPictures::PreparedCopies) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // The next frame drawn is the new scene's first.
    sceneLoaded_ = SceneManager::sceneLoaded().Subscribe([this](const std::string&) {
        sceneFirstFrame_ = frames_;
        sceneFirstTime_.reset();
        sceneFaceUses_ = TextRenderer::Shared().FaceUseStamp();
    });
}

SdlRenderer::~SdlRenderer() {
    // Pictures stop using this renderer's textures before SDL frees them.
    Retire();
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

SdlRenderer::Choice SdlRenderer::ParseChoice(const std::string& text, bool& known) {
    known = true;
    if (text.empty() || text == "auto") return Choice::Auto;
    if (text == "software") return Choice::Software;
    if (text == "opengl" || text == "accelerated") return Choice::OpenGL;
    known = false;
    return Choice::Auto;
}

namespace {
// Whether OpenGL here would run on graphics hardware: a render node (the
// open drivers) or a vendor's device. Without one, OpenGL is a software
// rasteriser, slower and far bigger than SDL's own software renderer.
bool GraphicsDevicePresent() {
#ifdef __linux__
    if (const char* forced = SDL_getenv("LIBGL_ALWAYS_SOFTWARE"); forced && *forced && SDL_strcmp(forced, "0") != 0)
        return false;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    return std::filesystem::exists("/dev/nvidia0", ec);
#else
    return true;
#endif
}

// The GL driver's own name for itself ("llvmpipe (LLVM 15.0.6, 256 bits)"), for the log.
std::string GlRendererName() {
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}
} // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::CreateForWindow(SDL_Window* window, Choice choice) {
    // SDL_RENDER_DRIVER in the environment still picks the driver (e.g. "software").
    const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool driverNamed = wanted && *wanted;
    bool software = driverNamed ? SDL_strcasecmp(wanted, "software") == 0 : choice == Choice::Software;
    if (!driverNamed && choice == Choice::Auto && !GraphicsDevicePresent()) {
        Log::Info("Renderer: no graphics device for OpenGL, so the software renderer (setting renderer=opengl "
                  "or VERAPOLO_RENDERER=opengl chooses OpenGL)");
        software = true;
    }
    // SDL draws in 2D and never tests depth, yet asks the driver for a depth
    // buffer by default: one more window-sized buffer (4 MB at 1280×800 on a
    // software rasteriser, in the program's own memory). The window gets its
    // OpenGL surface when the renderer is made, so this is still in time.
    if (!software) SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Renderer* r = software ? nullptr : SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!r) {
        if (!software)
            Log::Info(std::string("Renderer: no accelerated renderer (") + SDL_GetError() + "), using software");
        // The software renderer draws into the window's surface. SDL would put that
        // surface on an OpenGL texture, loading a whole GL stack (a software
        // rasteriser where there is no GPU): showing it directly is faster and
        // about 100 MB smaller. An explicit setting in the environment still wins.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
        Log::Error(std::string("Renderer: cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    const bool accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    std::string line = std::string("Renderer: ") + (info.name ? info.name : "?") + (accelerated ? " (accelerated)" : " (software)");
    if (accelerated && info.name && SDL_strncmp(info.name, "opengl", 6) == 0)
        if (const std::string gl = GlRendererName(); !gl.empty()) line += " on " + gl;
    Log::Info(line);
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, window, nullptr, accelerated));
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("Renderer: cannot create an offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        Log::Error(std::string("Renderer: cannot create an offscreen renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, nullptr, surface, false));
}

void SdlRenderer::ResizeOffscreen(int width, int height) {
    if (!surface_ || (surface_->w == width && surface_->h == height)) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!r) {
        Log::Error(std::string("Renderer: cannot resize the offscreen surface: ") + SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return;
    }
    // Textures belong to the old renderer: retire its serial so sprites make new ones.
    Reissue();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    renderer_ = r;
    surface_ = surface;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

int SdlRenderer::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderer::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlRenderer::SetDrawColor(Color c) {
    // Opaque colours replace what is below: the same picture, and the software
    // renderer skips the per-pixel blending.
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
}

bool SdlRenderer::CopyAsFill(const Sprite& sprite, const RectF& src, const RectF& dst, Color tint) {
    const int x = static_cast<int>(src.x), y = static_cast<int>(src.y);
    const Sprite::RegionInfo info =
        sprite.Analyse(x, y, static_cast<int>(std::ceil(src.Right())) - x, static_cast<int>(std::ceil(src.Bottom())) - y);
    lastCopyOpaque_ = info.opaque;
    // A stretched piece of one colour (the middle of a nine-slice panel) is a
    // filled rectangle; the software renderer fills many times faster than it scales.
    if (!info.uniform || dst.w < 1 || dst.h < 1) return false;
    FillRect(dst, info.color * tint);
    return true;
}

bool SdlRenderer::DrawBaked(const Sprite& sprite, const SDL_Rect& src, const RectF& dst, Color tint) {
    // GPUs scale and tint for free; the software renderer pays per pixel every
    // frame, many times a plain copy, so it draws a prepared copy instead.
    if (scaled_ != ScaledPictures::PreparedCopies) return false;
    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h); // as SDL's software renderer rounds
    const bool plain = tint == Color::White() && w == src.w && h == src.h;
    if (plain || w < 1 || h < 1) return false;
    const SDL_Rect d{static_cast<int>(dst.x), static_cast<int>(dst.y), w, h};
    // A copy larger than the screen (a zoomed picture) is made only for the
    // part on screen; smaller ones whole, so one that moves keeps its copy.
    SDL_Rect crop{0, 0, w, h};
    const RectF area = DrawnArea();
    if (static_cast<double>(w) * h > static_cast<double>(area.w) * area.h) {
        RectF view{0, 0, area.w, area.h};
        if (!Clips().empty()) view = view.Intersect(Clips().back());
        const int x0 = std::max(d.x, static_cast<int>(std::floor(view.x)));
        const int y0 = std::max(d.y, static_cast<int>(std::floor(view.y)));
        const int x1 = std::min(d.x + w, static_cast<int>(std::ceil(view.Right())));
        const int y1 = std::min(d.y + h, static_cast<int>(std::ceil(view.Bottom())));
        if (x1 <= x0 || y1 <= y0) return true; // nothing of it shows
        crop = SDL_Rect{x0 - d.x, y0 - d.y, x1 - x0, y1 - y0};
    }
    SDL_Texture* texture =
        SdlSpriteTextures::BakedFor(sprite, renderer_, Serial(), src, w, h, crop, tint, quality_.smoothScaling, frames_);
    if (!texture) return false;
    SDL_SetTextureBlendMode(texture, lastCopyOpaque_ && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_Rect target{d.x + crop.x, d.y + crop.y, crop.w, crop.h};
    SDL_RenderCopy(renderer_, texture, nullptr, &target);
    return true;
}

void SdlRenderer::SetCopyBlend(SDL_Texture* texture, Color tint, bool rotated) const {
    const bool replace = lastCopyOpaque_ && tint.a == 255 && !rotated; // a turned copy has transparent corners
    SDL_SetTextureBlendMode(texture, replace ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
}

SDL_Texture* SdlRenderer::Texture(const Sprite& sprite, float drawnW, float drawnH) const {
    int w = 0, h = 0;
    if (scaled_ == ScaledPictures::DrawnSizeTextures && drawnW > 0 && drawnH > 0) {
        w = static_cast<int>(std::ceil(drawnW));
        h = static_cast<int>(std::ceil(drawnH));
    }
    SDL_Texture* texture =
        SdlSpriteTextures::TextureFor(sprite, renderer_, Serial(), frames_, w, h, quality_.smoothScaling);
    if (texture) SDL_SetTextureScaleMode(texture, quality_.smoothScaling ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return texture;
}

void SdlRenderer::Clear(Color clear) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SetDrawColor(clear);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

bool SdlRenderer::OffScreen(const RectF& bounds) const {
    const RectF area = DrawnArea();
    return !RectF{0, 0, area.w, area.h}.Overlaps(bounds) || IsClipped(bounds);
}

void SdlRenderer::DrawSprite(const Sprite& sprite, const RectF& dst, Color tint, float angleDegrees, float pivotX,
                          float pivotY, bool sliced) {
    if (dst.Empty() || tint.a == 0) return;
    if (ClippedAway()) return;
    const bool angled = angleDegrees != 0.0f;
    // A picture waiting off screen (a panel that slides in) needs no texture or copy yet.
    RectF bounds = dst;
    if (angled) {
        // The turned rectangle's corners around its pivot.
        const float rad = angleDegrees * std::numbers::pi_v<float> / 180.0f;
        const float c = std::abs(std::cos(rad)), sn = std::abs(std::sin(rad));
        const float px = dst.x + dst.w * pivotX, py = dst.y + dst.h * pivotY;
        const float reachX = std::max(pivotX, 1 - pivotX) * dst.w, reachY = std::max(pivotY, 1 - pivotY) * dst.h;
        const float hx = reachX * c + reachY * sn, hy = reachX * sn + reachY * c;
        bounds = RectF{px - hx, py - hy, 2 * hx, 2 * hy};
    }
    if (OffScreen(bounds)) return;
    if (!(sliced && sprite.HasBorder()) && !angled) {
        // A fill or a prepared copy needs no texture of the whole picture.
        const RectF whole{0, 0, static_cast<float>(sprite.width), static_cast<float>(sprite.height)};
        if (CopyAsFill(sprite, whole, dst, tint)) return;
        if (DrawBaked(sprite, SDL_Rect{0, 0, sprite.width, sprite.height}, dst, tint)) return;
    }
    // A nine-slice panel keeps its corners' pixels: its texture is the whole picture.
    const bool slicing = sliced && sprite.HasBorder();
    SDL_Texture* texture = slicing ? Texture(sprite) : Texture(sprite, dst.w, dst.h);
    if (!texture) return;

    if (sliced && sprite.HasBorder()) {
        // 4×4 grid of vertices; corners keep their pixel size.
        float l = static_cast<float>(sprite.border[0]), t = static_cast<float>(sprite.border[1]);
        float r = static_cast<float>(sprite.border[2]), b = static_cast<float>(sprite.border[3]);
        FitBorders(l, r, dst.w);
        FitBorders(t, b, dst.h);
        const float sw = static_cast<float>(sprite.width), sh = static_cast<float>(sprite.height);
        const float xs[4] = {0, l, dst.w - r, dst.w};
        const float ys[4] = {0, t, dst.h - b, dst.h};
        const float us[4] = {0, sprite.border[0] / sw, 1 - sprite.border[2] / sw, 1};
        const float vs[4] = {0, sprite.border[1] / sh, 1 - sprite.border[3] / sh, 1};
        const float px = dst.w * pivotX, py = dst.h * pivotY;
        const float rad = angleDegrees * std::numbers::pi_v<float> / 180.0f;
        const float c = std::cos(rad), s = std::sin(rad);
        Vertex verts[16];
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i) {
                const float lx = xs[i] - px, ly = ys[j] - py;
                verts[j * 4 + i] = Vertex{dst.x + px + lx * c - ly * s, dst.y + py + lx * s + ly * c, tint, us[i], vs[j]};
            }
        int indices[54];
        int n = 0;
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                const int a = j * 4 + i;
                for (int k : {a, a + 1, a + 5, a, a + 5, a + 4}) indices[n++] = k;
            }
        DrawGeometry(&sprite, verts, indices);
        return;
    }

    SetCopyBlend(texture, tint, angled);
    const SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
    if (angleDegrees == 0.0f) {
        SDL_RenderCopyF(renderer_, texture, nullptr, &d);
    } else {
        const SDL_FPoint center{dst.w * pivotX, dst.h * pivotY};
        SDL_RenderCopyExF(renderer_, texture, nullptr, &d, angleDegrees, &center, SDL_FLIP_NONE);
    }
}

void SdlRenderer::DrawSpriteRegion(const Sprite& sprite, const RectF& src, const RectF& dst, Color tint) {
    if (dst.Empty() || src.Empty() || tint.a == 0) return;
    if (ClippedAway() || OffScreen(dst)) return;
    if (CopyAsFill(sprite, src, dst, tint)) return;
    const SDL_Rect s{static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(std::ceil(src.w)),
                     static_cast<int>(std::ceil(src.h))};
    if (DrawBaked(sprite, s, dst, tint)) return;
    // The whole picture at the scale this part is drawn at.
    SDL_Texture* texture = Texture(sprite, static_cast<float>(sprite.width) * dst.w / static_cast<float>(s.w),
                                   static_cast<float>(sprite.height) * dst.h / static_cast<float>(s.h));
    if (!texture) return;
    SetCopyBlend(texture, tint, false);
    const SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
    int tw = sprite.width, th = sprite.height;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    if (tw == sprite.width && th == sprite.height) {
        SDL_RenderCopyF(renderer_, texture, &s, &d);
        return;
    }
    // Uploaded smaller: the part's rectangle scales with the texture.
    const float kx = static_cast<float>(tw) / static_cast<float>(sprite.width);
    const float ky = static_cast<float>(th) / static_cast<float>(sprite.height);
    const float x0 = static_cast<float>(s.x) * kx, y0 = static_cast<float>(s.y) * ky;
    const float x1 = static_cast<float>(s.x + s.w) * kx, y1 = static_cast<float>(s.y + s.h) * ky;
    auto whole = [](float v) { return std::abs(v - std::round(v)) < 1e-3f; };
    if (whole(x0) && whole(y0) && whole(x1) && whole(y1)) {
        const int l = static_cast<int>(std::round(x0)), t = static_cast<int>(std::round(y0));
        const SDL_Rect scaled{l, t, static_cast<int>(std::round(x1)) - l, static_cast<int>(std::round(y1)) - t};
        SDL_RenderCopyF(renderer_, texture, &scaled, &d);
        return;
    }
    // Between texels: a quad takes the exact texture coordinates, and its
    // vertex colours carry the tint the copy would have.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const SDL_Color c = ToSdl(tint);
    const float u0 = x0 / static_cast<float>(tw), v0 = y0 / static_cast<float>(th);
    const float u1 = x1 / static_cast<float>(tw), v1 = y1 / static_cast<float>(th);
    const SDL_Vertex quad[4] = {{{d.x, d.y}, c, {u0, v0}},
                                {{d.x + d.w, d.y}, c, {u1, v0}},
                                {{d.x + d.w, d.y + d.h}, c, {u1, v1}},
                                {{d.x, d.y + d.h}, c, {u0, v1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, quad, 4, indices, 6);
}

void SdlRenderer::DrawStreamingTexture(StreamingTexture& texture, const RectF& dst, const RectF& src) {
    if (dst.Empty() || texture.Empty() || ClippedAway()) return;
    SDL_Texture* tex = SdlStreamingTexture::TextureFor(texture, renderer_, Serial());
    if (!tex) return;
    SDL_SetTextureScaleMode(tex, quality_.smoothScaling ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    const SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
    if (src.Empty()) {
        SDL_RenderCopyF(renderer_, tex, nullptr, &d);
        return;
    }
    const SDL_Rect s{static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(std::ceil(src.w)),
                     static_cast<int>(std::ceil(src.h))};
    SDL_RenderCopyF(renderer_, tex, &s, &d);
}

void SdlRenderer::FillRect(const RectF& rect, Color color) {
    if (rect.Empty() || color.a == 0) return;
    if (ClippedAway()) return;
    SetDrawColor(color);
    const SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderer::FillRoundedRect(const RectF& rect, float radius, Color color) {
    radius = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) * 0.5f);
    if (radius < 0.5f) {
        FillRect(rect, color);
        return;
    }
    if (rect.Empty() || color.a == 0) return;
    if (ClippedAway()) return;
    // Whole pixels, all rectangles: the straight parts, and the corners as one
    // span per pixel row. Rectangles never overlap or leave seams between them
    // (triangles round their edges their own way and do, and the software
    // rasteriser walks a triangle's whole bounding box), and translucent
    // colours blend once everywhere.
    const float left = std::round(rect.x), top = std::round(rect.y);
    const float right = std::round(rect.Right()), bottom = std::round(rect.Bottom());
    if (right - left < 1 || bottom - top < 1) return;
    const float r = std::min(std::round(radius), std::floor(std::min(right - left, bottom - top) * 0.5f));
    std::vector<SDL_FRect> spans{
        {left + r, top, right - left - 2 * r, bottom - top},
        {left, top + r, r, bottom - top - 2 * r},
        {right - r, top + r, r, bottom - top - 2 * r},
    };
    const int rows = static_cast<int>(r);
    spans.reserve(spans.size() + static_cast<std::size_t>(4 * rows));
    for (int j = 0; j < rows; ++j) {
        // The row's centre against the circle around the corner's centre.
        const float dy = r - (static_cast<float>(j) + 0.5f);
        const float w = std::round(std::sqrt(std::max(0.0f, r * r - dy * dy)));
        if (w < 1) continue;
        const float upper = top + static_cast<float>(j), lower = bottom - 1 - static_cast<float>(j);
        for (float y : {upper, lower}) {
            spans.push_back({left + r - w, y, w, 1});
            spans.push_back({right - r, y, w, 1});
        }
    }
    SetDrawColor(color);
    SDL_RenderFillRectsF(renderer_, spans.data(), static_cast<int>(spans.size()));
}

float SdlRenderer::SoftwareTexCoord(float uv, int size) {
    if (size < 4) return std::clamp(uv, 0.0f, 1.0f);
    const float n = static_cast<float>(size);
    return (1.5f + std::clamp(uv, 0.0f, 1.0f) * (n - 3.0f)) / n;
}

void SdlRenderer::DrawGeometry(const Sprite* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (vertices.empty()) return;
    if (ClippedAway()) return;
    // Triangles all off screen (board tiles beyond the camera's view) make no texture.
    float x0 = vertices[0].x, y0 = vertices[0].y, x1 = x0, y1 = y0;
    for (const Vertex& v : vertices) {
        x0 = std::min(x0, v.x);
        y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x);
        y1 = std::max(y1, v.y);
    }
    if (OffScreen(RectF{x0, y0, std::max(x1 - x0, 1.0f), std::max(y1 - y0, 1.0f)})) return;
    SDL_Texture* tex = texture ? Texture(*texture) : nullptr;
    bool opaque = std::all_of(vertices.begin(), vertices.end(), [](const Vertex& v) { return v.color.a == 255; });
    if (tex) {
        opaque = opaque && texture->Analyse(0, 0, texture->width, texture->height).opaque;
        // Vertex colours carry the tint; the texture itself must not add one.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        SDL_SetTextureBlendMode(tex, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    } else {
        // Untextured triangles take the renderer's blend mode.
        SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    std::vector<SDL_Vertex> sdl(vertices.size());
    const bool inset = tex && !accelerated_;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        const SDL_FPoint uv = inset ? SDL_FPoint{SoftwareTexCoord(v.u, texture->width), SoftwareTexCoord(v.v, texture->height)}
                                    : SDL_FPoint{v.u, v.v};
        sdl[i] = SDL_Vertex{SDL_FPoint{v.x, v.y}, ToSdl(v.color), uv};
    }
    SDL_RenderGeometry(renderer_, tex, sdl.data(), static_cast<int>(sdl.size()), indices.empty() ? nullptr : indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlRenderer::ApplyClip() {
    if (Clips().empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // An empty clip rect would switch clipping off in SDL; drawing is skipped instead.
    const RectF& c = Clips().back();
    if (c.Empty()) return;
    const int x0 = static_cast<int>(std::floor(c.x)), y0 = static_cast<int>(std::floor(c.y));
    const int x1 = static_cast<int>(std::ceil(c.Right())), y1 = static_cast<int>(std::ceil(c.Bottom()));
    const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::ApplyViewport(bool letterboxed) {
    if (!letterboxed) {
        SDL_RenderSetViewport(renderer_, nullptr);
        return;
    }
    const RectF a = DrawnArea();
    const SDL_Rect r{static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(a.w), static_cast<int>(a.h)};
    SDL_RenderSetViewport(renderer_, &r);
}

void SdlRenderer::Present() {
    if (window_)
        SDL_RenderPresent(renderer_);
    else
        SDL_RenderFlush(renderer_);
    const double now = Time::realtimeAsDouble();
    // frames_ is this frame's stamp until EndFrame counts it.
    if (sceneFirstFrame_ && !sceneFirstTime_) sceneFirstTime_ = now;
    if (sceneFirstFrame_ && frames_ + 1 >= *sceneFirstFrame_ + kSceneSettleFrames) SettleScene();
    SdlSpriteTextures::EndFrame(Serial(), frames_, textureBudget_);
    drawnFrames_.Note(now, frames_);
    ReleaseIdle(now, frames_);
}

void SdlRenderer::Undrawn() {
    if (frames_ == 0) return;
    const double now = Time::realtimeAsDouble();
    // A new scene that stopped changing before it drew its first few frames
    // shows what it drew: the left scene's pictures need not wait for more.
    if (sceneFirstFrame_ && frames_ > *sceneFirstFrame_ && sceneFirstTime_ && now - *sceneFirstTime_ >= kSceneSettleSeconds)
        SettleScene();
    ReleaseIdle(now, frames_ - 1);
}

void SdlRenderer::SettleScene() {
    // What the new scene has not drawn in its first frames was the left scene's.
    const auto freed = SdlSpriteTextures::Trim(Serial(), *sceneFirstFrame_);
    const std::size_t faces = TextRenderer::Shared().CloseFacesUsedUpTo(sceneFaceUses_);
    sceneFirstFrame_.reset();
    sceneFirstTime_.reset();
    FreedMemory::GiveBack(); // freed pictures go back to the system, not only to the heap
    Log::Info("Renderer: a new scene freed " + std::to_string(freed.textures) + " textures, " +
              std::to_string(freed.pictures) + " decoded pictures and " + std::to_string(faces) +
              " text faces of the one before; its textures take " +
              std::to_string(SdlSpriteTextures::BytesFor(Serial()) >> 10) + " KiB");
}

void SdlRenderer::ReleaseIdle(double now, std::uint64_t lastDrawn) {
    if (now < nextIdleLook_) return;
    nextIdleLook_ = now + kIdleLookSeconds;
    faceUses_.Note(now, TextRenderer::Shared().FaceUseStamp());
    const auto frame = drawnFrames_.IdleSince(now, idleSeconds_);
    const Released r = ReleaseBefore(frame ? std::optional(std::min(*frame + 1, lastDrawn)) : std::nullopt,
                                     faceUses_.IdleSince(now, kFaceIdleSeconds));
    drawnFrames_.Forget(now, idleSeconds_);
    faceUses_.Forget(now, kFaceIdleSeconds);
    if (r.textures == 0 && r.faces == 0) return;
    // Small amounts stay with the heap for the next pictures; a screen's worth goes back to the system.
    if (r.bytes >= kGiveBackBytes || r.faces > 0) FreedMemory::GiveBack();
    Log::Info("Renderer: " + std::to_string(r.textures) + " textures (" + std::to_string(r.bytes >> 10) +
              " KiB) not drawn for " + std::to_string(static_cast<int>(idleSeconds_)) + " s and " +
              std::to_string(r.faces) + " text faces unused for " + std::to_string(static_cast<int>(kFaceIdleSeconds)) +
              " s freed; textures take " +
              std::to_string(SdlSpriteTextures::BytesFor(Serial()) >> 10) + " KiB");
}

SdlRenderer::Released SdlRenderer::ReleaseBefore(std::optional<std::uint64_t> keepFrom,
                                                 std::optional<std::uint64_t> facesUsedUpTo) {
    Released r;
    if (keepFrom) {
        const std::size_t before = SdlSpriteTextures::BytesFor(Serial());
        r.textures = SdlSpriteTextures::DropIdle(Serial(), *keepFrom).textures;
        r.bytes = before - std::min(before, SdlSpriteTextures::BytesFor(Serial()));
    }
    if (facesUsedUpTo) r.faces = TextRenderer::Shared().CloseFacesUsedUpTo(*facesUsedUpTo);
    return r;
}

void SdlRenderer::ReleaseNotDrawnFor(double seconds) {
    if (frames_ == 0) return;
    const double now = Time::realtimeAsDouble();
    const std::uint64_t lastDrawn = frames_ - 1;
    const Released r = ReleaseBefore(std::min(drawnFrames_.IdleSince(now, seconds).value_or(0) + 1, lastDrawn),
                                     faceUses_.IdleSince(now, seconds));
    char line[200];
    std::snprintf(line, sizeof line,
                  "Renderer: %zu textures (%zu KiB) not drawn and %zu text faces unused for %.1f s freed; textures take %zu KiB",
                  r.textures, r.bytes >> 10, r.faces, seconds, SdlSpriteTextures::BytesFor(Serial()) >> 10);
    Log::Info(line);
}

void SdlRenderer::ReleaseUnused(std::uint64_t keepFrames) {
    // Draw stamps are the frame count while drawing: the last drawn frame is frames_ - 1.
    if (frames_ == 0) return;
    SdlSpriteTextures::Trim(Serial(), frames_ - std::min(frames_, std::max<std::uint64_t>(1, keepFrames)));
}

PixelImage SdlRenderer::ReadPixels() const {
    PixelImage image;
    image.width = Width();
    image.height = Height();
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    // SDL reads the viewport only: the picture is the whole output, letterbox bars included.
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_, &viewport);
    const bool partial = viewport.x != 0 || viewport.y != 0 || viewport.w != image.width || viewport.h != image.height;
    if (partial) SDL_RenderSetViewport(renderer_, nullptr);
    const int read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4);
    if (partial) SDL_RenderSetViewport(renderer_, &viewport);
    if (read != 0) {
        Log::Error(std::string("Renderer: cannot read pixels: ") + SDL_GetError());
        return PixelImage{};
    }
    return image;
}

} // namespace engine
