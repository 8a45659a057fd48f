/*
 * Converts between handle positions and whole-percent shares, in both directions. Init and
 * InsertPercentages go from shares to positions; a drag goes from the pointer through SetHandle to
 * positions, and SetPercentages reads the shares back from the part widths. The handles' anchored
 * x is the single record of the geometry: widths, parts and labels are derived from it, so
 * LayoutParts has to follow a move. The list percentages is the working copy, which reaches the
 * player and the database when a handle is released.
 */
#include "menus/settings/MultiSlider.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/CourseNames.h"
#include "core/QuestionCourse.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/settings/CourseMix.h"
#include "menus/settings/CourseMixStore.h"
#include "menus/settings/MultiSliderHandle.h"
#include "state/DataManager.h"
#include "widgets/WidgetArt.h"

namespace {
// Placed shares come back from float widths as 33.99998: a thousandth of a
// percent keeps them whole without moving any real width to the next share.
constexpr float kShareSlack = 1e-3f;
} // namespace

DataManager* MultiSlider::Manager() {
    if (!dataManager_) dataManager_ = FindObjectOfType<DataManager>(true);
    return dataManager_.get();
}

// Wrong list lengths are logged and not corrected, so the methods below check indices and null
// entries themselves. Three handles separate four parts, hence the one extra colour.
void MultiSlider::Awake() {
    if (fillColors.size() != multiSliderHandles.size() + 1)
        engine::Log::Error("The length of the FillColorslist should be 1 + the length of the MultiSliderHandleslist");
    if (fillLabels.size() != fillColors.size())
        engine::Log::Error("The length of the FillLabelslist should be equal to the length of the FillColorslist");
    for (const auto& handle : multiSliderHandles) {
        if (!handle) continue;
        subscriptions_.push_back(
            handle->onDrag.Subscribe([this](float x, MultiSliderHandle& h) { OnDragHandle(x, h); }));
        subscriptions_.push_back(handle->onEndDrag.Subscribe([this] { OnDragHandleEnd(); }));
    }
}

// The listeners capture this, so they are dropped together with the component.
void MultiSlider::OnDestroy() { subscriptions_.clear(); }

int MultiSlider::GetFillColorsCount() const {
    const int parts = static_cast<int>(fillColors.size());
    // Four configured parts give 4 with French and 3 without; the max keeps an empty list from
    // giving -1.
    return std::max(0, isFrench ? parts : parts - 1);
}

// The width left for shares once the slivers are taken off: a bar of 1000 with margin 50 and two
// active handles gives 900. CalculatePercentages divides by it, so it is held at 1 or more.
float MultiSlider::Usable() const { return std::max(1.0f, fullSize - margin * static_cast<float>(ActiveHandles())); }

// The slivers of all parts add up to margin times the active handles, which is what Usable takes
// off: 25 + 50 + 25 = 100 for three parts.
float MultiSlider::Sliver(int part) const {
    const int n = GetFillColorsCount();
    return part == 0 || part == n - 1 ? margin / 2 : margin;
}

void MultiSlider::MeasureBar() {
    const auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    fullSize = rect->Size().x;
    const float screenWidth = rect->ScreenRect().w;
    // Falls back to 1 when either width is 0, as OnDragHandle divides by this scale.
    canvasScale = fullSize > 0 && screenWidth > 0 ? screenWidth / fullSize : 1.0f;
}

