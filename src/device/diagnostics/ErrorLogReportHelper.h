#pragma once

#include <optional>
#include <string>

#include "core/settings/ComponentSingleton.h"

namespace orvessa {

// The error reporter: holds what a report is filed under (the game and its hot configuration,
// the address reports go to, the player's server, game id and role name) and whether reports
// are wanted at all. The configuration keys and the scripts' commands write the fields; nothing
// here sends. A component singleton, as a rule on the entry's child object "ErrorReport".
// Main thread only.
class ErrorLogReportHelper : public ComponentSingleton<ErrorLogReportHelper> {
  ENGINE_COMPONENT(ErrorLogReportHelper)

 public:
  // The name of the entry object's child that carries the reporter.
  static constexpr const char* ChildName = "ErrorReport";

  // The reporter: the instance, else the one on the entry object's child "ErrorReport"; null
  // when there is neither.
  static ErrorLogReportHelper* Find();

  // Collects an error (logString, with its stack text) and begins an upload when enough are
  // pending (checkCount) or, without checkCount, when any are.
  void ReportErrorLog(const std::optional<std::string>& logString,
                      const std::optional<std::string>& stacktrace, bool checkCount);

  bool needReport = false;
  std::string gameKey;
  std::string hotConfigKey;
  std::string reportUrl;
  std::string serverId;
  std::string gid;
  std::string roleName;
};

}  // namespace orvessa
