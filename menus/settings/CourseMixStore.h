#pragma once
// Writes players' course mixes to the database, one store at a time: a store
// asked for while database jobs still run waits (frame by frame) until they
// are done. Each row is its own job and jobs finish in any order, so two
// quick releases of a handle could otherwise leave the older mix in a row.
// It writes the mix the player holds when the store goes out (the latest);
// a store still waiting when the screen goes away goes out at once.
//
// Main thread only.
#include <vector>

#include "core/Player.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

class DataManager;

class CourseMixStore : public engine::Component {
public:
    void Store(const PlayerPtr& player);
    bool IsWaiting() const { return !waiting_.empty(); }

    void OnDisable() override;

private:
    engine::Task StoreWhenIdle();
    bool StoreBusy();
    void WriteWaiting();
    DataManager* Manager();

    std::vector<PlayerPtr> waiting_;
    engine::TaskHandle task_;
    engine::Ref<DataManager> dataManager_;
};
