#pragma once

#include <atomic>
#include <mutex>

struct sqlite3;

// A request, from another thread, that a read end now. The read polls the flag between its
// steps; its connection, while attached, is interrupted as well, since SQLite takes some
// statements in one step (a count of a whole table) that no polling reaches.
class CallOff {
public:
    void call();
    void reset() { called_ = false; }
    const std::atomic<bool>& flag() const { return called_; }

    // The reading thread names its connection for the time it reads.
    void attach(sqlite3* db);
    void detach();

private:
    std::atomic<bool> called_ { false };
    std::mutex mutex_;
    sqlite3* db_ = nullptr;
};
