/*
 * Publishes the clock and date calls of KEGUITools to scripts. Most are bound directly; lambdas
 * stand in where a name has two C++ overloads or where nil needs an answer other than an argument
 * error.
 */
#include <optional>
#include <string>

#include "core/lua/KEGUITools.h"
#include "core/lua/KEGUIToolsBindings.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void BindKEGUIToolsTime(lua::ClassBinder<>& binder) {
  binder.Static("NowTime", &KEGUITools::NowTime)
      .Static("SetServerTime", &KEGUITools::SetServerTime)
      .Static("GetServerTime", &KEGUITools::GetServerTime)
      .Static("SetServerNextDayZeroTime", &KEGUITools::SetServerNextDayZeroTime)
      .Static("GetServerNextDayZeroTime", &KEGUITools::GetServerNextDayZeroTime)
      .Static("GetNativeTimeMillisecond", &KEGUITools::GetNativeTimeMillisecond)
      .Static("UntilZeroSecond", &KEGUITools::UntilZeroSecond)
      .Static("UntilUTCZeroTimeMillisecond", &KEGUITools::UntilUTCZeroTimeMillisecond)
      .Static(
          "GetUTCSharpTimeMillisecond",
          [](int year, int month, int day) {
            // Both forms share one script name: three numbers mean a UTC date, a single number
            // means an hour of the current UTC day.
            return KEGUITools::GetUTCSharpTimeMillisecond(year, month, day);
          },
          [](int hour) { return KEGUITools::GetUTCSharpTimeMillisecond(hour); })
      .Static("FormatTime", &KEGUITools::FormatTime)
      // nil arguments are the empty text, which the toolkit answers with its complaint.
      .Static("ParesStrToDate", [](const std::optional<std::string>& timeStr,
                                   const std::optional<std::string>& formatStr) {
        // Nil for either text therefore ends in a log line and -1, not in a script error.
        return KEGUITools::ParesStrToDate(timeStr.value_or(""), formatStr.value_or(""));
      });
}

}  // namespace orvessa
