#pragma once

#include "DatabaseSession.h"

// One unit of storage work on one file: the session is pointed at the file when the unit
// begins and closed when it ends, however it ends, so work not committed is rolled back and
// the file is let go of (another program, or a delete, may want it next).
class StorageWork {
public:
    StorageWork(DatabaseSession& session, const QString& path, OpenMode mode = OpenMode::ExistingOnly)
        : session_(session)
    {
        session_.point(path, mode);
    }
    ~StorageWork() { session_.close(); }
    StorageWork(const StorageWork&) = delete;
    StorageWork& operator=(const StorageWork&) = delete;

    DatabaseSession* operator->() const { return &session_; }
    DatabaseSession& session() const { return session_; }

private:
    DatabaseSession& session_;
};
