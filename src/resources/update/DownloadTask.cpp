#include "resources/update/DownloadTask.h"

#include <utility>
#include <vector>

#include "core/entry/KSGame.h"
#include "core/helper/TextFormat.h"
#include "core/net/NetworkHttp.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/time/Time.h"
#include "platform/http/Request.h"
#include "resources/update/AnswerLimits.h"
#include "resources/update/EntryRoutines.h"
#include "resources/update/PersistentFiles.h"

namespace orvessa {

namespace {

constexpr double kReportInterval = 0.3;
constexpr int64_t kOneMiB = 1048576;

int32_t TimeoutFor(const std::string& path, int64_t len) {
  if (path.empty()) return 3;
  if (len < kOneMiB) return 10;
  if (len < 10 * kOneMiB) return 60;
  return 0;
}

double Now() {
  return engine::Time::RealtimeSinceStartupAsDouble();
}

}  // namespace

DownloadTask::DownloadTask(std::string url, std::string path, int64_t len)
    : url_(std::move(url)),
      path_(std::move(path)),
      len_(len),
      webTimeout_(TimeoutFor(path_, len)) {}

void DownloadTask::Start() {
  if (running_ || isFinished_) {
    engine::Debug::LogWarning(Format("DownloadTask {0}: already {1}, not started again",
                                     NetworkHttp::AddressForLog(url_),
                                     running_ ? "running" : "finished"));
    return;
  }
  if (url_.empty()) {
    Finish(2);
    return;
  }
  std::string target;
  if (!path_.empty()) {
    std::optional<std::string> confined = persistent_files::Confine(path_, "DownloadTask");
    if (!confined) {
      Finish(2);
      return;
    }
    target = std::move(*confined);
  }
  const std::shared_ptr<DownloadTask> self = weak_from_this().lock();
  if (!self) {
    engine::Debug::LogError("DownloadTask: a task must be held by a shared pointer to start");
    return;
  }
  running_ = true;
  routine_ = StartOnEntry("DownloadTask", Download(self, std::move(target)));
  if (!routine_) running_ = false;
}

std::shared_ptr<engine::http::Request> DownloadTask::NewRequest(const std::string& target) const {
  if (target.empty())
    return engine::http::Request::Get(url_, webTimeout_, answer_limits::MaxBytes());
  engine::http::FileLimits limits;
  limits.timeoutSeconds = webTimeout_;
  limits.stallSeconds = webTimeout_ > 0 ? 0.0 : kUpdateStallSeconds;
  limits.maxBytes = len_ > 0 ? len_ : 0;
  limits.expectedBytes = limits.maxBytes;
  return engine::http::Request::GetToFile(url_, target, limits);
}

engine::Routine DownloadTask::Download(std::shared_ptr<DownloadTask> self, std::string target) {
  bool succeeded = false;
  for (int32_t attempt = 0; attempt < self->retryCount_ && !succeeded; ++attempt) {
    const std::shared_ptr<engine::http::Request> request = self->NewRequest(target);
    self->request_ = request;
    double nextReport = Now() + kReportInterval;
    while (!request->IsDone()) {
      if (Now() > nextReport && !self->updateAction_.IsEmpty()) {
        self->ReportProgress(static_cast<int32_t>(request->Progress() * 100.0f));
        nextReport = Now() + kReportInterval;
      }
      auto wait = engine::Yield::NextFrame();
      co_yield std::move(wait);
    }
    succeeded = request->Succeeded();
    if (request->IsTooLarge()) answer_limits::WarnTooLong("DownloadTask", self->url_);
    if (!succeeded) {
      engine::Debug::LogWarning(Format("DownloadTask {0}: attempt {1} failed, {2}",
                                       NetworkHttp::AddressForLog(self->url_), attempt + 1,
                                       request->Error()));
    } else if (target.empty()) {
      self->downloadData_ = std::make_shared<const std::vector<uint8_t>>(request->Bytes());
    }
  }
  self->ReportProgress(100);
  self->request_.reset();
  self->running_ = false;
  self->routine_ = {};
  self->Finish(succeeded ? 1 : 2);
}

void DownloadTask::ReportProgress(int32_t percent) const {
  if (updateAction_.IsEmpty()) return;
  updateAction_.Call({lua::Value(path_), lua::Value(percent)});
}

void DownloadTask::Finish(int32_t code) {
  if (isFinished_) return;
  isFinished_ = true;
  // The handler may drop the last other reference to this task.
  const std::shared_ptr<DownloadTask> keep = weak_from_this().lock();
  if (handler_) handler_->Handle(code, *this);
  if (!finishedAction_.IsEmpty()) {
    finishedAction_.Call(
        {lua::Value(code),
         lua::Value(path_.empty() ? std::string() : persistent_files::Join(path_))});
  }
}

void DownloadTask::Kill() {
  if (!running_) return;
  const std::shared_ptr<DownloadTask> keep = weak_from_this().lock();
  running_ = false;
  if (request_) {
    const std::shared_ptr<engine::http::Request> request = std::move(request_);
    request->Abort();
  }
  const engine::RoutineHandle routine = std::exchange(routine_, {});
  if (KSGame* entry = KSGame::Instance()) entry->StopRoutine(routine);
}

}  // namespace orvessa
