#pragma once
// One open connection per worker thread, reused by every job that thread runs
// for one DBManager: opening a file and preparing its statements again for
// each job cost more than the queries themselves. A job still has its
// connection to itself while it runs, since a worker runs one job at a time.
//
// Thread safety: ForThisThread and DropForThisThread are called by the worker
// that uses the connection; InterruptAll and CloseAll by any thread. The map
// is guarded; a connection is used only by its own thread.
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "store/SqliteConnection.h"

class WorkerConnections {
public:
    // stop ends any wait for a locked file at once; it outlives this object.
    explicit WorkerConnections(const std::atomic<bool>& stop) : stop_(stop) {}

    // The calling thread's connection to this database, opened on first use
    // (and again when the connection string changed). Throws when it cannot open.
    SqliteConnection& ForThisThread(const std::string& connectionString);
    // Closes the calling thread's connection: after a failure the next job
    // starts on a fresh one, whatever state the old one was left in.
    void DropForThisThread();
    // Stops the statements running now on every connection (quitting).
    void InterruptAll();
    // Closes every connection. WARNING: only when no job runs any more.
    void CloseAll();
    // The file behind the path was replaced: every worker opens it again at
    // its next job (a connection in use now finishes its job first).
    void Renew();

private:
    const std::atomic<bool>& stop_;
    std::mutex lock_;
    struct Entry {
        std::unique_ptr<SqliteConnection> connection;
        int generation = 0;
    };
    std::map<std::thread::id, Entry> byThread_;
    int generation_ = 0;
};
