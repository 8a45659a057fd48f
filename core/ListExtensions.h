#pragma once
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

// In-place Fisher–Yates shuffle from the back with one generator shared by
// every thread (the question store shuffles on workers), used under one lock.
class ListExtensions {
public:
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        std::size_t n = list.size();
        while (n > 1) {
            const std::size_t k = static_cast<std::size_t>(NextIndex(static_cast<int>(n)));
            --n;
            using std::swap;
            swap(list[k], list[n]);
        }
    }

    // The same shuffle with a generator of the caller's (a reproducible order
    // that no other thread's draws can disturb).
    template <class T, class Generator>
    static void Shuffle(std::vector<T>& list, Generator& generator) {
        std::size_t n = list.size();
        while (n > 1) {
            const std::size_t k = std::uniform_int_distribution<std::size_t>(0, n - 1)(generator);
            --n;
            using std::swap;
            swap(list[k], list[n]);
        }
    }

    // Next integer of the shared generator in [0, n).
    static int NextIndex(int n);
    // Restarts the shared generator from a fixed seed (reproducible runs).
    static void Seed(std::uint32_t seed);
    // How many numbers the shared generator has given so far.
    static std::uint64_t DrawCount();
};
