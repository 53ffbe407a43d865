#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace engine {

// Tells when the C library must read the local time zone again (tzset). Reading it costs a
// system call (the zone file is looked at each time), and the wall clocks are read many times a
// frame, so it is read once and again only when it can have changed:
// - the TZ variable changed (compared at every reading: it costs no system call, and a process
//   that sets TZ expects the next reading to follow it);
// - while TZ is not set, the system's zone file (/etc/localtime) was replaced or modified,
//   which is how the system's zone changes; the file is looked at no more than once per
//   CheckIntervalSeconds of monotonic time, so a changed system zone shows within that time.
//   (While TZ is set, the C library itself reads its zone only when the variable changes.)
// Not thread-safe: the owner locks.
class TimeZoneWatch {
 public:
  static constexpr double CheckIntervalSeconds = 5.0;

  // `systemZoneFile` is the zone file used while TZ is not set.
  explicit TimeZoneWatch(std::string systemZoneFile = "/etc/localtime");

  // Whether the zone must be read again now; true at the first call.
  bool NeedsReading(double monotonicSeconds);

 private:
  // What identifies the zone file's content: its inode and modification time.
  struct FileStamp {
    ino_t inode = 0;
    timespec modified{};
    bool exists = false;
    bool operator==(const FileStamp& other) const;
  };
  FileStamp SystemZoneStamp() const;

  std::string systemZoneFile_;
  bool read_ = false;
  std::optional<std::string> tz_;
  FileStamp stamp_;
  double lastFileCheck_ = 0.0;
};

}  // namespace engine
