#pragma once
// Runs a camera source and the board tracker off the main thread and hands
// each frame's result over safely.
//
// Two threads: the reader takes frames from the source (at the file's pace for
// videos and pictures) into a one-frame slot, where a newer frame replaces an
// older one the tracker has not started (stale frames are dropped, so one frame
// is in flight); the tracker thread processes the slot and leaves its result in
// a mailbox. The main thread polls the mailbox once a frame (Poll), or onResult
// is called on the tracker thread (the game posts it to its main-thread
// dispatcher). A result carries the camera picture it was made from, as RGBA,
// so the picture drawn and the board's pose always belong together.
//
// Bad input never stops it: a source that cannot be opened makes Start false;
// a picture that cannot be read or a frame of the wrong size or format gives a
// NO_POSE result; a webcam that stops delivering gives one log line and NO_POSE,
// and is tried again every second until it comes back (one more line then).
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/vision/CameraSource.h"
#include "engine/vision/ImageTargetTracker.h"
#include "engine/vision/Tracking.h"

namespace engine::vision {

struct TrackingServiceOptions {
    // Every frame is tracked, and the next is read only once the main thread
    // has taken the last result: the same sequence gives the same results in
    // the same frames (scripted runs, tests).
    bool lockstep = false;
    bool loop = true;        // files and sequences start again at their end
    bool keepImages = true;  // results carry the camera picture
    double reopenSeconds = 1.0;
};

class TrackingService : public Tracking {
public:
    TrackingService(std::unique_ptr<CameraSource> source, std::shared_ptr<const BoardTarget> target,
                    TrackerOptions tracker = {}, TrackingServiceOptions options = {});
    ~TrackingService() override;
    TrackingService(const TrackingService&) = delete;
    TrackingService& operator=(const TrackingService&) = delete;

    // Opens the source on the calling thread (a missing camera is known at
    // once) and starts the threads. False, logged, when it cannot be opened.
    bool Start();
    void Stop();
    bool IsRunning() const override { return running_; }

    // The newest result not taken yet; results nobody took are dropped.
    std::optional<TrackingResult> Poll() override;
    // As Poll, but waits up to `timeout` for a result when there is none yet
    // (a game on a virtual clock that keeps to the camera's pace).
    std::optional<TrackingResult> Wait(std::chrono::milliseconds timeout) override;
    // Frames per second the source is meant to play at (files) or gives (webcams).
    double FramesPerSecond() const override { return source_ ? source_->FramesPerSecond() : 0.0; }
    // Set before Start; called on the tracker thread with every result.
    std::function<void(const TrackingResult&)> onResult;

    // A file or sequence without loop has been read to its end and its last
    // result published.
    bool Ended() const { return ended_; }
    struct Stats {
        std::uint64_t framesRead = 0, framesTracked = 0, framesDropped = 0, resultsDropped = 0;
    };
    Stats GetStats() const;
    const std::string& SourceName() const override { return sourceName_; }

private:
    struct Slot {
        bool full = false;
        bool failed = false; // no usable frame this time (the board counts as not in view)
        cv::Mat frame;
        std::uint64_t index = 0;
    };
    void ReadLoop();
    void TrackLoop();
    void Offer(cv::Mat frame, bool failed);
    bool WaitForTurn(); // lockstep: until the last result was taken; false when stopping
    void Publish(TrackingResult result);

    std::unique_ptr<CameraSource> source_;
    std::string sourceName_;
    ImageTargetTracker tracker_;
    TrackingServiceOptions options_;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    Slot slot_;
    std::optional<TrackingResult> mailbox_;
    bool inFlight_ = false; // lockstep: a frame read and its result not yet taken
    bool readerDone_ = false;
    Stats stats_;
    std::uint64_t nextIndex_ = 0, imageSerial_ = 0;

    std::atomic<bool> running_{false}, stopping_{false}, ended_{false};
    std::thread reader_, worker_;
};

} // namespace engine::vision
