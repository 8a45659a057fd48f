/*
 * Turns weights into whole-percent shares that add up to 100, and checks or prints such lists.
 * FromPlatform picks the weights and leaves the rounding to FromWeights, which reports failure as
 * nullopt so that the caller can choose its own fallback. Nothing here keeps state.
 */
#include "menus/settings/CourseMix.h"

#include <algorithm>
#include <cmath>
#include <numeric>

std::vector<int> CourseMix::Default(std::size_t parts) {
    if (parts == 0) return {};
    std::vector<int> shares(parts, 100 / static_cast<int>(parts));
    // The rest goes to the first course: 34/33/33, as a reset makes it.
    shares[0] += 100 - std::accumulate(shares.begin(), shares.end(), 0);
    return shares;
}

bool CourseMix::IsValid(const std::vector<int>& shares) {
    if (shares.empty()) return false;
    // The range is checked as well as the total, since -10/60/50 also adds up to 100.
    if (std::any_of(shares.begin(), shares.end(), [](int s) { return s < 0 || s > 100; })) return false;
    return std::accumulate(shares.begin(), shares.end(), 0) == 100;
}

std::optional<std::vector<int>> CourseMix::FromWeights(const std::vector<double>& weights) {
    std::vector<double> w(weights.size());
    std::transform(weights.begin(), weights.end(), w.begin(),
                   [](double v) { return std::isfinite(v) && v > 0 ? v : 0.0; });
    const double total = std::accumulate(w.begin(), w.end(), 0.0);
    // Also ends the call for an empty list, whose total is 0, so the modulo below has a non-zero
    // divisor.
    if (!(total > 0)) return std::nullopt;
    std::vector<int> shares(w.size());
    std::vector<double> remainders(w.size());
    int given = 0;
    for (std::size_t i = 0; i < w.size(); ++i) {
        const double exact = w[i] / total * 100.0;
        shares[i] = static_cast<int>(std::floor(exact));
        remainders[i] = exact - shares[i];
        given += shares[i];
    }
    std::vector<std::size_t> order(w.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
    // Weights 50, 30 and 40 give 41.67, 25 and 33.33; the floors add up to 99 and the point left
    // over goes to the first share: 42/25/33.
    for (std::size_t k = 0; given < 100; ++k, ++given) ++shares[order[k % order.size()]];
    return shares;
}

std::optional<std::vector<int>> CourseMix::FromPlatform(const StudentSetting& setting, bool hasFrench) {
    std::vector<double> weights{setting.wi, setting.ta, setting.wo};
    // Left out before the scaling, so the other three fill 100 by themselves.
    if (hasFrench) weights.push_back(setting.fr);
    return FromWeights(weights);
}

std::string CourseMix::ToString(const std::vector<int>& shares) {
    std::string text;
    for (std::size_t i = 0; i < shares.size(); ++i) text += (i ? "/" : "") + std::to_string(shares[i]);
    return text;
}