// The order matters: the bar is measured and isFrench set before anything asks for the part count
// or a position. Without a player the default mix is shown with empty names, and a release stores
// nothing.
void MultiSlider::Init(const PlayerPtr& player) {
    player_ = player;
    MeasureBar();
    isFrench = player && player->HasFrench();
    const int n = GetFillColorsCount();
    percentages = CourseMix::Default(static_cast<std::size_t>(n));
    fillNames.clear();
    for (int k = 0; k < static_cast<int>(fillColors.size()); ++k)
        fillNames.push_back(player ? CourseName(static_cast<QuestionCourse>(k), player->playerGrade) : "");
    // The French handle, part and label only for players who have French.
    if (!multiSliderHandles.empty() && multiSliderHandles.back())
        multiSliderHandles.back()->gameObject().SetActive(isFrench);
    if (!fillColors.empty() && fillColors.back()) fillColors.back()->gameObject().SetActive(isFrench);
    if (!fillLabels.empty() && fillLabels.back()) {
        // The label's parent is switched where there is one, so whatever surrounds the text goes
        // with it.
        engine::GameObject* holder = fillLabels.back()->gameObject().parent();
        (holder ? *holder : fillLabels.back()->gameObject()).SetActive(isFrench);
    }
    InsertPercentages(player ? player->GetPercentagesOfSettings() : percentages);
}

void MultiSlider::InsertPercentages(std::vector<int> shares) {
    // Clears the way first: SetHandle stops a handle one margin before its right neighbour, so
    // handles still standing at an older mix could block the new positions.
    ResetHandles();
    const int n = GetFillColorsCount();
    if (static_cast<int>(shares.size()) != n) {
        engine::Log::Error("The length of the Percentageslist should be equal to the length of the FillColorslist");
        shares = CourseMix::Default(static_cast<std::size_t>(n));
    } else if (!CourseMix::IsValid(shares)) {
        // Keeps the proportions: 20/20/10 is shown as 40/40/20. If no positive share is left, the
        // default mix stands in.
        const auto scaled = CourseMix::FromWeights(std::vector<double>(shares.begin(), shares.end()));
        const auto shown = scaled ? *scaled : CourseMix::Default(static_cast<std::size_t>(n));
        engine::Log::Info("MultiSlider - InsertPercentages : the mix " + CourseMix::ToString(shares) +
                          " does not add up to 100; shown as " + CourseMix::ToString(shown));
        shares = shown;
    }
    // Taken from the list and not read back from the widths, so placing a mix cannot change it by
    // rounding.
    percentages = shares;
    int cumulative = 0;
    for (int i = 0; i + 1 < n; ++i) {
        cumulative += shares[static_cast<std::size_t>(i)];
        // On a bar of 1000 with margin 50, the mix 34/33/33 puts the handles at 25 + 306 = 331 and
        // 75 + 603 = 678.
        SetHandle(GetPosition(i, cumulative), i);
    }
    LayoutParts();
    UpdatePercentages();
}

void MultiSlider::ResetHandles() {
    // Runs from right to left because each handle is limited by the one to its right. With two
    // active handles on a bar of 1000 and margin 50, they end at 975 and 925.
    for (int i = static_cast<int>(multiSliderHandles.size()) - 1; i >= 0; --i) {
        // Needs PlaceHandle, since SetHandle ignores handles that are not active.
        if (i >= ActiveHandles())
            PlaceHandle(i, fullSize); // the hidden French handle waits at the end
        else
            SetHandle(fullSize, i);
    }
    LayoutParts();
}

float MultiSlider::GetPosition(int index, int cumulative) const {
    return margin / 2 + static_cast<float>(index) * margin + Usable() * static_cast<float>(cumulative) / 100.0f;
}

// A missing handle or rect counts as position 0, so the width calculations go on without a null
// check of their own.
float MultiSlider::HandlePosition(int index) const {
    if (index < 0 || index >= static_cast<int>(multiSliderHandles.size()) || !multiSliderHandles[index]) return 0;
    const auto* rect = multiSliderHandles[static_cast<std::size_t>(index)]->GetComponent<engine::RectTransform>();
    return rect ? rect->anchoredPosition().x : 0;
}

float MultiSlider::PartWidth(int index) const {
    const int n = GetFillColorsCount();
    if (index < 0 || index >= n) return 0;
    // The outer parts have a handle on one side only; the end of the bar serves as their other
    // edge.
    const float left = index == 0 ? 0 : HandlePosition(index - 1);
    const float right = index == n - 1 ? fullSize : HandlePosition(index);
    return right - left;
}

