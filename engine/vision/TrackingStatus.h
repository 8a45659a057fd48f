#pragma once
// The tracking statuses of the printed board, numbered as the game's tracking
// handler reads them: no pose 0, limited 1, detected 2, tracked 3, extended 4.
// Detected, tracked and extended tracked count as "the board is in view".
#include <string_view>

namespace engine::vision {

enum class TrackingStatus : int {
    NO_POSE = 0,          // the board is not seen
    LIMITED = 1,          // the board was in view; this frame only a weak, uncertain pose
    DETECTED = 2,         // found by feature matching in this frame after not being in view
    TRACKED = 3,          // followed from the previous frame
    EXTENDED_TRACKED = 4, // followed, while most of the board lies outside the picture
};

constexpr bool IsBoardInView(TrackingStatus status) {
    return status == TrackingStatus::DETECTED || status == TrackingStatus::TRACKED ||
           status == TrackingStatus::EXTENDED_TRACKED;
}

constexpr std::string_view TrackingStatusName(TrackingStatus status) {
    switch (status) {
    case TrackingStatus::NO_POSE: return "NO_POSE";
    case TrackingStatus::LIMITED: return "LIMITED";
    case TrackingStatus::DETECTED: return "DETECTED";
    case TrackingStatus::TRACKED: return "TRACKED";
    case TrackingStatus::EXTENDED_TRACKED: return "EXTENDED_TRACKED";
    }
    return "?";
}

} // namespace engine::vision
