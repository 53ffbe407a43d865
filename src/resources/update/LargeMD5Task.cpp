#include "resources/update/LargeMD5Task.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/time/Time.h"
#include "resources/update/EntryRoutines.h"
#include "resources/update/FileMd5.h"
#include "resources/update/PersistentFiles.h"

namespace orvessa {

namespace {

constexpr double kSliceSeconds = 0.3;

double Now() {
  return engine::Time::RealtimeSinceStartupAsDouble();
}

}  // namespace

LargeMD5Task::LargeMD5Task(std::string path, int32_t len) : path_(std::move(path)), len_(len) {}

void LargeMD5Task::Setprogress(float value) {
  currentProgress_ = value;
  if (!updateAction_.IsEmpty()) {
    updateAction_.Call({lua::Value(path_), lua::Value(static_cast<int32_t>(value * 100.0f))});
  }
}

void LargeMD5Task::Start() {
  Setprogress(0.0f);
  errorInfo_.clear();
  const std::shared_ptr<LargeMD5Task> self = weak_from_this().lock();
  if (!self) {
    engine::Debug::LogError("LargeMD5Task: a task must be held by a shared pointer to start");
    return;
  }
  StartOnEntry("LargeMD5Task", Driver(self));
}

engine::Routine LargeMD5Task::Driver(std::shared_ptr<LargeMD5Task> self) {
  self->result_ = 1;
  self->Setprogress(0.0f);
  const std::optional<std::string> target =
      persistent_files::Confine(self->path_, persistent_files::Access::Read, "LargeMD5Task");
  engine::Routine checksum = Checksum(self, target.value_or(std::string()));
  double nextReport = Now() + kSliceSeconds;
  while (true) {
    try {
      if (checksum.Step().ended) break;
    } catch (const std::exception& error) {
      engine::Debug::LogError(Format("Error:{0}\n", error.what()));
      self->result_ = 3;
      self->textMD5_.clear();
      self->isMD5Done_ = true;
    }
    if (Now() > nextReport) {
      self->Setprogress(self->progressMD5_);
      nextReport = Now() + kSliceSeconds;
      auto wait = engine::Yield::NextFrame();
      co_yield std::move(wait);
    }
    if (self->isMD5Done_) {
      engine::Debug::Log(Format("---MD5 Done, md5:{0} \n", self->textMD5_));
      break;
    }
  }
  auto last = engine::Yield::NextFrame();
  co_yield std::move(last);
  self->Setprogress(1.0f);
  if (self->reported_) co_return;
  self->reported_ = true;
  if (!self->finishedAction_.IsEmpty()) {
    self->finishedAction_.Call({lua::Value(self->result_), lua::Value(self->textMD5_)});
  }
  if (self->handler_) self->handler_->Handle(self->result_, *self);
}

engine::Routine LargeMD5Task::Checksum(std::shared_ptr<LargeMD5Task> self, std::string target) {
  self->isMD5Done_ = false;
  self->progressMD5_ = 0.0f;
  auto first = engine::Yield::NextFrame();
  co_yield std::move(first);
  if (target.empty()) throw std::runtime_error("the path '" + self->path_ + "' was refused");
  FileMd5 sum;
  if (!sum.Open(target)) throw std::runtime_error(sum.Error());
  double sliceEnd = Now() + kSliceSeconds;
  while (sum.ReadBlock() > 0) {
    self->progressMD5_ = sum.Total() > 0 ? static_cast<float>(static_cast<double>(sum.Position()) /
                                                              static_cast<double>(sum.Total()))
                                         : 1.0f;
    if (Now() > sliceEnd) {
      sliceEnd = Now() + kSliceSeconds;
      auto wait = engine::Yield::NextFrame();
      co_yield std::move(wait);
    }
  }
  if (!sum.Error().empty()) throw std::runtime_error(sum.Error());
  self->textMD5_ = sum.Finish();
  self->isMD5Done_ = true;
}

}  // namespace orvessa
