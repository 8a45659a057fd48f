/*
 * Runs a camera source and the board tracker on two threads and hands results to whoever polls.
 * ReadLoop puts frames in a one-place slot, TrackLoop takes them through tracker_, and Publish
 * leaves the result in a one-place mailbox until Poll. A newer entry replaces one not yet taken,
 * so a slow side loses frames rather than falling behind; in lockstep the reader waits until the
 * previous result was polled instead. mutex_ guards slot, mailbox and counters, and changed_ wakes
 * the waiters. Start opens the source before the threads exist, and Stop joins them before closing
 * it.
 */
#include "engine/vision/TrackingService.h"

#include <chrono>
#include <opencv2/imgproc.hpp>

#include "engine/core/Log.h"

namespace engine::vision {
namespace {
using Clock = std::chrono::steady_clock;

std::shared_ptr<const CameraImage> ToImage(const cv::Mat& frame, std::uint64_t serial) {
    if (frame.empty() || frame.depth() != CV_8U) return nullptr;
    const int code = frame.channels() == 1 ? cv::COLOR_GRAY2RGBA
                     : frame.channels() == 4 ? cv::COLOR_BGRA2RGBA
                     : frame.channels() == 3 ? cv::COLOR_BGR2RGBA
                                             : -1;
    if (code < 0) return nullptr;
    auto image = std::make_shared<CameraImage>();
    image->width = frame.cols;
    image->height = frame.rows;
    image->serial = serial;
    image->rgba.resize(static_cast<std::size_t>(frame.cols) * frame.rows * 4);
    // Wraps the vector's memory; size and type already match, so cvtColor writes straight into it
    // instead of allocating.
    cv::Mat out(frame.rows, frame.cols, CV_8UC4, image->rgba.data());
    cv::cvtColor(frame, out, code);
    return image;
}
} // namespace

TrackingService::TrackingService(std::unique_ptr<CameraSource> source, std::shared_ptr<const BoardTarget> target,
                                 TrackerOptions tracker, TrackingServiceOptions options)
    : source_(std::move(source)), sourceName_(source_ ? source_->Describe() : "no source"),
      tracker_(std::move(target), tracker), options_(options) {}

// Joins both threads, also after a file has played out, because destroying a joinable std::thread
// ends the process.
TrackingService::~TrackingService() { Stop(); }

bool TrackingService::Start() {
    if (running_) return true;
    if (!source_ || !source_->Open()) return false;
    // Cleared before the threads start: a stopping_ left from an earlier run would end both loops
    // at once.
    stopping_ = false;
    ended_ = false;
    readerDone_ = false;
    running_ = true;
    Log::Info("TrackingService: tracking the board in " + sourceName_);
    reader_ = std::thread([this] { ReadLoop(); });
    worker_ = std::thread([this] { TrackLoop(); });
    return true;
}

void TrackingService::Stop() {
    if (!running_) return;
    {
        // Set under the lock so that a waiter cannot check its condition, miss the notification
        // and then sleep on.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (reader_.joinable()) reader_.join();
    if (worker_.joinable()) worker_.join();
    // ReadLoop uses source_ without the lock, so closing has to wait for the join.
    if (source_) source_->Close();
    running_ = false;
}

std::optional<TrackingResult> TrackingService::Poll() {
    std::optional<TrackingResult> out;
    {
        std::lock_guard lock(mutex_);
        out.swap(mailbox_);
        if (out) inFlight_ = false;
    }
    if (out) changed_.notify_all();
    return out;
}

std::optional<TrackingResult> TrackingService::Wait(std::chrono::milliseconds timeout) {
    {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, timeout, [&] { return mailbox_.has_value() || stopping_ || ended_ || !running_; });
    }
    return Poll();
}

TrackingService::Stats TrackingService::GetStats() const {
    std::lock_guard lock(mutex_);
    return stats_;
}

bool TrackingService::WaitForTurn() {
    std::unique_lock lock(mutex_);
    // An empty slot is not enough: TrackLoop empties it before tracking, so inFlight_ keeps the
    // turn taken until Poll.
    changed_.wait(lock, [&] { return stopping_ || (!inFlight_ && !slot_.full); });
    if (stopping_) return false;
    inFlight_ = true;
    return true;
}

void TrackingService::Offer(cv::Mat frame, bool failed) {
    {
        std::lock_guard lock(mutex_);
        // If frames 1 and 2 arrive while 0 is being tracked, 2 replaces 1, framesDropped grows by
        // one and the next result carries index 2.
        if (slot_.full) ++stats_.framesDropped;
        slot_.full = true;
        slot_.failed = failed;
        slot_.frame = std::move(frame);
        slot_.index = nextIndex_++;
        if (!failed) ++stats_.framesRead;
    }
    changed_.notify_all();
}

void TrackingService::ReadLoop() {
    const bool paced = !source_->IsLive() && !options_.lockstep;
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / std::max(1.0, source_->FramesPerSecond())));
    auto due = Clock::now();
    bool cameraLost = false;
    while (!stopping_) {
        if (options_.lockstep && !WaitForTurn()) break;
        if (paced) {
            std::unique_lock lock(mutex_);
            if (changed_.wait_until(lock, due, [&] { return stopping_.load(); })) break;
            // Limits catching up after a stall. With a 100 ms period, due at 0 and woken at 500,
            // due becomes 400 rather than 100, so about two frames follow at once and not five.
            due = std::max(due + period, Clock::now() - period);
        }
        if (cameraLost) {
            // Quietly, once a second, until the camera is back.
            std::unique_lock lock(mutex_);
            if (changed_.wait_for(lock, std::chrono::duration<double>(options_.reopenSeconds),
                                  [&] { return stopping_.load(); }))
                break;
            // Closing and opening a camera can take long; holding mutex_ meanwhile would block
            // Poll.
            lock.unlock();
            source_->Close();
            if (!source_->Open(true)) {
                // The turn is already taken, so a failed reopening is offered as well; otherwise a
                // lockstep caller would get no result.
                if (options_.lockstep) Offer({}, true);
                continue;
            }
            cameraLost = false;
            Log::Info("TrackingService: " + sourceName_ + " delivers frames again");
        }
        cv::Mat frame;
        const FrameRead read = source_->Read(frame);
        if (read == FrameRead::Frame) {
            Offer(std::move(frame), false);
        } else if (read == FrameRead::Failed) {
            if (source_->IsLive()) {
                Log::Error("TrackingService: " + sourceName_ +
                           " stopped delivering frames; the board counts as not in view until it is back");
                cameraLost = true;
            }
            Offer({}, true);
        } else if (options_.loop && source_->Rewind()) {
            if (options_.lockstep) {
                std::lock_guard lock(mutex_);
                inFlight_ = false; // nothing was offered for this turn
            }
        } else {
            break;
        }
    }
    {
        std::lock_guard lock(mutex_);
        readerDone_ = true;
        if (options_.lockstep && !slot_.full) inFlight_ = false;
    }
    changed_.notify_all();
}

