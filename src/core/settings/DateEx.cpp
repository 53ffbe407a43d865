#include "core/settings/DateEx.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/helper/Log.h"
#include "core/settings/DateExZone.h"
#include "core/settings/DatePattern.h"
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

void AppendPadded(std::string& out, int64_t value, size_t width) {
  const std::string digits = std::to_string(value);
  if (digits.size() < width) out.append(width - digits.size(), '0');
  out += digits;
}

// A number run: 1 letter unpadded, 2 or more padded to two digits.
void AppendNumber(std::string& out, int value, size_t run) {
  AppendPadded(out, value, run >= 2 ? 2 : 1);
}

// A name run: 3 letters the abbreviated name, 4 or more the full one.
void AppendName(std::string& out, const char* name, size_t run) {
  out += run == 3 ? std::string_view(name).substr(0, 3) : std::string_view(name);
}

// One run of a pattern letter; false for a field that cannot be written (a time zone).
bool AppendField(std::string& out, const CivilTime& fields, int64_t ticks,
                 const DatePatternPiece& piece) {
  const size_t run = piece.run;
  switch (piece.letter->field) {
    case DateField::Year:
      if (run <= 2) {
        AppendPadded(out, fields.year % 100, run);
      } else {
        AppendPadded(out, fields.year, run < 4 ? 4 : run);
      }
      return true;
    case DateField::Month:
      if (run >= 3) {
        AppendName(out, kDatePatternMonthNames[fields.month - 1], run);
      } else {
        AppendNumber(out, fields.month, run);
      }
      return true;
    case DateField::Day:
      if (run >= 3) {
        AppendName(out, kDatePatternDayNames[fields.dayOfWeek], run);
      } else {
        AppendNumber(out, fields.day, run);
      }
      return true;
    case DateField::Hour24:
      AppendNumber(out, fields.hour, run);
      return true;
    case DateField::Hour12:
      AppendNumber(out, fields.hour % 12 == 0 ? 12 : fields.hour % 12, run);
      return true;
    case DateField::Minute:
      AppendNumber(out, fields.minute, run);
      return true;
    case DateField::Second:
      AppendNumber(out, fields.second, run);
      return true;
    case DateField::Fraction:
    case DateField::FractionTrimmed: {
      // The fraction's first `run` digits of its seven, cut, not rounded.
      int64_t divisor = 1;
      for (size_t i = run; i < 7; ++i) divisor *= 10;
      std::string digits;
      const bool inCalendar = ticks >= 0 && ticks <= CivilTime::MaxTicks;
      AppendPadded(digits, inCalendar ? ticks % Clock::TicksPerSecond / divisor : 0, run);
      if (piece.letter->field == DateField::FractionTrimmed) {
        digits.erase(digits.find_last_not_of('0') + 1);
      }
      out += digits;
      return true;
    }
    case DateField::Meridiem: {
      const std::string_view designator = fields.hour < 12 ? "AM" : "PM";
      out += run >= 2 ? designator : designator.substr(0, 1);
      return true;
    }
    case DateField::Zone:
      return false;
  }
  return false;
}

// The ticks in the pattern; empty, with an error line, for a pattern that cannot be written.
std::string FormatTicks(int64_t ticks, std::string_view pattern) {
  const std::optional<std::vector<DatePatternPiece>> pieces = SplitDatePattern(pattern);
  if (!pieces) {
    Log::Error("DateEx.Format: '{0}' is not a date pattern", std::string(pattern));
    return std::string();
  }
  const CivilTime fields = Date{ticks, DateKind::Unspecified}.Fields();
  std::string out;
  for (const DatePatternPiece& piece : *pieces) {
    if (!piece.letter) {
      out += piece.literal;
    } else if (!AppendField(out, fields, ticks, piece)) {
      Log::Error("DateEx.Format: '{0}' asks for a time zone, which dates here do not carry",
                 std::string(pattern));
      return std::string();
    }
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
