/*
 * Decides when the time zone needs reading again by comparing the TZ variable, and while it is
 * unset a stamp of the zone file, with what the last reading saw.
 */
#include "platform/engine/time/TimeZoneWatch.h"

#include <sys/stat.h>

#include <cstdlib>
#include <utility>

namespace engine {

namespace {

// Unset and empty stay distinct, and the copy outlives later changes to the environment.
std::optional<std::string> TzVariable() {
  const char* value = std::getenv("TZ");
  return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

bool TimeZoneWatch::FileStamp::operator==(const FileStamp& other) const {
  return exists == other.exists && inode == other.inode &&
         modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

TimeZoneWatch::TimeZoneWatch(std::string systemZoneFile)
    : systemZoneFile_(std::move(systemZoneFile)) {}

TimeZoneWatch::FileStamp TimeZoneWatch::SystemZoneStamp() const {
  struct stat status {};
  // A missing file gives the default stamp, equal to any other missing one, so its absence is
  // reported once, not at every check.
  if (stat(systemZoneFile_.c_str(), &status) != 0) return {};
  return {status.st_ino, status.st_mtim, true};
}

bool TimeZoneWatch::NeedsReading(double monotonicSeconds) {
  std::optional<std::string> tz = TzVariable();
  if (!read_ || tz != tz_) {
    read_ = true;
    tz_ = std::move(tz);
    if (!tz_) stamp_ = SystemZoneStamp();
    lastFileCheck_ = monotonicSeconds;
    return true;
  }
  // While TZ is set it alone decides the zone: the C library reads the file it names only
  // when the variable changes.
  if (tz_ || monotonicSeconds - lastFileCheck_ < CheckIntervalSeconds) return false;
  // Set before comparing, so an unchanged file also waits out the full interval.
  lastFileCheck_ = monotonicSeconds;
  const FileStamp stamp = SystemZoneStamp();
  if (stamp == stamp_) return false;
  stamp_ = stamp;
  return true;
}

}  // namespace engine
