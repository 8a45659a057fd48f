/*
 * Puts a usage log client in place on Awake and has a worker open its file, whose empty or filled
 * problem text becomes the ready flag. The job holds its own shared pointer, so the client stays
 * alive even if this component is destroyed before the job ends.
 */
#include "shell/AnalyticsDependencies.h"

#include "core/Analytics.h"
#include "engine/core/Log.h"
#include "engine/core/ThreadPool.h"
#include "engine/io/Application.h"
#include "shell/UsageLog.h"

void AnalyticsDependencies::Awake() {
    if (usageLogFile.empty()) usageLogFile = engine::Application::PersistentDataPath() / UsageLog::kFileName;
    client_ = std::make_shared<UsageLog>(usageLogFile);
    // Installed before the job is posted, so no outcome can arrive ahead of its client.
    Analytics::Install(client_);
    // The check answers on a worker, which only sets the ready flag.
    engine::ThreadPool::Shared().Post([client = client_] {
        const std::string problem = client->Open();
        if (!problem.empty())
            engine::Log::Error("AnalyticsDependencies: not all dependencies of the usage log could be resolved: " +
                               problem);
        Analytics::SetReady(client.get(), problem.empty());
    });
}

void AnalyticsDependencies::OnDestroy() { Analytics::Uninstall(client_.get()); }

bool AnalyticsDependencies::IsReady() { return Analytics::IsReady(); }
