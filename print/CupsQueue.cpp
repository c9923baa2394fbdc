// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/CupsQueue.h"

#include <cups/cups.h>

#include <algorithm>
#include <cstring>

namespace {

// Every job of this user on the queue, finished ones included; the caller frees them.
int OwnJobs(const std::string& queue, cups_job_t** jobs) {
    return cupsGetJobs2(CUPS_HTTP_DEFAULT, jobs, queue.c_str(), 1, CUPS_WHICHJOBS_ALL);
}

} // namespace

// What the server says of the queue, as it lists it; nullopt when it cannot be asked.
std::optional<std::string> TCupsQueue::Attribute(const char* name) const {
    cups_dest_t* destination = cupsGetNamedDest(CUPS_HTTP_DEFAULT, FName.c_str(), nullptr);
    if (destination == nullptr)
        return std::nullopt;
    const char* value = cupsGetOption(name, destination->num_options, destination->options);
    std::optional<std::string> attribute;
    if (value != nullptr)
        attribute = value;
    cupsFreeDests(1, destination);
    return attribute;
}

bool TCupsQueue::AcceptsJobs() const {
    return Attribute("printer-is-accepting-jobs") != "false";
}

bool TCupsQueue::IsStopped() const {
    return Attribute("printer-state") == std::to_string(IPP_PSTATE_STOPPED);
}

int TCupsQueue::LatestOwnJobId() const {
    cups_job_t* jobs = nullptr;
    const int count = OwnJobs(FName, &jobs);
    int latest = 0;
    for (int index = 0; index < count; ++index)
        latest = std::max(latest, jobs[index].id);
    cupsFreeJobs(count, jobs);
    return latest;
}

bool TCupsQueue::JobFailed(int jobId) const {
    cups_job_t* jobs = nullptr;
    const int count = OwnJobs(FName, &jobs);
    bool failed = false;
    for (int index = 0; index < count; ++index)
        if (jobs[index].id == jobId)
            failed =
                jobs[index].state == IPP_JSTATE_ABORTED || jobs[index].state == IPP_JSTATE_CANCELED;
    cupsFreeJobs(count, jobs);
    return failed;
}

std::string TCupsQueue::LastRequestFailure() {
    if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return std::string();
    const char* reason = cupsLastErrorString();
    return reason != nullptr && *reason != '\0' ? reason : ippErrorString(cupsLastError());
}
