/*
 * Answers the toolkit's time questions in milliseconds since 1970, apart from one countdown in
 * seconds and one text formatter. Two time lines are in use: NowTime and the server clock built on
 * it count local wall time, while the GetUTCSharpTimeMillisecond and UntilUTC calls count UTC.
 * SetServerTime stores the gap between server and local clock, and GetServerTime adds that gap to
 * the running clock, so it equals NowTime until a server time has been set. The stored values live
 * in the shared toolkit state.
 */
#include <optional>
#include <stdexcept>
#include <string>

#include "core/helper/TextFormat.h"
#include "core/lua/ExactDate.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/KEGUIToolsState.h"
#include "core/settings/DateEx.h"
#include "core/settings/KTool.h"
#include "platform/engine/time/CivilTime.h"
#include "platform/engine/time/Clock.h"

namespace orvessa {

namespace {

using engine::Clock;

constexpr int64_t kDayMilliseconds = 86'400'000;

toolkit_detail::ClockState& Clocks() {
  return toolkit_detail::State().clocks;
}

// The offset is the one for the 1970 epoch, not today's. If a zone had +1 hour then and has +2
// hours now, NowTime reads 3,600,000 ms more than UTC time does.
int64_t LocalEpochTicks() {
  std::optional<int64_t>& epoch = Clocks().localEpochTicks;
  if (!epoch) epoch = Clock::UnixEpochTicks + Clock::UtcOffsetTicks(Clock::UnixEpochTicks);
  return *epoch;
}

// Expects UTC ticks; local ticks would shift the result by the zone offset. Moments before 1970
// come out negative.
int64_t EpochMilliseconds(int64_t utcTicks) {
  return (utcTicks - Clock::UnixEpochTicks) / Clock::TicksPerMillisecond;
}

engine::CivilTime UtcToday() {
  // The clock always reads inside the calendar.
  return *engine::CivilTime::FromTicks(Clock::UtcNowTicks());
}

}  // namespace

int64_t KEGUITools::NowTime() {
  return (Clock::LocalNowTicks() - LocalEpochTicks()) / Clock::TicksPerMillisecond;
}

void KEGUITools::SetServerTime(int64_t serverMilliseconds) {
  Clocks().serverTime = serverMilliseconds;
  // With a server time of 1,000,500 and NowTime at 1,000,000 the gap is 500, so when NowTime
  // reaches 1,003,000 GetServerTime gives 1,003,500.
  Clocks().deltaTimeS2C = serverMilliseconds - NowTime();
}

int64_t KEGUITools::GetServerTime() {
  return NowTime() + Clocks().deltaTimeS2C;
}

void KEGUITools::SetServerNextDayZeroTime(int64_t milliseconds) {
  Clocks().nextDayZeroTime = milliseconds;
}

int64_t KEGUITools::GetServerNextDayZeroTime() {
  // Reading changes the stored value: once the server clock reaches the boundary, the boundary
  // moves on by a day. The comparison includes equality, so a read exactly at midnight already
  // gives the following one.
  if (GetServerTime() >= Clocks().nextDayZeroTime) Clocks().nextDayZeroTime += kDayMilliseconds;
  return Clocks().nextDayZeroTime;
}

int64_t KEGUITools::GetNativeTimeMillisecond() {
  return Clock::UnixMilliseconds();
}

int64_t KEGUITools::UntilZeroSecond() {
  const int64_t local = Clock::LocalNowTicks();
  // The result runs from 86,400 at midnight down to 1 in the last second of the local day and is
  // never 0, as the remainder is at most 86,399.
  return 86'400 - (local % Clock::TicksPerDay) / Clock::TicksPerSecond;
}

int64_t KEGUITools::UntilUTCZeroTimeMillisecond() {
  // Dividing and multiplying back drops the time of day. The result is the moment of the next UTC
  // midnight, not the time left until it: throughout 1970-01-01 it is 86,399,000 + 1000 =
  // 86,400,000.
  const int64_t todayStart = Clock::UtcNowTicks() / Clock::TicksPerDay * Clock::TicksPerDay;
  const int64_t lastSecond = todayStart + Clock::TicksPerDay - Clock::TicksPerSecond;
  return EpochMilliseconds(lastSecond) + 1000;
}

int64_t KEGUITools::GetUTCSharpTimeMillisecond(int year, int month, int day) {
  const std::optional<int64_t> ticks = engine::CivilTime::ToTicks(year, month, day);
  if (!ticks) {
    throw std::out_of_range(
        Format("GetUTCSharpTimeMillisecond: {0}-{1}-{2} is not a date", year, month, day));
  }
  return EpochMilliseconds(*ticks);
}

int64_t KEGUITools::GetUTCSharpTimeMillisecond(int hour) {
  const engine::CivilTime today = UtcToday();
  // The hour is placed on the current UTC day, so the same argument gives another result after UTC
  // midnight. On 1970-01-02, hour 5 is 29 hours after the epoch, or 104,400,000.
  const std::optional<int64_t> ticks =
      engine::CivilTime::ToTicks(today.year, today.month, today.day, hour);
  if (!ticks) {
    throw std::out_of_range(Format("GetUTCSharpTimeMillisecond: {0} is not an hour", hour));
  }
  return EpochMilliseconds(*ticks);
}

std::string KEGUITools::FormatTime(const std::string& format, int64_t utcMilliseconds) {
  const std::optional<Date> date = KTool::GetDateTimeByUtcMilliseconds(utcMilliseconds, 0);
  if (!date) return {};
  const engine::CivilTime fields = date->Fields();
  // The format picks fields by index: {0} year, {1} month, {2} day, {3} hour, {4} minute, {5}
  // second, {6} day of the week.
  return Format(format, fields.year, fields.month, fields.day, fields.hour, fields.minute,
                fields.second, fields.dayOfWeek);
}

int64_t KEGUITools::ParesStrToDate(const std::string& timeStr, const std::string& formatStr) {
  // Empty input is logged and answered with -1, while text that does not fit the format throws, so
  // callers meet two kinds of failure.
  if (timeStr.empty() || formatStr.empty()) {
    LuaLog("!Input param1 timeStr or formatStr is null.");
    return -1;
  }
  const std::optional<int64_t> ticks = ParseExactDate(timeStr, formatStr);
  if (!ticks) {
    throw std::invalid_argument("String '" + timeStr + "' was not recognized as a valid DateTime.");
  }
  return EpochMilliseconds(*ticks);
}

}  // namespace orvessa
