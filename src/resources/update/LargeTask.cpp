#include "resources/update/LargeTask.h"

#include <utility>

#include "core/helper/TextFormat.h"
#include "core/net/NetworkHttp.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/time/Time.h"
#include "platform/http/Request.h"
#include "resources/update/DownloadTask.h"
#include "resources/update/EntryRoutines.h"
#include "resources/update/FileMd5.h"
#include "resources/update/PersistentFiles.h"

namespace orvessa {

namespace {

constexpr double kReportInterval = 0.3;
// The share of the progress given to the download; the checksum gets the rest.
constexpr float kDownFilePart = 0.9f;

double Now() {
  return engine::Time::RealtimeSinceStartupAsDouble();
}

}  // namespace

LargeTask::LargeTask(std::string url, std::string path, int32_t len)
    : url_(std::move(url)), path_(std::move(path)), len_(len) {}

void LargeTask::Setprogress(float value) {
  currentProgress_ = value;
  if (!updateAction_.IsEmpty()) {
    updateAction_.Call({lua::Value(path_), lua::Value(static_cast<int32_t>(value * 10000.0f))});
  }
}

void LargeTask::Start() {
  if (url_.empty()) {
    ended_ = true;
    return;
  }
  Setprogress(0.0f);
  errorInfo_.clear();
  engine::Debug::Log(
      Format("--- LargeTask url:{0} path:{1} \n", NetworkHttp::AddressForLog(url_), path_));
  std::optional<std::string> target = persistent_files::Confine(path_, "LargeTask");
  if (!target) {
    Setprogress(1.0f);
    Report(2, {});
    return;
  }
  const std::shared_ptr<LargeTask> self = weak_from_this().lock();
  if (!self) {
    engine::Debug::LogError("LargeTask: a task must be held by a shared pointer to start");
    return;
  }
  StartOnEntry("LargeTask", Download(self, std::move(*target)));
}

engine::Routine LargeTask::Download(std::shared_ptr<LargeTask> self, std::string target) {
  engine::http::FileLimits limits;
  limits.stallSeconds = kUpdateStallSeconds;
  limits.maxBytes = self->len_ > 0 ? self->len_ : 0;
  limits.expectedBytes = limits.maxBytes;
  const std::shared_ptr<engine::http::Request> request =
      engine::http::Request::GetToFile(self->url_, target, limits);
  double nextReport = Now() + kReportInterval;
  while (!request->IsDone()) {
    if (Now() > nextReport) {
      self->Setprogress(request->Progress() * kDownFilePart);
      nextReport = Now() + kReportInterval;
    }
    auto wait = engine::Yield::NextFrame();
    co_yield std::move(wait);
  }
  if (!request->Succeeded()) {
    // A file that did not arrive cannot be hashed: the failure is reported at once.
    engine::Debug::LogError(request->Error());
    self->errorInfo_ = request->Error();
    self->Setprogress(1.0f);
    self->Report(2, {});
    co_return;
  }
  int32_t code = self->errorInfo_.empty() ? 1 : 3;
  self->Setprogress(kDownFilePart);
  self->isMD5Done_ = false;
  if (!StartOnEntry("LargeTask", Checksum(self, target))) {
    self->hashFailed_ = true;
    self->isMD5Done_ = true;
  }
  engine::Debug::Log(Format("Successfully downloaded and saved to {0}", self->path_));
  nextReport = Now() + kReportInterval;
  while (!self->isMD5Done_) {
    if (Now() > nextReport) {
      self->Setprogress(kDownFilePart + (1.0f - kDownFilePart) * self->progressMD5_);
      nextReport = Now() + kReportInterval;
    }
    auto wait = engine::Yield::NextFrame();
    co_yield std::move(wait);
  }
  if (self->hashFailed_) code = 3;
  self->Setprogress(1.0f);
  self->Report(code, self->hashFailed_ ? std::string() : self->textMD5_);
}

engine::Routine LargeTask::Checksum(std::shared_ptr<LargeTask> self, std::string target) {
  self->isMD5Done_ = false;
  self->progressMD5_ = 0.0f;
  auto first = engine::Yield::NextFrame();
  co_yield std::move(first);
  FileMd5 sum;
  if (!sum.Open(target)) {
    engine::Debug::LogError("LargeTask: " + sum.Error());
    self->hashFailed_ = true;
    self->isMD5Done_ = true;
    co_return;
  }
  while (sum.ReadBlock() > 0) {
    self->progressMD5_ = sum.Total() > 0 ? static_cast<float>(static_cast<double>(sum.Position()) /
                                                              static_cast<double>(sum.Total()))
                                         : 1.0f;
    auto wait = engine::Yield::NextFrame();
    co_yield std::move(wait);
  }
  engine::Debug::Log(Format("--- Check fileSize:{0} totalLen={1} \n", sum.Position(), sum.Total()));
  if (!sum.Error().empty()) {
    engine::Debug::LogError("LargeTask: " + sum.Error());
    self->hashFailed_ = true;
  }
  self->textMD5_ = sum.Finish();
  self->isMD5Done_ = true;
  engine::Debug::Log(Format("--- Check {0} md5:{1} \n", self->path_, self->textMD5_));
}

void LargeTask::Report(int32_t code, const std::string& md5) {
  if (reported_) return;
  reported_ = true;
  ended_ = true;
  finishedCode_ = code;
  const std::shared_ptr<LargeTask> keep = weak_from_this().lock();
  if (!finishedAction_.IsEmpty()) finishedAction_.Call({lua::Value(code), lua::Value(md5)});
  if (handler_) handler_->Handle(code, *this);
}

}  // namespace orvessa