void TrackingService::TrackLoop() {
    while (true) {
        Slot work;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return stopping_ || slot_.full || readerDone_; });
            if (stopping_) break;
            if (!slot_.full) break; // the reader has finished and nothing is left
            work = std::move(slot_);
            slot_ = Slot{};
        }
        TrackingResult result;
        if (work.failed) {
            // Forgets the board, so the next good frame is searched afresh; result keeps its
            // default NO_POSE.
            tracker_.Reset();
            result.frameIndex = work.index;
        } else {
            result = tracker_.Process(work.frame, work.index);
            if (options_.keepImages) result.image = ToImage(work.frame, ++imageSerial_);
        }
        Publish(std::move(result));
    }
    if (!stopping_) {
        // Wait until the last result was taken, so Ended means all was seen.
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return stopping_ || !mailbox_; });
        ended_ = true;
    }
}

void TrackingService::Publish(TrackingResult result) {
    // Runs on the tracking thread, without the lock and before the result can be polled; time
    // spent here delays the next frame.
    if (onResult) onResult(result);
    {
        std::lock_guard lock(mutex_);
        ++stats_.framesTracked;
        if (mailbox_) ++stats_.resultsDropped;
        mailbox_ = std::move(result);
    }
    changed_.notify_all();
}

} // namespace engine::vision
