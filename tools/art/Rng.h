#pragma once
// Seeded choice for the generators: the same seed gives the same pictures on every machine.
#include <cstdint>
#include <utility>
#include <vector>

namespace art {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    double Uniform(double lo, double hi) { return lo + (hi - lo) * static_cast<double>(Next() >> 11) / 9007199254740992.0; }
    bool Chance(double p) { return Uniform(0, 1) < p; }

    template <typename T> const T& Pick(const std::vector<T>& items) { return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))]; }

    template <typename T> void Shuffle(std::vector<T>& items)
    {
        for (std::size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[static_cast<std::size_t>(Below(static_cast<int>(i)))]);
    }

    // `count` items drawn so that each item appears as evenly as possible, in shuffled order.
    template <typename T> std::vector<T> Bag(const std::vector<T>& items, std::size_t count)
    {
        std::vector<T> out;
        while (out.size() < count) {
            std::vector<T> round = items;
            Shuffle(round);
            for (const T& item : round)
                if (out.size() < count) out.push_back(item);
        }
        return out;
    }

private:
    std::uint64_t state_;
};

} // namespace art
