#include "store/WorkerConnections.h"

SqliteConnection& WorkerConnections::ForThisThread(const std::string& connectionString) {
    const auto id = std::this_thread::get_id();
    const std::string path = SqliteConnection::PathOf(connectionString);
    {
        std::lock_guard guard(lock_);
        auto it = byThread_.find(id);
        if (it != byThread_.end() && it->second->Path() == path) return *it->second;
    }
    DropForThisThread();
    // Opened outside the lock: a slow open must not hold up the other workers.
    auto connection = std::make_unique<SqliteConnection>(connectionString, &stop_);
    std::lock_guard guard(lock_);
    return *(byThread_[id] = std::move(connection));
}

void WorkerConnections::DropForThisThread() {
    std::unique_ptr<SqliteConnection> old;
    {
        std::lock_guard guard(lock_);
        auto it = byThread_.find(std::this_thread::get_id());
        if (it == byThread_.end()) return;
        old = std::move(it->second);
        byThread_.erase(it);
    }
}

void WorkerConnections::InterruptAll() {
    std::lock_guard guard(lock_);
    for (auto& [id, connection] : byThread_) connection->Interrupt();
}

void WorkerConnections::CloseAll() {
    std::map<std::thread::id, std::unique_ptr<SqliteConnection>> all;
    {
        std::lock_guard guard(lock_);
        all.swap(byThread_);
    }
}

std::size_t WorkerConnections::OpenCount() {
    std::lock_guard guard(lock_);
    return byThread_.size();
}
