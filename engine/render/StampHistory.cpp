#include "engine/render/StampHistory.h"

#include <algorithm>

namespace engine {

void StampHistory::Note(double now, std::uint64_t stamp) {
    if (!notes_.empty() && notes_.back().second == stamp) {
        notes_.back().first = now; // still current: only its time moves on
        return;
    }
    notes_.emplace_back(now, stamp);
}

std::optional<std::uint64_t> StampHistory::IdleSince(double now, double seconds) const {
    const double cutoff = now - seconds;
    const auto after = std::partition_point(notes_.begin(), notes_.end(), [cutoff](const auto& n) { return n.first < cutoff; });
    if (after == notes_.begin()) return std::nullopt;
    return std::prev(after)->second;
}

void StampHistory::Forget(double now, double seconds) {
    // Only the newest note before the cutoff still answers; the ones before it never will.
    const double cutoff = now - seconds;
    while (notes_.size() > 1 && notes_[1].first < cutoff) notes_.pop_front();
}

} // namespace engine
