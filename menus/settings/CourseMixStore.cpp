#include "menus/settings/CourseMixStore.h"

#include <algorithm>

#include "state/DataManager.h"
#include "store/DBManager.h"

DataManager* CourseMixStore::Manager() {
    if (!dataManager_) dataManager_ = FindObjectOfType<DataManager>(true);
    return dataManager_.get();
}

bool CourseMixStore::StoreBusy() {
    DataManager* data = Manager();
    return data && data->dbManager && data->dbManager->threadCounter.load() > 0;
}

void CourseMixStore::Store(const PlayerPtr& player) {
    if (!player) return;
    const bool known =
        std::any_of(waiting_.begin(), waiting_.end(), [&](const PlayerPtr& p) { return p.get() == player.get(); });
    if (!known) waiting_.push_back(player);
    if (!StoreBusy()) {
        WriteWaiting();
        return;
    }
    if (!task_.IsRunning()) task_ = StartTask(StoreWhenIdle());
    // Not active (no task can run): nothing may wait.
    if (!task_.IsRunning()) WriteWaiting();
}

engine::Task CourseMixStore::StoreWhenIdle() {
    while (StoreBusy()) co_await engine::NextFrame{};
    WriteWaiting();
}

void CourseMixStore::WriteWaiting() {
    DataManager* data = Manager();
    const auto players = std::exchange(waiting_, {});
    if (!data) return;
    for (const auto& player : players) data->UpdateSettings(*player);
}

void CourseMixStore::OnDisable() {
    StopTask(task_);
    WriteWaiting();
}
