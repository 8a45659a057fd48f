/*
 * Queues players and sends their settings to DataManager, counting the rows sent but not yet
 * reported. Store sends at once when that count is 0; otherwise one task waits for the reports or
 * the time limit and then empties the queue. Every send goes through WriteWaiting, which starts a
 * new count and a new time limit.
 */
#include "menus/settings/CourseMixStore.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "state/DataManager.h"
#include "store/DBManager.h"

DataManager* CourseMixStore::Manager() {
    if (!dataManager_) dataManager_ = FindObjectOfType<DataManager>(true);
    return dataManager_.get();
}

void CourseMixStore::Awake() {
    if (DataManager* data = Manager(); data && data->dbManager)
        rowWritten_ = data->dbManager->OnPlayerSettingsUpdated.Subscribe([this] {
            // Keeps the count from going below 0, as Store tests for exactly 0.
            if (rowsBeingWritten_ > 0) --rowsBeingWritten_;
        });
}

void CourseMixStore::OnDestroy() { rowWritten_.Reset(); }

void CourseMixStore::Store(const PlayerPtr& player) {
    if (!player) return;
    // One entry per player is enough, because WriteWaiting reads the settings at the moment of
    // sending.
    const bool known =
        std::any_of(waiting_.begin(), waiting_.end(), [&](const PlayerPtr& p) { return p.get() == player.get(); });
    if (!known) waiting_.push_back(player);
    if (rowsBeingWritten_ == 0) {
        WriteWaiting();
        return;
    }
    if (!task_.IsRunning()) task_ = StartTask(StoreWhenWritten());
    // Not active (no task can run): nothing may wait.
    if (!task_.IsRunning()) WriteWaiting();
}

engine::Task CourseMixStore::StoreWhenWritten() {
    while (rowsBeingWritten_ > 0 && engine::Time::realtimeAsDouble() - sentAt_ < kGiveUpSeconds)
        co_await engine::NextFrame{};
    WriteWaiting();
}

void CourseMixStore::WriteWaiting() {
    DataManager* data = Manager();
    const auto players = std::exchange(waiting_, {});
    rowsBeingWritten_ = 0;
    if (!data) return;
    for (const auto& player : players) {
        if (!player->settings) continue;
        // Counted before the send, so a report raised during UpdateSettings already finds its row
        // in the count.
        rowsBeingWritten_ += static_cast<int>(player->settings->size());
        data->UpdateSettings(*player);
    }
    sentAt_ = engine::Time::realtimeAsDouble();
}

void CourseMixStore::OnDisable() {
    // Stopped before the flush: a task that went on would call WriteWaiting again and reset the
    // count of the rows just sent.
    StopTask(task_);
    if (!waiting_.empty()) WriteWaiting();
}
