#include "core/settings/DateEx.h"

#include <cmath>
#include <limits>

#include "core/helper/Log.h"
#include "core/settings/DateExZone.h"
#include "platform/engine/time/Clock.h"

namespace orvessa {

namespace {

using engine::CivilTime;
using engine::Clock;

// 1601-01-01 00:00, the base of Now and NowMS.
constexpr int64_t kTicksAt1601 = 504911232000000000;
// 1970-01-02 00:00, the base of JavaDate.
constexpr int64_t kTicksAtDat0 = 621356832000000000;
// Beyond this many milliseconds from any base inside the calendar, the result is outside it.
constexpr int64_t kCalendarMilliseconds = CivilTime::MaxTicks / Clock::TicksPerMillisecond + 1;

// base + milliseconds in ticks, or nothing when that leaves the calendar.
std::optional<int64_t> TicksAfter(int64_t baseTicks, int64_t milliseconds) {
  if (milliseconds > kCalendarMilliseconds || milliseconds < -kCalendarMilliseconds) {
    return std::nullopt;
  }
  const int64_t ticks = baseTicks + milliseconds * Clock::TicksPerMillisecond;
  if (ticks < 0 || ticks > CivilTime::MaxTicks) return std::nullopt;
  return ticks;
}

void AppendPadded(std::string& out, int value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
  out += digits;
}

struct Field {
  int value = 0;
  int width = 0;  // 0: the run is no field
};

// The calendar field a run of one pattern letter stands for. Runs that are no field are
// copied as they are.
Field FieldOf(const CivilTime& fields, char letter, size_t run) {
  if (letter == 'y') return run == 4 ? Field{fields.year, 4} : Field{};
  if (run != 2) return Field{};
  switch (letter) {
    case 'M':
      return {fields.month, 2};
    case 'd':
      return {fields.day, 2};
    case 'H':
      return {fields.hour, 2};
    case 'm':
      return {fields.minute, 2};
    case 's':
      return {fields.second, 2};
    default:
      return Field{};
  }
}

std::string FormatTicks(int64_t ticks, std::string_view pattern) {
  const CivilTime fields = Date{ticks, DateKind::Unspecified}.Fields();
  std::string out;
  size_t i = 0;
  while (i < pattern.size()) {
    const char letter = pattern[i];
    size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == letter) ++run;
    const Field field = FieldOf(fields, letter, run);
    if (field.width > 0) {
      AppendPadded(out, field.value, field.width);
    } else {
      out.append(pattern.substr(i, run));
    }
    i += run;
  }
  return out;
}

int64_t LocalNowTicks() {
  return Clock::LocalNowTicks();
}

DateEx::LanguageLookup& Lookup() {
  static DateEx::LanguageLookup lookup;
  return lookup;
}

}  // namespace

engine::CivilTime Date::Fields() const {
  return CivilTime::FromTicks(ticks).value_or(CivilTime{});
}

const Date DateEx::dat0{kTicksAtDat0, DateKind::Unspecified};

int64_t DateEx::Now() {
  return Clock::UtcNowTicks() - kTicksAt1601;
}

int64_t DateEx::NowMS() {
  return Now() / Clock::TicksPerMillisecond;
}

int64_t DateEx::ToJavaNTimeLong() {
  // Taken from the UTC reading itself rather than from the local one converted back, which
  // would be ambiguous in the hour repeated at a daylight-saving change.
  return (Clock::UtcNowTicks() - Clock::UnixEpochTicks) / Clock::TicksPerMillisecond;
}

std::string DateEx::NowString() {
  return Format(fmt_yyyy_MM_dd_HH_mm_ss);
}

std::string DateEx::NowStrYyyyMMdd() {
  return Format(fmt_yyyyMMdd);
}

std::string DateEx::NxtStrYyyyMMdd() {
  return FormatTicks(LocalNowTicks() + Clock::TicksPerDay, fmt_yyyyMMdd);
}

std::string DateEx::NowStrYyyyMMddHHmm() {
  return Format(fmt_yyyyMMddHHmm);
}

std::string DateEx::NxtStrYyyyMMddHHmm() {
  return FormatTicks(LocalNowTicks() + Clock::TicksPerMinute, fmt_yyyyMMddHHmm);
}

std::string DateEx::Format(std::string_view pattern) {
  return FormatTicks(LocalNowTicks(), pattern);
}

std::string DateEx::Format(const Date& date, std::string_view pattern) {
  return FormatTicks(date.ticks, pattern);
}

std::string DateEx::FormatByMs(int64_t milliseconds, std::string_view pattern) {
  const std::optional<int64_t> ticks = TicksAfter(Clock::UnixEpochTicks, milliseconds);
  if (!ticks) {
    Log::Error("DateEx.FormatByMs: {0} ms after 1970-01-01 lies outside the calendar",
               milliseconds);
    return std::string();
  }
  return FormatTicks(*ticks, pattern);
}

std::optional<Date> DateEx::JavaDate(int64_t milliseconds) {
  const std::optional<int64_t> ticks = TicksAfter(kTicksAtDat0, milliseconds);
  if (!ticks) {
    Log::Error("DateEx.JavaDate: {0} ms after 1970-01-02 lies outside the calendar", milliseconds);
    return std::nullopt;
  }
  return Date{*ticks, DateKind::Unspecified};
}

int64_t DateEx::ToJavaDate(const Date& date) {
  const int64_t utcTicks =
      date.kind == DateKind::Utc ? date.ticks : DateExZone::LocalToUtcTicks(date.ticks);
  return (utcTicks - Clock::UnixEpochTicks) / Clock::TicksPerMillisecond;
}

int64_t DateEx::NewDateLong(int64_t offset, bool wholeSeconds) {
  // Wraps like the rest of the 64-bit arithmetic instead of overflowing.
  const int64_t sum = static_cast<int64_t>(static_cast<uint64_t>(offset) +
                                           static_cast<uint64_t>(ToJavaNTimeLong()));
  if (!wholeSeconds) return sum;
  const double raised = std::ceil(static_cast<double>(sum) / 1000.0) * 1000.0;
  // 2^63 itself is the first double past the range.
  constexpr double kLimit = 9223372036854775808.0;
  if (raised >= kLimit) return std::numeric_limits<int64_t>::max();
  if (raised < -kLimit) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(raised);
}

bool DateEx::IsSameDateStr(std::string_view dateText) {
  if (dateText.empty()) return false;
  return NowStrYyyyMMdd() >= dateText;
}

bool DateEx::IsBeforeNow4yyMMddHHmm(std::string_view minuteText) {
  if (minuteText.empty()) return false;
  return NowStrYyyyMMddHHmm() >= minuteText;
}

void DateEx::SetLanguageLookup(LanguageLookup lookup) {
  Lookup() = std::move(lookup);
}

std::string DateEx::UnitText(const std::string& key) {
  const LanguageLookup& lookup = Lookup();
  return lookup ? lookup(key) : key;
}

}  // namespace orvessa
