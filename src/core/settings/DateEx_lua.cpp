#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/CoreSubsystem.h"
#include "core/settings/DateEx.h"
#include "core/settings/SettingsScriptTypes.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

void BindConstants(lua::ClassBinder<>& binder) {
  binder
      .StaticField("fmt_yyyy_MM_dd_HH_mm_ss",
                   [] { return std::string(DateEx::fmt_yyyy_MM_dd_HH_mm_ss); })
      .StaticField("fmt_yyyy_MM_dd_HH_mm_ss_fname",
                   [] { return std::string(DateEx::fmt_yyyy_MM_dd_HH_mm_ss_fname); })
      .StaticField("fmt_MM_dd_HH_mm", [] { return std::string(DateEx::fmt_MM_dd_HH_mm); })
      .StaticField("fmt_yyyy_MM_dd", [] { return std::string(DateEx::fmt_yyyy_MM_dd); })
      .StaticField("fmt_yyyyMMdd", [] { return std::string(DateEx::fmt_yyyyMMdd); })
      .StaticField("fmt_yyyyMMddHHmm", [] { return std::string(DateEx::fmt_yyyyMMddHHmm); })
      .StaticField("fmt_HH_mm_ss", [] { return std::string(DateEx::fmt_HH_mm_ss); })
      .StaticField("TIME_MILLISECOND", [] { return DateEx::TIME_MILLISECOND; })
      .StaticField("TIME_SECOND", [] { return DateEx::TIME_SECOND; })
      .StaticField("TIME_MINUTE", [] { return DateEx::TIME_MINUTE; })
      .StaticField("TIME_HOUR", [] { return DateEx::TIME_HOUR; })
      .StaticField("TIME_DAY", [] { return DateEx::TIME_DAY; })
      .StaticField("TIME_WEEK", [] { return DateEx::TIME_WEEK; })
      .StaticField("TIME_YEAR", [] { return DateEx::TIME_YEAR; });
}

}  // namespace

// Dates cross as {ticks = , kind = } tables (SettingsScriptTypes.h); DateKind holds the kind
// numbers.
void RegisterDateEx(lua::LuaState& state) {
  lua::ClassBinder<> kinds(state, "DateKind");
  kinds.StaticField("Unspecified", [] { return DateKind::Unspecified; })
      .StaticField("Local", [] { return DateKind::Local; })
      .StaticField("Utc", [] { return DateKind::Utc; });

  lua::ClassBinder<> binder(state, "DateEx");
  BindConstants(binder);
  binder.StaticField("dat0", [] { return DateEx::dat0; })
      .Static("JavaDate", &DateEx::JavaDate)
      .Static("ToJavaDate", &DateEx::ToJavaDate)
      // A function from a unit key ("Day", "Hour", "Minutes", "Second") to its text; nil
      // makes every key stand for its own text again.
      .Static("SetLanguageLookup", &DateEx::SetLanguageLookup);
  binder.Static("Now", &DateEx::Now)
      .Static("NowMS", &DateEx::NowMS)
      .Static("ToJavaNTimeLong", &DateEx::ToJavaNTimeLong)
      .Static("NowString", &DateEx::NowString)
      .Static("NowStrYyyyMMdd", &DateEx::NowStrYyyyMMdd)
      .Static("NxtStrYyyyMMdd", &DateEx::NxtStrYyyyMMdd)
      .Static("NowStrYyyyMMddHHmm", &DateEx::NowStrYyyyMMddHHmm)
      .Static("NxtStrYyyyMMddHHmm", &DateEx::NxtStrYyyyMMddHHmm)
      .Static(
          "Format", [](std::string_view pattern) { return DateEx::Format(pattern); },
          [](const Date& date, std::string_view pattern) { return DateEx::Format(date, pattern); })
      .Static("FormatByMs", &DateEx::FormatByMs)
      .Static("NewDateLong", &DateEx::NewDateLong)
      .Static("IsSameDateStr", &DateEx::IsSameDateStr)
      .Static("IsBeforeNow4yyMMddHHmm", &DateEx::IsBeforeNow4yyMMddHHmm)
      // Days, hours, minutes, seconds, milliseconds as an array.
      .Static("GetTimeArray",
              [](int64_t milliseconds) {
                const std::array<int32_t, 5> parts = DateEx::GetTimeArray(milliseconds);
                return std::vector<lua::Value>(parts.begin(), parts.end());
              })
      .Static("ToHHMMSS", &DateEx::ToHHMMSS)
      .Static("ToStrEn", &DateEx::ToStrEn)
      .Static("ToStrCn", &DateEx::ToStrCn)
      .Static("ToTimeStr", &DateEx::ToTimeStr)
      .Static("ToTimeStr2", &DateEx::ToTimeStr2)
      .Static("ToTimeStr3", &DateEx::ToTimeStr3)
      .Static("ToTimeCost", &DateEx::ToTimeCost);
}

}  // namespace orvessa
