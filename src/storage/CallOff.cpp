#include "CallOff.h"

#include <sqlite3.h>

void CallOff::call()
{
    called_ = true;
    // Under the lock, so that the connection is not closed while it is being interrupted.
    const std::lock_guard<std::mutex> lock(mutex_);
    if (db_)
        sqlite3_interrupt(db_);
}

void CallOff::attach(sqlite3* db)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    db_ = db;
}

void CallOff::detach()
{
    const std::lock_guard<std::mutex> lock(mutex_);
    db_ = nullptr;
}
