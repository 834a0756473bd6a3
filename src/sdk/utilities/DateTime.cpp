#include "sdk/utilities/DateTime.h"

#include "engine/Time.h"

using std::chrono::duration;

DateTime UtcNow() {
    static DateTime endOfStartup = DateTime::clock::now();
    if (Time::Real() == 0) endOfStartup = DateTime::clock::now();
    // Whole microseconds, so that the rounding of summed frame times does not show in a duration.
    return endOfStartup + std::chrono::round<std::chrono::microseconds>(duration<double>(Time::Real()));
}

double SecondsBetween(DateTime from, DateTime to) {
    return duration<double>(to - from).count();
}

int64_t UnixSeconds(DateTime moment) {
    return std::chrono::floor<std::chrono::seconds>(moment.time_since_epoch()).count();
}
