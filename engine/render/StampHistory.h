#pragma once
// Which stamp (a frame count, a use counter) was current some seconds ago:
// whatever was last used at or before that stamp has been idle at least that
// long. The renderer notes its frames and the text faces' use counter in one
// each, so pictures and faces no screen has needed for a while can go.
// Not thread-safe: one owner (the main thread).
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>

namespace engine {

class StampHistory {
public:
    // The stamp current at now; stamps and times never go down.
    void Note(double now, std::uint64_t stamp);
    // The last stamp noted before now - seconds; nullopt when none is that old.
    std::optional<std::uint64_t> IdleSince(double now, double seconds) const;
    // Forgets what no question of at most seconds can ask for again.
    void Forget(double now, double seconds);

private:
    std::deque<std::pair<double, std::uint64_t>> notes_;
};

} // namespace engine
