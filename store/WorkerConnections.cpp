#include "store/WorkerConnections.h"

SqliteConnection& WorkerConnections::ForThisThread(const std::string& connectionString) {
    const auto id = std::this_thread::get_id();
    const std::string path = SqliteConnection::PathOf(connectionString);
    int generation = 0;
    {
        std::lock_guard guard(lock_);
        auto it = byThread_.find(id);
        if (it != byThread_.end() && it->second.generation == generation_ && it->second.connection->Path() == path)
            return *it->second.connection;
        generation = generation_;
    }
    DropForThisThread();
    // Opened outside the lock: a slow open must not hold up the other workers.
    auto connection = std::make_unique<SqliteConnection>(connectionString, &stop_);
    // With the write-ahead log, NORMAL syncs at checkpoints instead of at every
    // commit: a killed program loses nothing (the log is in the system's
    // cache), a power cut at worst the last commits, and the file stays whole
    // either way. A commit then takes microseconds instead of a disk flush, so
    // the writes queued behind each other finish within the shutdown grace.
    connection->Exec("PRAGMA synchronous=NORMAL");
    std::lock_guard guard(lock_);
    Entry& entry = byThread_[id];
    entry = Entry{std::move(connection), generation};
    return *entry.connection;
}

void WorkerConnections::DropForThisThread() {
    std::unique_ptr<SqliteConnection> old;
    {
        std::lock_guard guard(lock_);
        auto it = byThread_.find(std::this_thread::get_id());
        if (it == byThread_.end()) return;
        old = std::move(it->second.connection);
        byThread_.erase(it);
    }
}

void WorkerConnections::InterruptAll() {
    std::lock_guard guard(lock_);
    for (auto& [id, entry] : byThread_) entry.connection->Interrupt();
}

void WorkerConnections::CloseAll() {
    std::map<std::thread::id, Entry> all;
    {
        std::lock_guard guard(lock_);
        all.swap(byThread_);
    }
}

void WorkerConnections::Renew() {
    std::lock_guard guard(lock_);
    ++generation_;
}
