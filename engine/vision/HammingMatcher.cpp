/*
 * Finds the three closest reference rows for each 256-bit query row by counting differing bits.
 * Both matrices are first copied into rows of four 64-bit words; the constructor keeps the
 * reference rows, and Nearest3 scans them in order for each query. The scan is compiled twice, and
 * a processor check at run time picks the copy.
 */
#include "engine/vision/HammingMatcher.h"

#include <cstring>

namespace engine::vision {
namespace {
using Row = std::array<std::uint64_t, 4>;

template <bool kPopcnt>
inline int Distance(const Row& a, const Row& b) {
    if constexpr (kPopcnt) {
        return __builtin_popcountll(a[0] ^ b[0]) + __builtin_popcountll(a[1] ^ b[1]) +
               __builtin_popcountll(a[2] ^ b[2]) + __builtin_popcountll(a[3] ^ b[3]);
    } else {
        int d = 0;
        for (int i = 0; i < 4; ++i) d += __builtin_popcountll(a[i] ^ b[i]);
        return d;
    }
}

template <bool kPopcnt>
inline void Scan(const Row& q, const std::vector<Row>& train, HammingMatcher::Best3& best) {
    for (int j = 0; j < static_cast<int>(train.size()); ++j) {
        const int d = Distance<kPopcnt>(q, train[static_cast<std::size_t>(j)]);
        // Equal distances rank behind the earlier row, so ties go to the lower index. With 10, 20
        // and 30 held, a 15 moves 20 to third place and takes second.
        if (d >= best[2].distance) continue;
        if (d < best[0].distance) {
            best[2] = best[1];
            best[1] = best[0];
            best[0] = {j, d};
        } else if (d < best[1].distance) {
            best[2] = best[1];
            best[1] = {j, d};
        } else {
            best[2] = {j, d};
        }
    }
}

// Must be called only after the processor check in Nearest3: the attribute permits instructions
// that an older processor would reject.
__attribute__((target("popcnt"))) void ScanAllPopcnt(const std::vector<Row>& queries, const std::vector<Row>& train,
                                                     std::vector<HammingMatcher::Best3>& out) {
    for (std::size_t i = 0; i < queries.size(); ++i) Scan<true>(queries[i], train, out[i]);
}

void ScanAllPlain(const std::vector<Row>& queries, const std::vector<Row>& train,
                  std::vector<HammingMatcher::Best3>& out) {
    for (std::size_t i = 0; i < queries.size(); ++i) Scan<false>(queries[i], train, out[i]);
}

std::vector<Row> Rows(const cv::Mat& m) {
    std::vector<Row> rows;
    // A matrix of another shape or type gives no rows: an empty answer for a query, indexes of -1
    // for a reference.
    if (m.empty() || m.type() != CV_8U || m.cols != 32) return rows;
    rows.resize(static_cast<std::size_t>(m.rows));
    for (int r = 0; r < m.rows; ++r) std::memcpy(rows[static_cast<std::size_t>(r)].data(), m.ptr(r), 32);
    return rows;
}
} // namespace

HammingMatcher::HammingMatcher(const cv::Mat& train) : train_(Rows(train)) {}

std::vector<HammingMatcher::Best3> HammingMatcher::Nearest3(const cv::Mat& query) const {
    const std::vector<Row> queries = Rows(query);
    std::vector<Best3> out(queries.size());
    static const bool popcnt = __builtin_cpu_supports("popcnt");
    if (popcnt) ScanAllPopcnt(queries, train_, out);
    else ScanAllPlain(queries, train_, out);
    return out;
}

} // namespace engine::vision
