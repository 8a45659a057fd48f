/*
 * Holds one client and a ready flag in a function-local static and hands events to the client
 * while the flag is set. Install clears the flag, SetReady raises it when the client's check has
 * answered, and a failed Write lowers it again. Both are changed only under the mutex, while
 * IsReady reads the flag without it.
 */
#include "core/Analytics.h"

#include <atomic>
#include <mutex>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace {
struct State {
    std::mutex mutex;  // guards client
    std::shared_ptr<Analytics::Client> client;
    // Written by the check's worker, read by the loggers on the main thread.
    std::atomic<bool> ready{false};
};
State& S() {
    static State state;
    return state;
}
} // namespace

bool Analytics::IsReady() { return S().ready.load(std::memory_order_acquire); }

void Analytics::LogEvent(std::string_view name, std::string_view parameterName, std::string_view value) {
    if (!IsReady()) return;
    std::shared_ptr<Client> client;
    {
        // Only the copy is made under the lock: SetReady below takes the same non-recursive mutex,
        // and the copy keeps the client alive during Write.
        std::lock_guard lock(S().mutex);
        client = S().client;
    }
    if (!client || client->Write(name, parameterName, value)) return;
    engine::Log::Error("CATCH : Analytics - LogEvent : the usage log could not record " + std::string(name) +
                       "; no more events are logged in this run");
    SetReady(client.get(), false);
}

void Analytics::Install(std::shared_ptr<Client> client) {
    std::lock_guard lock(S().mutex);
    S().ready.store(false, std::memory_order_release);
    S().client = std::move(client);
}

void Analytics::SetReady(const Client* client, bool ready) {
    std::lock_guard lock(S().mutex);
    if (!client || S().client.get() != client) return;
    S().ready.store(ready, std::memory_order_release);
}

void Analytics::Uninstall(const Client* client) {
    std::lock_guard lock(S().mutex);
    if (!client || S().client.get() != client) return;
    S().ready.store(false, std::memory_order_release);
    S().client.reset();
}
