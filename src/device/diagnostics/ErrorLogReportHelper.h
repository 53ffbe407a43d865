#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/settings/ComponentSingleton.h"
#include "device/diagnostics/ErrorLogReportHelperPending.h"
#include "platform/engine/routine/Routine.h"

namespace orvessa {

// The error reporter: collects the distinct error messages of the engine log and posts them in
// batches to the report address the configuration gives, under the game's two keys and the
// player's server and game ids. A collection window opens with the first new error; a batch
// goes when ten errors are pending at a report, or when the window ends (600 s) with any
// pending, and only once both ids are known. A failed upload is tried again about 30 s later,
// three times, before it waits for the next trigger. One upload is in flight at a time; a
// success takes out only the errors it carried. A component singleton, as a rule on the entry's
// child object "ErrorReport". Main thread only.
class ErrorLogReportHelper : public ComponentSingleton<ErrorLogReportHelper> {
  ENGINE_COMPONENT(ErrorLogReportHelper)

 public:
  // The name of the entry object's child that carries the reporter.
  static constexpr const char* ChildName = "ErrorReport";
  // The first characters of every batch.
  static constexpr const char* ERROR_LOG_PREFIX = "S1 Error Log:";
  // Pending distinct errors that start an upload at a report.
  static constexpr int32_t MAX_LOG_COUNT = 10;
  // Length of the collection window, in seconds.
  static constexpr int32_t MAX_INTERVAL_TIME = 600;
  // Retries after a failed upload.
  static constexpr int32_t MAX_RETRY_COUNT = 3;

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
  // Pending errors: message -> message, line feed, stack text; in the order first seen.
  PendingErrors errorCountMap;
  int32_t retryCount = 0;
  // A collection window is open.
  bool isCountTime = false;
  // Start of the window, whole seconds since 1970-01-01 UTC.
  int64_t countTimeStart = 0;

 protected:
  // The window's end, checked after the frame's updates.
  void OnLateTick() override;

 private:
  // The request's signature: MD5 (lower-case hex) of the UTF-8 of both keys, both ids and the
  // first 30 characters of the data, with nothing between them.
  static std::string Encrypt(const std::string& gameKey, const std::string& hotConfigKey,
                             const std::string& serverId, const std::string& gid,
                             const std::string& data);

  void BeginUpload();
  engine::Routine Upload();
  void OnUploadFailed(const std::string& error);
  void OnUploadSucceeded(const std::vector<std::string>& sent);

  bool uploading_ = false;
  // The last address refused for not being https, warned about once.
  std::string refusedUrl_;
};

}  // namespace orvessa
