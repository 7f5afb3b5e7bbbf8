#pragma once

// The resident memory of this process as the system counts it (/proc/self/status), and
// its peak, which the benchmarks report because a user's machine has to hold the peak,
// not whatever is left once the work is done.

#include <fstream>
#include <string>
#include <string_view>

namespace quilora::bench {

// A line of /proc/self/status in KiB, or -1 where the system does not give it.
inline long statusKiB(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.size() > field.size() && line.compare(0, field.size(), field) == 0 &&
            line[field.size()] == ':')
            return std::stol(line.substr(field.size() + 1));
    }
    return -1;
}

inline long residentKiB()
{
    return statusKiB("VmRSS");
}

// The largest resident memory since the process began or since resetPeakResident.
inline long peakResidentKiB()
{
    return statusKiB("VmHWM");
}

// Sets the peak back to the present resident memory, so that the next peak is that of the
// work that follows (Linux 4.0 and later).
inline void resetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace quilora::bench