// Applies no limits and does not check the index; the callers make sure that it is in the list.
void MultiSlider::PlaceHandle(int index, float x) {
    auto& handle = multiSliderHandles[static_cast<std::size_t>(index)];
    if (!handle) return;
    if (auto* rect = handle->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}

void MultiSlider::SetHandle(float x, int index) {
    const int last = ActiveHandles() - 1;
    // A NaN would pass through min and max unpredictably and then spread to the neighbours'
    // limits, so it is refused here.
    if (index < 0 || index > last || !std::isfinite(x)) return;
    // With the next handle at 678 and margin 50, handle 0 can move between 25 and 628; a drag to
    // 700 stops at 628. The shares are not touched here: a caller that needs them updated calls
    // SetPercentages afterwards.
    const float lower = index == 0 ? margin / 2 : HandlePosition(index - 1) + margin;
    const float upper = index == last ? fullSize - margin / 2 : HandlePosition(index + 1) - margin;
    // Neighbours are always at least two margins apart, so lower <= upper;
    // the max keeps a degenerate bar (narrower than its margins) in order too.
    PlaceHandle(index, std::max(lower, std::min(x, upper)));
    LayoutParts();
}

void MultiSlider::LayoutParts() {
    const int n = GetFillColorsCount();
    for (int k = 0; k < n && k < static_cast<int>(fillColors.size()); ++k) {
        auto& part = fillColors[static_cast<std::size_t>(k)];
        if (!part) continue;
        const float left = k == 0 ? 0 : HandlePosition(k - 1);
        part->SetAnchoredPosition({left, part->anchoredPosition().y});
        // A bar narrower than its margins can give a negative width, which is drawn as 0.
        part->SetSizeDelta({std::max(0.0f, PartWidth(k)), part->sizeDelta().y});
        // Comes after the resizing, as the label's place depends on the same handle positions.
        PlaceLabel(k);
    }
}

void MultiSlider::PlaceLabel(int k) {
    if (k >= static_cast<int>(fillLabels.size()) || !fillLabels[static_cast<std::size_t>(k)]) return;
    engine::Text& label = *fillLabels[static_cast<std::size_t>(k)];
    engine::GameObject* holder = label.gameObject().parent();
    auto* rect = holder ? holder->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    // Relies on LayoutParts having skipped parts that are null.
    const auto* fill = fillColors[static_cast<std::size_t>(k)]->GetComponent<engine::Image>();
    const engine::Color color = fill ? fill->color() : engine::Color::Black();
    // A part can cross this limit back and forth during one drag, so both branches set the
    // placement, the colour and the shadow anew.
    if (PartWidth(k) >= labelMinWidth) {
        rect->Stretch(24, 6, 24, 10); // clear of the knobs
        label.SetColor(engine::Color::White());
        label.SetShadow({0, 2}, WidgetArt::Darker(color, 0.55f).WithAlpha(0.7f));
        return;
    }
    // Too narrow for its words, which go beside the bar: below it for even
    // parts, above it for odd ones, so two narrow neighbours do not meet.
    const bool below = k % 2 == 0;
    rect->SetAnchors({0.5f, below ? 1.0f : 0.0f}, {0.5f, below ? 1.0f : 0.0f});
    rect->SetPivot({0.5f, below ? 0.0f : 1.0f});
    rect->SetAnchoredPosition({0, below ? 10.0f : -10.0f});
    rect->SetSizeDelta({labelMinWidth + 40, 44});
    label.SetColor(WidgetArt::Darker(color, 0.85f));
    label.SetShadow({0, 0}, engine::Color::Clear());
}

void MultiSlider::OnDragHandle(float screenX, MultiSliderHandle& handle) {
    int index = -1;
    for (std::size_t i = 0; i < multiSliderHandles.size(); ++i)
        if (multiSliderHandles[i].get() == &handle) index = static_cast<int>(i);
    // Leaves out handles that are not in the list as well as the hidden French one.
    if (index < 0 || index >= ActiveHandles()) return;
    // Measured on each drag, so a change of the bar's size on screen since Init does not shift the
    // handle from the pointer.
    MeasureBar();
    const auto* rect = GetComponent<engine::RectTransform>();
    const float barLeft = rect ? rect->ScreenRect().x : 0;
    // With the bar's left edge at pixel 200 and a scale of 2, a pointer at 862 gives x = 331.
    SetHandle((screenX - barLeft) / canvasScale, index);
    SetPercentages(index);
}

// The three steps depend on this order: the correction works on fresh shares, and the labels show
// the corrected ones.
void MultiSlider::SetPercentages(int index) {
    CalculatePercentages();
    CorrectPercentages(index);
    UpdatePercentages();
}

void MultiSlider::CalculatePercentages() {
    const int n = GetFillColorsCount();
    percentages.assign(static_cast<std::size_t>(n), 0);
    for (int k = 0; k < n; ++k) {
        const float share = (PartWidth(k) - Sliver(k)) / Usable() * 100.0f;
        // Handles at 335 and 678 on a bar of 1000 give 34.4, 32.6 and 33, cut to 34/32/33. The
        // missing point is left to CorrectPercentages, which makes it 35/32/33 when handle 0 was
        // dragged.
        percentages[static_cast<std::size_t>(k)] = static_cast<int>(std::clamp(share + kShareSlack, 0.0f, 100.0f));
    }
}

void MultiSlider::CorrectPercentages(int a) {
    auto& p = percentages;
    const int n = static_cast<int>(p.size());
    if (n == 0) return;
    // Where the Language or the WO part is too narrow to show a label, a
    // share of 1 or 2 is not shown as a number at all.
    const bool wide = PartWidth(1) * canvasScale > kNarrowPart && PartWidth(2) * canvasScale > kNarrowPart;
    if (!wide)
        for (auto& share : p)
            if (share <= 2) share = 0;
    // A share of 0 does not qualify, so rounding cannot lift a course that is shown as 0 while
    // another can take the gap.
    const auto fits = [&](int k, int g) {
        return k >= 0 && k < n && p[static_cast<std::size_t>(k)] != 0 && p[static_cast<std::size_t>(k)] + g >= 0 &&
               p[static_cast<std::size_t>(k)] + g <= 100;
    };
    const int g = 100 - std::accumulate(p.begin(), p.end(), 0);
    if (g == 0) return;
    if (fits(a, g)) {
        p[static_cast<std::size_t>(a)] += g;
    } else if (fits(a + 1, g)) {
        p[static_cast<std::size_t>(a + 1)] += g;
    } else {
        // Reached when neither neighbour of the handle qualifies: in a narrow bar 2/1/97 becomes
        // 0/0/97, and the gap of 3 goes to the 97.
        const auto largest = std::max_element(p.begin(), p.end()); // the first of equal ones
        *largest = std::clamp(*largest + g, 0, 100);
    }
    // The shares come from widths that add up to the whole bar, so the steps
    // above always close the gap; if they ever did not, the labels must still add up.
    if (!CourseMix::IsValid(p)) {
        const auto scaled = CourseMix::FromWeights(std::vector<double>(p.begin(), p.end()));
        p = scaled ? *scaled : CourseMix::Default(static_cast<std::size_t>(n));
    }
}

void MultiSlider::UpdatePercentages() {
    // Stops at the shorter list, so the label of a hidden French part keeps its old text.
    for (std::size_t k = 0; k < percentages.size() && k < fillLabels.size(); ++k) {
        if (!fillLabels[k]) continue;
        const std::string name = k < fillNames.size() ? fillNames[k] : "";
        fillLabels[k]->SetText(std::to_string(percentages[k]) + "% " + name);
    }
}

void MultiSlider::OnDragHandleEnd() {
    if (!player_) return;
    // Comes before the store, because both ways of writing get the player and not the list of
    // shares.
    player_->SetPercentages(percentages);
    if (mixStore)
        mixStore->Store(player_);
    else if (DataManager* data = Manager())
        data->UpdateSettings(*player_);
    // Tells listeners that the player object holds the new mix; its rows may still be waiting in
    // mixStore.
    OnMixStored(player_);
}
