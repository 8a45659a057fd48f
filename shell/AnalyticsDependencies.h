#pragma once
// Prepares the usage log when the game starts (on the persistent object, so it
// lives for the whole run): installs the client and checks on a worker that its
// file can be written. Until the check succeeds no event is logged; when it
// fails, one error line says why and the game goes on without a usage log.
#include <filesystem>
#include <memory>

#include "engine/core/Component.h"

class UsageLog;

class AnalyticsDependencies : public engine::Component {
public:
    // The usage log file; the data directory's usage.jsonl when not configured.
    std::filesystem::path usageLogFile;

    void Awake() override;
    void OnDestroy() override;

    // Events may be logged (the check succeeded).
    static bool IsReady();

private:
    std::shared_ptr<UsageLog> client_;
};
