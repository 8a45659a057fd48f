/*
 * Implements the platform-independent half of a renderer: its identity, the frame's setup and the
 * clip stack. Each renderer holds a serial in a process-wide, mutex-guarded set, so that IsAlive
 * can tell whether data keyed by it is still of use. A frame runs from BeginFrame, which resets
 * quality, clips and drawn area, to EndFrame; the platform's hooks do the actual drawing.
 */
#include "engine/render/Renderer.h"

#include <atomic>
#include <mutex>
#include <set>

#include "engine/core/Letterbox.h"
#include "engine/core/Screen.h"
#include "engine/render/PictureFile.h"

namespace engine {
namespace {
std::mutex& LiveMutex() {
    static std::mutex m;
    return m;
}
std::set<std::uint64_t>& LiveSerials() {
    static std::set<std::uint64_t> s;
    return s;
}
// Counts from 1 and is never reset, so a retired serial does not come back and 0 is never live.
std::atomic<std::uint64_t> nextSerial{1};
} // namespace

Renderer::Renderer() : serial_(nextSerial++) {
    std::lock_guard lock(LiveMutex());
    LiveSerials().insert(serial_);
}

Renderer::~Renderer() {
    std::lock_guard lock(LiveMutex());
    LiveSerials().erase(serial_);
}

bool Renderer::IsAlive(std::uint64_t serial) {
    std::lock_guard lock(LiveMutex());
    return LiveSerials().count(serial) != 0;
}

// Dropping the old serial and adding the new one under one lock means no other thread sees the
// renderer without a live serial.
void Renderer::Reissue() {
    std::lock_guard lock(LiveMutex());
    LiveSerials().erase(serial_);
    serial_ = nextSerial++;
    LiveSerials().insert(serial_);
}

// The destructor erases the serial again, which does nothing when it is already gone.
void Renderer::Retire() {
    std::lock_guard lock(LiveMutex());
    LiveSerials().erase(serial_);
}

void Renderer::BeginFrame(Color clear) {
    quality_ = RenderQuality::Current();
    // A clip left pushed by the last frame must not cut this one.
    clips_.clear();
    // Only an output the size of the window shows the window's screen; any
    // other target (a test's picture) is drawn whole.
    const bool bars =
        Screen::letterboxed() && Width() == Screen::windowWidth() && Height() == Screen::windowHeight();
    drawnArea_ = bars ? Screen::drawnArea() : RectF{0, 0, static_cast<float>(Width()), static_cast<float>(Height())};
    ApplyViewport(bars);
    ApplyClip();
    // Clearing ignores the viewport: the bars first, then the screen's own colour.
    Clear(bars ? Letterbox::barColor() : clear);
    // Drawing coordinates start at the drawn area's corner, so this fill begins at 0, 0 and leaves
    // the bars alone.
    if (bars) FillRect(RectF{0, 0, drawnArea_.w, drawnArea_.h}, clear);
}

RectF Renderer::DrawnArea() const {
    if (drawnArea_.Empty()) return RectF{0, 0, static_cast<float>(Width()), static_cast<float>(Height())};
    return drawnArea_;
}

void Renderer::EndFrame() {
    Present();
    ++frames_;
}

void Renderer::DrawRectOutline(const RectF& rect, float thickness, Color color) {
    FillRect(RectF{rect.x, rect.y, rect.w, thickness}, color);
    FillRect(RectF{rect.x, rect.Bottom() - thickness, rect.w, thickness}, color);
    // The sides stop short of the top and bottom strips, so a translucent colour is not blended
    // twice in the corners: height 10 and thickness 2 give sides 6 high.
    FillRect(RectF{rect.x, rect.y + thickness, thickness, rect.h - 2 * thickness}, color);
    FillRect(RectF{rect.Right() - thickness, rect.y + thickness, thickness, rect.h - 2 * thickness}, color);
}

bool Renderer::IsClipped(const RectF& rect) const {
    if (clips_.empty()) return false;
    return clips_.back().Empty() || !clips_.back().Overlaps(rect);
}

void Renderer::PushClip(const RectF& rect) {
    // Each entry is already cut by those below it, so the last one alone is the clip in force.
    clips_.push_back(clips_.empty() ? rect : clips_.back().Intersect(rect));
    ApplyClip();
}

void Renderer::PopClip() {
    // A pop on an empty stack changes nothing in it.
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

bool Renderer::SavePNG(const std::filesystem::path& path) const {
    const PixelImage image = ReadPixels();
    if (image.pixels.empty()) return false;
    return PictureFile::WritePng(image, path);
}

} // namespace engine
