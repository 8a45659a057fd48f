#pragma once
// Writes players' course mixes to the database, one store at a time. Each
// row is a job of its own and jobs run side by side, so the rows of a second
// store could land before those of the first (two quick releases of a
// handle would then leave an older share in a row): a store asked for while
// rows of the previous one are still being written waits until they are
// (each written row is reported by the store), or until kGiveUpSeconds have
// passed, as a failed row is only logged. It writes the mix the player holds
// when the store goes out (the latest); a store still waiting when the
// screen goes away goes out at once.
//
// Main thread only.
#include <vector>

#include "core/Player.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

class DataManager;

class CourseMixStore : public engine::Component {
public:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Store(const PlayerPtr& player);
    // A store waits for the rows of the one before.
    bool IsWaiting() const { return !waiting_.empty(); }

    static constexpr float kGiveUpSeconds = 2;

private:
    engine::Task StoreWhenWritten();
    void WriteWaiting();
    DataManager* Manager();

    std::vector<PlayerPtr> waiting_;
    int rowsBeingWritten_ = 0;
    double sentAt_ = 0;
    engine::TaskHandle task_;
    engine::Ref<DataManager> dataManager_;
    engine::Subscription rowWritten_;
};
