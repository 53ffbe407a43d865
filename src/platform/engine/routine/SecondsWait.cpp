#include "platform/engine/routine/SecondsWait.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace engine::seconds_wait {

double WrittenSeconds(float seconds) {
  if (!(seconds > 0.0f)) return 0.0;
  if (std::isinf(seconds)) return static_cast<double>(seconds);
  // The shortest decimal text that reads back as this float is what the caller wrote.
  char text[32];
  auto written = std::to_chars(text, text + sizeof(text), seconds);
  double value = static_cast<double>(seconds);
  if (written.ec == std::errc()) std::from_chars(text, written.ptr, value);
  return value;
}

}  // namespace engine::seconds_wait
