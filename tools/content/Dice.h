#pragma once
// A small seeded random source whose sequence is the same on every platform
// and library version, so the generated bank is reproducible.
#include <cstdint>
#include <utility>
#include <vector>

namespace content {

class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    // Uniform integer in [low, high] (both included); low when the range is empty.
    int Range(int low, int high);
    bool Chance(int percent) { return Range(1, 100) <= percent; }

    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items.at(static_cast<std::size_t>(Range(0, static_cast<int>(items.size()) - 1)));
    }

    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(Range(0, static_cast<int>(i) - 1));
            std::swap(items[i - 1], items[j]);
        }
    }

private:
    std::uint64_t state_;
};

} // namespace content
