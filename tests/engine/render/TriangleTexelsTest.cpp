// Textured triangles drawn by the software renderer: SDL's rasteriser may
// step one texel past a picture's edge, which crashed the board game when a
// ground picture's pixels began right after memory that was not mapped.
#include <SDL.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "engine/backend/sdl/SdlRenderer.h"

using namespace engine;

namespace {
// SDL's large blocks start right after a page nothing may read, so a read
// before a picture's first row faults at once instead of now and then.
// Everything else goes to the allocator SDL had.
SDL_malloc_func plainMalloc;
SDL_calloc_func plainCalloc;
SDL_realloc_func plainRealloc;
SDL_free_func plainFree;
constexpr std::size_t kGuardFrom = 64 * 1024, kPage = 4096;
struct Guarded {
    char* base;
    std::size_t mapped, size;
};
std::vector<Guarded>* guarded;

Guarded* Find(void* p) {
    for (auto& g : *guarded)
        if (g.base + kPage == p) return &g;
    return nullptr;
}
void* GuardedMalloc(std::size_t n) {
    if (n < kGuardFrom) return plainMalloc(n);
    const std::size_t mapped = (n + kPage - 1) / kPage * kPage + kPage;
    void* base = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) return nullptr;
    mprotect(base, kPage, PROT_NONE);
    guarded->push_back({static_cast<char*>(base), mapped, n});
    return static_cast<char*>(base) + kPage;
}
void GuardedFree(void* p) {
    if (Guarded* g = p ? Find(p) : nullptr) {
        munmap(g->base, g->mapped);
        *g = guarded->back();
        guarded->pop_back();
        return;
    }
    plainFree(p);
}
void* GuardedCalloc(std::size_t count, std::size_t size) {
    if (count * size < kGuardFrom) return plainCalloc(count, size);
    return GuardedMalloc(count * size); // fresh mappings are zero
}
void* GuardedRealloc(void* p, std::size_t n) {
    Guarded* g = p ? Find(p) : nullptr;
    if (!g && n < kGuardFrom) return plainRealloc(p, n);
    void* q = GuardedMalloc(n);
    if (q && p) {
        const std::size_t old = g ? g->size : malloc_usable_size(p); // SDL's own allocator is the C library's
        std::memcpy(q, p, std::min(old, n));
        GuardedFree(p);
    }
    return q;
}

void InstallGuardedAllocator() {
    guarded = new std::vector<Guarded>();
    SDL_GetMemoryFunctions(&plainMalloc, &plainCalloc, &plainRealloc, &plainFree);
    SDL_SetMemoryFunctions(GuardedMalloc, GuardedCalloc, GuardedRealloc, GuardedFree);
}

// The board's ground pictures: a 400×280 picture on quads seen at a slant,
// turned, at every size and sub-pixel place, translucent or not.
void DrawSlantedQuads(int count) {
    auto renderer = SdlRenderer::CreateOffscreen(1280, 800);
    ASSERT_NE(renderer, nullptr);
    auto pond = Sprite::Solid("pond", 400, 280, 40, 120, 200);
    std::mt19937 random(1);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    renderer->BeginFrame(Color{20, 30, 60, 255});
    for (int k = 0; k < count; ++k) {
        const float cx = unit(random) * 1600 - 160, cy = unit(random) * 1000 - 100;
        const float scale = unit(random) * 5 + 0.02f, angle = unit(random) * 6.283f, slant = unit(random);
        const Color tint{255, 255, 255, static_cast<std::uint8_t>(unit(random) < 0.5f ? 255 : 180)};
        const float narrow = 1 - slant * 0.5f;
        const float px[4] = {-200, 200, 200 + 150 * slant, -200 - 150 * slant};
        const float py[4] = {-140 * narrow, -140 * narrow, 140, 140};
        const float uv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        std::vector<Vertex> quad;
        for (int i = 0; i < 4; ++i) {
            const float x = px[i] * scale, y = py[i] * scale;
            quad.push_back(Vertex{cx + x * std::cos(angle) - y * std::sin(angle),
                                  cy + x * std::sin(angle) + y * std::cos(angle), tint, uv[i][0], uv[i][1]});
        }
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        renderer->DrawGeometry(pond.get(), quad, indices);
        if (k % 20 == 19) {
            renderer->EndFrame();
            renderer->BeginFrame(Color{20, 30, 60, 255});
        }
    }
    renderer->EndFrame();
}
} // namespace

TEST(TriangleTexels, SlantedGroundPicturesNeverReadBeforeTheirFirstRow) {
    GTEST_FLAG_SET(death_test_style, "fast");
    // In a child process: the allocator is swapped there only, and a stray
    // read ends the child, not the suite.
    EXPECT_EXIT(
        {
            InstallGuardedAllocator();
            DrawSlantedQuads(400);
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
}

TEST(TriangleTexels, TexelsStayAWholeTexelInsideThePicture) {
    for (int size : {4, 5, 30, 280, 400, 2048}) {
        for (float uv : {0.0f, 1e-7f, -0.25f, 0.5f, 1.0f - 1e-7f, 1.0f, 1.25f}) {
            const int texel = static_cast<int>(SdlRenderer::SoftwareTexCoord(uv, size) * static_cast<float>(size));
            EXPECT_GE(texel, 1) << size << " " << uv;
            EXPECT_LE(texel, size - 2) << size << " " << uv;
        }
        // The middle stays the middle.
        EXPECT_NEAR(SdlRenderer::SoftwareTexCoord(0.5f, size), 0.5f, 1e-6f) << size;
    }
    EXPECT_EQ(SdlRenderer::SoftwareTexCoord(1.0f, 2), 1.0f); // too small to move inside
}
