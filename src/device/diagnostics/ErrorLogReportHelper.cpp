#include "device/diagnostics/ErrorLogReportHelper.h"

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "core/entry/KSGame.h"
#include "core/helper/TextUnits.h"
#include "core/lua/UriDataString.h"
#include "device/diagnostics/ErrorLogReportHelperRequest.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/time/Clock.h"
#include "platform/http/Request.h"
#include "resources/update/DownLoadHelper.h"

namespace orvessa {

namespace {

// Characters of the data that enter the signature.
constexpr int kSignedDataUnits = 30;
// A failed upload re-opens the window this long before its end, so the batch goes again then.
constexpr int64_t kRetryDelaySeconds = 30;
// Bounds one upload: with one upload at a time, a peer that never answers must not hold back
// every later report. A time-out is a network error, retried like any other.
constexpr double kUploadTimeoutSeconds = 60.0;

int64_t Now() {
  return engine::Clock::UnixSeconds();
}

}  // namespace

// Named, not file-local: the upload routine's frame holds it, and GCC refuses a file-local type
// there when the source is compiled as part of a merged batch.
namespace error_report_upload {

// Marks the reporter busy for as long as an upload routine lives, however it ends.
class UploadMark {
 public:
  explicit UploadMark(bool& uploading) : uploading_(uploading) { uploading_ = true; }
  ~UploadMark() { uploading_ = false; }
  UploadMark(const UploadMark&) = delete;
  UploadMark& operator=(const UploadMark&) = delete;

 private:
  bool& uploading_;
};

}  // namespace error_report_upload

const engine::TypeInfo& ErrorLogReportHelper::StaticType() {
  static const engine::TypeInfo type("ErrorLogReportHelper", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<ErrorLogReportHelper>(); });
  return type;
}

ErrorLogReportHelper* ErrorLogReportHelper::Find() {
  if (ErrorLogReportHelper* reporter = Instance()) return reporter;
  // A reporter whose object has not woken yet (an inactive child) is still the entry's own.
  KSGame* entry = KSGame::Instance();
  if (!entry || !entry->GetSceneObject()) return nullptr;
  engine::Transform* child = entry->GetSceneObject()->GetTransform()->Find(ChildName);
  if (!child) return nullptr;
  return child->GetSceneObject()->GetComponent<ErrorLogReportHelper>();
}

void ErrorLogReportHelper::ReportErrorLog(const std::optional<std::string>& logString,
                                          const std::optional<std::string>& stacktrace,
                                          bool checkCount) {
  if (!needReport) return;
  if (logString && stacktrace && errorCountMap.Add(*logString, *logString + "\n" + *stacktrace) &&
      !isCountTime) {
    retryCount = MAX_RETRY_COUNT;
    countTimeStart = Now();
    isCountTime = true;
  }
  if (errorCountMap.Empty()) return;
  if (checkCount && errorCountMap.Size() < static_cast<size_t>(MAX_LOG_COUNT)) return;
  if (serverId.empty() || gid.empty()) return;
  BeginUpload();
}

void ErrorLogReportHelper::OnLateTick() {
  if (!isCountTime || Now() - countTimeStart <= MAX_INTERVAL_TIME) return;
  isCountTime = false;
  ReportErrorLog(std::nullopt, std::nullopt, false);
}

std::string ErrorLogReportHelper::Encrypt(const std::string& gameKey,
                                          const std::string& hotConfigKey,
                                          const std::string& serverId, const std::string& gid,
                                          const std::string& data) {
  const std::string signedText =
      gameKey + hotConfigKey + serverId + gid + TextUnits::Substring(data, 0, kSignedDataUnits);
  const auto* bytes = reinterpret_cast<const uint8_t*>(signedText.data());
  return DownLoadHelper::GetMD5(std::span<const uint8_t>(bytes, signedText.size()), 0);
}

void ErrorLogReportHelper::BeginUpload() {
  // The batch in flight goes out of the collection only when it arrives; a second upload would
  // carry the same errors again.
  if (uploading_) return;
  if (!IsErrorReportAddressAllowed(reportUrl)) {
    if (refusedUrl_ != reportUrl) {
      refusedUrl_ = reportUrl;
      engine::Debug::LogWarning(
          "ErrorLogReportHelper: error reports go to https addresses only (plain http only to "
          "this machine); the report address is refused, nothing is sent.");
    }
    return;
  }
  StartRoutine(Upload());
}

engine::Routine ErrorLogReportHelper::Upload() {
  const error_report_upload::UploadMark mark(uploading_);
  const ErrorBatch batch = BuildErrorBatch(errorCountMap, ERROR_LOG_PREFIX);
  engine::http::Form form;
  form.AddField("data", batch.text);
  engine::http::Headers headers{{"gameKey", gameKey},
                                {"hotConfigKey", hotConfigKey},
                                {"serverId", serverId},
                                {"gid", gid},
                                {"Content-Type", "application/x-www-form-urlencoded"}};
  if (!roleName.empty()) headers.push_back({"name", EscapeUriDataString(roleName)});
  headers.push_back({"sign", Encrypt(gameKey, hotConfigKey, serverId, gid, batch.text)});
  std::shared_ptr<engine::http::Request> request =
      engine::http::Request::PostForm(reportUrl, form, std::move(headers), kUploadTimeoutSeconds);
  engine::Yield answer = engine::Yield::Until(request);
  co_yield std::move(answer);
  if (request->Succeeded()) {
    OnUploadSucceeded(batch.messages);
  } else {
    OnUploadFailed(request->Error());
  }
  request.reset();
}

void ErrorLogReportHelper::OnUploadFailed(const std::string& error) {
  // The request's own error text only: the keys, the sign and the batch stay out of the log.
  engine::Debug::LogWarning("ErrorLogReportHelper: the error report failed: " + error);
  if (retryCount > 0) {
    countTimeStart = Now() - (MAX_INTERVAL_TIME - kRetryDelaySeconds);
    isCountTime = true;
    --retryCount;
  } else {
    countTimeStart = Now();
    retryCount = MAX_RETRY_COUNT;
  }
}

void ErrorLogReportHelper::OnUploadSucceeded(const std::vector<std::string>& sent) {
  errorCountMap.Remove(sent);
  isCountTime = false;
  // Errors that came during the upload, or did not fit its batch, start a window of their own.
  if (!errorCountMap.Empty()) {
    retryCount = MAX_RETRY_COUNT;
    countTimeStart = Now();
    isCountTime = true;
  }
}

}  // namespace orvessa
