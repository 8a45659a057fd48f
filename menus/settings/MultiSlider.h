#pragma once
// The course-mix editor of the settings card: one horizontal bar split into
// coloured parts, one per course of the player (three, or four with
// French), with a draggable handle between neighbours. Each part's label
// shows its whole-percent share and the course name; the shares are always
// 0..100 and add up to exactly 100. Letting go of a handle stores the mix in
// the player's course settings and in the database.
//
// Geometry, all in the bar's own units (x from its left edge, 0..fullSize):
// neighbouring handles stay at least `margin` apart and the outer handles
// half a margin from the ends, so a course at 0 % still shows a sliver (one
// margin in the middle, half a margin at an end). A share is the part's
// width beyond that sliver over the width all parts share beyond theirs:
// (width − sliver) / (fullSize − margin × active handles) × 100, truncated,
// the rounding gap given to the dragged handle's left part (else its right
// part, else the largest). Placing a mix uses the inverse of that rule, so a
// handle that is taken and let go without moving keeps the stored mix.
//
// Main thread only.
#include <string>
#include <vector>

#include "core/Player.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class CourseMixStore;
class DataManager;
class MultiSliderHandle;

namespace engine {
class GameObject;
class RectTransform;
class Text;
} // namespace engine

class MultiSlider : public engine::Component {
public:
    // ---- configured ----
    // Markers at the two ends of the bar (the bar is this object's rect).
    engine::Ref<engine::RectTransform> handleLeft, handleRight;
    // The three handles, left to right: Math|Language, Language|WO, WO|French.
    std::vector<engine::Ref<MultiSliderHandle>> multiSliderHandles;
    // The four coloured parts, left to right, each positioned by its left edge.
    std::vector<engine::Ref<engine::RectTransform>> fillColors;
    // One label per part; each sits inside its own parent object.
    std::vector<engine::Ref<engine::Text>> fillLabels;
    // Writes the mix to the database; without one it is written at once.
    engine::Ref<CourseMixStore> mixStore;

    // ---- state ----
    // The course names after each share, for the player's grade.
    std::vector<std::string> fillNames;
    // The working shares, one per visible part.
    std::vector<int> percentages;
    // Least distance between neighbouring handles, in the bar's units.
    float margin = 50;
    // A part narrower than this (bar units) shows its label beside the bar.
    float labelMinWidth = 130;
    // Screen pixels per bar unit, measured at Init and at every drag.
    float canvasScale = 1;
    // The width of the bar, in its own units.
    float fullSize = 0;
    bool isFrench = false;

    // Raised after a release stored the mix of the player.
    engine::Event<const PlayerPtr&> OnMixStored;

    // Reports wrongly configured lists and listens to the handles.
    void Awake() override;
    void OnDestroy() override;

    // Shows the player's stored mix: the parts of the player's courses, the
    // fourth only with French, the handles placed for the shares.
    void Init(const PlayerPtr& player);
    // The number of visible parts: 3, or 4 with French.
    int GetFillColorsCount() const;
    // Places the handles for the given shares. A list of the wrong length is
    // reported and the default mix shown; shares that are not a valid mix are
    // scaled to one (with a log line), so the picture and the numbers agree.
    void InsertPercentages(std::vector<int> shares);
    // Every handle to the right end.
    void ResetHandles();
    // Where handle `index` stands when the shares left of it add up to `cumulative`.
    float GetPosition(int index, int cumulative) const;
    // Moves handle `index` to x (bar units), kept between its neighbours.
    void SetHandle(float x, int index);
    // Listener of every handle's onDrag (a screen position).
    void OnDragHandle(float screenX, MultiSliderHandle& handle);
    // CalculatePercentages, CorrectPercentages(index), UpdatePercentages.
    void SetPercentages(int index = 0);
    // Every visible share from its part's width, truncated toward zero.
    void CalculatePercentages();
    // Brings the total back to 100 after a drag of handle `index`.
    void CorrectPercentages(int index);
    // Each label: the share, "% " and the course name.
    void UpdatePercentages();
    // Listener of every handle's onEndDrag: stores the mix.
    void OnDragHandleEnd();

    // The x of handle `index` and the width of part `index`, in bar units.
    float HandlePosition(int index) const;
    float PartWidth(int index) const;
    // The player whose mix is shown.
    const PlayerPtr& GetPlayer() const { return player_; }

    static constexpr float kNarrowPart = 23; // screen pixels

private:
    int ActiveHandles() const { return GetFillColorsCount() - 1; }
    float Usable() const;
    float Sliver(int part) const;
    void MeasureBar();
    void LayoutParts();
    void PlaceLabel(int part);
    void PlaceHandle(int index, float x);
    DataManager* Manager();

    PlayerPtr player_;
    engine::Ref<DataManager> dataManager_;
    std::vector<engine::Subscription> subscriptions_;
};
