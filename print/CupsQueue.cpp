// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/CupsQueue.h"

#include "print/LoadedLibrary.h"

#include <cups/cups.h>

#include <algorithm>
#include <cstring>

// libcups and the twenty libraries it brings (GnuTLS, Kerberos, Avahi...) are loaded when a
// queue is first asked about rather than at every start. By then Qt's print support has loaded
// the same library to print, so its last error, kept per thread, is the one Qt's job left.
struct TCupsQueue::TLibrary {
    decltype(&cupsGetJobs2) GetJobs2 = nullptr;
    decltype(&cupsGetNamedDest) GetNamedDest = nullptr;
    decltype(&cupsGetOption) GetOption = nullptr;
    decltype(&cupsFreeDests) FreeDests = nullptr;
    decltype(&cupsFreeJobs) FreeJobs = nullptr;
    decltype(&cupsLastError) LastError = nullptr;
    decltype(&cupsLastErrorString) LastErrorString = nullptr;
    decltype(&ippErrorString) ErrorString = nullptr;
    std::string Failure;
};

TCupsQueue::TLibrary TCupsQueue::LoadLibrary(const QString& fileName, int version) {
    TLoadedLibrary library(fileName, version);
    TLibrary cups;
    library.Resolve(cups.GetJobs2, "cupsGetJobs2");
    library.Resolve(cups.GetNamedDest, "cupsGetNamedDest");
    library.Resolve(cups.GetOption, "cupsGetOption");
    library.Resolve(cups.FreeDests, "cupsFreeDests");
    library.Resolve(cups.FreeJobs, "cupsFreeJobs");
    library.Resolve(cups.LastError, "cupsLastError");
    library.Resolve(cups.LastErrorString, "cupsLastErrorString");
    library.Resolve(cups.ErrorString, "ippErrorString");
    cups.Failure = library.Failure();
    return cups;
}

const TCupsQueue::TLibrary& TCupsQueue::Library() {
    static const TLibrary cups = LoadLibrary(QStringLiteral("cups"), GRADUATOR_CUPS_VERSION);
    return cups;
}

std::string TCupsQueue::LoadFailure() {
    return Library().Failure;
}

std::string TCupsQueue::LoadFailureOf(const QString& fileName, int version) {
    return LoadLibrary(fileName, version).Failure;
}

// Every job of this user on the queue, finished ones included; the caller frees them.
int TCupsQueue::OwnJobs(cups_job_t** jobs) const {
    return Library().GetJobs2(CUPS_HTTP_DEFAULT, jobs, FName.c_str(), 1, CUPS_WHICHJOBS_ALL);
}

// What the server says of the queue, as it lists it; nullopt when it cannot be asked.
std::optional<std::string> TCupsQueue::Attribute(const char* name) const {
    const TLibrary& cups = Library();
    if (!cups.Failure.empty())
        return std::nullopt;
    cups_dest_t* destination = cups.GetNamedDest(CUPS_HTTP_DEFAULT, FName.c_str(), nullptr);
    if (destination == nullptr)
        return std::nullopt;
    const char* value = cups.GetOption(name, destination->num_options, destination->options);
    std::optional<std::string> attribute;
    if (value != nullptr)
        attribute = value;
    cups.FreeDests(1, destination);
    return attribute;
}

bool TCupsQueue::AcceptsJobs() const {
    return Attribute("printer-is-accepting-jobs") != "false";
}

bool TCupsQueue::IsStopped() const {
    return Attribute("printer-state") == std::to_string(IPP_PSTATE_STOPPED);
}

int TCupsQueue::LatestOwnJobId() const {
    if (!LoadFailure().empty())
        return 0;
    cups_job_t* jobs = nullptr;
    const int count = OwnJobs(&jobs);
    int latest = 0;
    for (int index = 0; index < count; ++index)
        latest = std::max(latest, jobs[index].id);
    Library().FreeJobs(count, jobs);
    return latest;
}

bool TCupsQueue::JobFailed(int jobId) const {
    if (!LoadFailure().empty())
        return false;
    cups_job_t* jobs = nullptr;
    const int count = OwnJobs(&jobs);
    bool failed = false;
    for (int index = 0; index < count; ++index)
        if (jobs[index].id == jobId)
            failed =
                jobs[index].state == IPP_JSTATE_ABORTED || jobs[index].state == IPP_JSTATE_CANCELED;
    Library().FreeJobs(count, jobs);
    return failed;
}

std::string TCupsQueue::LastRequestFailure() {
    const TLibrary& cups = Library();
    if (!cups.Failure.empty())
        return cups.Failure;
    if (cups.LastError() <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return std::string();
    const char* reason = cups.LastErrorString();
    return reason != nullptr && *reason != '\0' ? reason : cups.ErrorString(cups.LastError());
}
