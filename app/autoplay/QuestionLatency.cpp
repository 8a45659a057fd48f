/*
 * Turns each landing into a sample once its text is on screen, and the samples into figures.
 * Landed opens a single pending landing, AfterFrame closes it at the first drawn frame that passes
 * Visible, and frames with nothing pending are ignored. Samples pile up until Clear, and Summary
 * reads them without changing them.
 */
#include "app/autoplay/QuestionLatency.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace {
// Needs at least one value, which Summary ensures. For an even count the median is the upper
// middle one: 1, 2, 3, 10 gives 3.
template <class T>
nlohmann::ordered_json Spread(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const auto round = [](double v) { return std::round(v * 10.0) / 10.0; };
    return {{"min", round(static_cast<double>(values.front()))},
            {"median", round(static_cast<double>(values[values.size() / 2]))},
            {"max", round(static_cast<double>(values.back()))}};
}
} // namespace

// A landing still pending is replaced and leaves no sample.
void QuestionLatency::Landed(std::string kind, int turn) {
    pending_ = Landing{std::move(kind), turn, engine::Time::frameCount(), std::chrono::steady_clock::now()};
}

bool QuestionLatency::Visible(const engine::Text* text) {
    if (!text || text->text().empty() || !text->gameObject().activeInHierarchy()) return false;
    // A panel fading in counts from its first faint frame.
    return engine::CanvasGroup::For(text->gameObject()).alpha > 0.0f;
}

void QuestionLatency::AfterFrame(bool drawn, const engine::Text* shownText) {
    if (!pending_ || !drawn || !Visible(shownText)) return;
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - pending_->wall).count();
    samples_.push_back({pending_->kind, pending_->turn, engine::Time::frameCount() - pending_->frame, ms});
    // Without this, every later frame showing the same text would add another sample.
    pending_.reset();
}

nlohmann::ordered_json QuestionLatency::Summary() const {
    nlohmann::ordered_json out;
    out["count"] = samples_.size();
    if (samples_.empty()) return out;
    std::vector<std::uint64_t> frames;
    std::vector<double> ms;
    for (const Sample& s : samples_) {
        frames.push_back(s.frames);
        ms.push_back(s.ms);
    }
    out["frames"] = Spread(frames);
    out["ms"] = Spread(ms);
    // Frames decide and milliseconds break ties: 5 frames at 90 ms is worse than 5 at 80.
    const auto worst = std::max_element(samples_.begin(), samples_.end(), [](const Sample& a, const Sample& b) {
        return a.frames != b.frames ? a.frames < b.frames : a.ms < b.ms;
    });
    out["worst"] = {{"frames", worst->frames}, {"ms", std::round(worst->ms * 10.0) / 10.0}, {"kind", worst->kind},
                    {"turn", worst->turn}};
    nlohmann::ordered_json kinds = nlohmann::ordered_json::object();
    for (const Sample& s : samples_) {
        if (!kinds.contains(s.kind)) kinds[s.kind] = {{"count", 0}, {"maxFrames", 0}, {"maxMs", 0.0}};
        auto& k = kinds[s.kind];
        k["count"] = k["count"].get<int>() + 1;
        // The two maxima are kept apart, so they may come from different samples.
        k["maxFrames"] = std::max(k["maxFrames"].get<std::uint64_t>(), s.frames);
        k["maxMs"] = std::max(k["maxMs"].get<double>(), std::round(s.ms * 10.0) / 10.0);
    }
    out["kinds"] = kinds;
    return out;
}

void QuestionLatency::Clear() {
    pending_.reset();
    samples_.clear();
}
