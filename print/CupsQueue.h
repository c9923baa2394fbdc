// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <utility>

class QString;
struct cups_job_s;

// A CUPS queue as the print command asks about it, on the server Qt's print engine talks to:
// whether it takes new jobs, and how a job this user sent it is doing.
class TCupsQueue {
public:
    explicit TCupsQueue(std::string name) : FName(std::move(name)) {}

    // False only when the server says the queue refuses new jobs; a queue that cannot be asked
    // is left for the job itself to fail.
    bool AcceptsJobs() const;
    // True when the server says the queue is stopped: a job it accepts waits there, held,
    // until the queue is started again.
    bool IsStopped() const;
    // The highest id among this user's jobs on the queue, finished ones included; 0 for none.
    int LatestOwnJobId() const;
    // True when the job was aborted or cancelled; a job that cannot be found has not failed.
    bool JobFailed(int jobId) const;

    // The reason the last request to CUPS on this thread failed; empty when it succeeded. When
    // the CUPS library cannot be loaded, the reason it cannot.
    static std::string LastRequestFailure();
    // Why the CUPS library cannot be loaded; empty once it is. No queue can be asked without it,
    // and no job's outcome known.
    static std::string LoadFailure();
    // The same for another library file, for the tests.
    static std::string LoadFailureOf(const QString& fileName, int version);

private:
    struct TLibrary;

    std::string FName;

    static TLibrary LoadLibrary(const QString& fileName, int version);
    static const TLibrary& Library();
    int OwnJobs(cups_job_s** jobs) const;
    std::optional<std::string> Attribute(const char* name) const;
};
