// The duration half of DateEx: splitting millisecond counts and writing them as timer texts.
#include <string>

#include "core/settings/DateEx.h"

namespace orvessa {

namespace {

// The parts of a duration by plain division, each truncated toward zero (so a negative count
// gives negative parts), as every duration text but the GetTimeArray-based ones reads them.
struct DirectParts {
  int64_t days;
  int64_t hours;
  int64_t minutes;
  int64_t seconds;
};

DirectParts Divide(int64_t milliseconds) {
  return DirectParts{
      milliseconds / DateEx::TIME_DAY,
      milliseconds % DateEx::TIME_DAY / DateEx::TIME_HOUR,
      milliseconds % DateEx::TIME_HOUR / DateEx::TIME_MINUTE,
      milliseconds % DateEx::TIME_MINUTE / DateEx::TIME_SECOND,
  };
}

// A leading "0" for the values 0 to 9; every other value written in full.
std::string TwoDigits(int64_t value) {
  std::string digits = std::to_string(value);
  return (value >= 0 && value <= 9) ? "0" + digits : digits;
}

// Hours with the whole days folded in, from GetTimeArray's parts.
int64_t TotalHours(const std::array<int32_t, 5>& parts) {
  return static_cast<int64_t>(parts[0]) * 24 + parts[1];
}

}  // namespace

std::array<int32_t, 5> DateEx::GetTimeArray(int64_t milliseconds) {
  // Each step takes its unit only when the rest reaches it, so a negative count falls
  // through to the milliseconds untouched. The parts are 32-bit, as the scripts read them.
  int64_t rest = milliseconds;
  std::array<int32_t, 5> parts{};
  const int64_t units[4] = {TIME_DAY, TIME_HOUR, TIME_MINUTE, TIME_SECOND};
  for (int i = 0; i < 4; ++i) {
    if (rest >= units[i]) {
      parts[i] = static_cast<int32_t>(rest / units[i]);
      rest %= units[i];
    }
  }
  parts[4] = static_cast<int32_t>(rest);
  return parts;
}

std::string DateEx::ToHHMMSS(int64_t milliseconds) {
  const std::array<int32_t, 5> parts = GetTimeArray(milliseconds);
  return std::to_string(parts[1]) + ":" + std::to_string(parts[2]) + ":" + std::to_string(parts[3]);
}

std::string DateEx::ToStrEn(int64_t milliseconds) {
  const std::array<int32_t, 5> parts = GetTimeArray(milliseconds);
  const int64_t hours = TotalHours(parts);
  std::string text;
  if (hours >= 1) text += TwoDigits(hours) + ":";
  text += TwoDigits(parts[2]) + ":";
  text += TwoDigits(parts[3]);
  return text;
}

std::string DateEx::ToStrCn(int64_t milliseconds) {
  const std::array<int32_t, 5> parts = GetTimeArray(milliseconds);
  const int64_t hours = TotalHours(parts);
  std::string text;
  if (hours >= 1) text += TwoDigits(hours) + UnitText("Hour");
  if (parts[2] >= 1) text += TwoDigits(parts[2]) + UnitText("Minutes");
  text += TwoDigits(parts[3]) + UnitText("Second");
  return text;
}

std::string DateEx::ToTimeStr(int64_t milliseconds) {
  const DirectParts parts = Divide(milliseconds);
  const int64_t hours = parts.days * 24 + parts.hours;
  std::string text;
  if (hours >= 1) text += TwoDigits(hours) + ":";
  text += TwoDigits(parts.minutes) + ":";
  text += TwoDigits(parts.seconds);
  return text;
}

std::string DateEx::ToTimeStr2(int64_t milliseconds) {
  const DirectParts parts = Divide(milliseconds);
  std::string text;
  if (parts.days != 0) text += std::to_string(parts.days) + UnitText("Day");
  if (parts.hours >= 1 || !text.empty()) text += std::to_string(parts.hours) + UnitText("Hour");
  if (parts.minutes >= 1 || !text.empty()) {
    text += std::to_string(parts.minutes) + UnitText("Minutes");
  }
  text += std::to_string(parts.seconds) + UnitText("Second");
  return text;
}

std::string DateEx::ToTimeStr3(int64_t milliseconds) {
  const DirectParts parts = Divide(milliseconds);
  std::string text;
  if (parts.days != 0) text += std::to_string(parts.days) + UnitText("Day");
  if (parts.hours >= 1 || !text.empty()) text += std::to_string(parts.hours) + UnitText("Hour");
  return text;
}

std::string DateEx::ToTimeCost(int64_t milliseconds) {
  const DirectParts parts = Divide(milliseconds);
  if (parts.days != 0) return std::to_string(parts.days) + UnitText("Day");
  if (parts.hours >= 1) return std::to_string(parts.hours) + UnitText("Hour");
  if (parts.minutes >= 1) return std::to_string(parts.minutes) + UnitText("Minutes");
  return std::to_string(parts.seconds) + UnitText("Second");
}

}  // namespace orvessa
