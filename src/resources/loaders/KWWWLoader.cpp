#include "resources/loaders/KWWWLoader.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/time/Time.h"
#include "platform/http/Download.h"
#include "resources/loaders/KResourceModule.h"
#include "resources/update/AnswerLimits.h"
#include "resources/update/PersistentFiles.h"

namespace orvessa {

namespace {

bool FileExists(const std::string& path) {
  std::error_code failure;
  return std::filesystem::is_regular_file(path, failure);
}

// Runs `action` when the routine that holds it ends, also when the routine is stopped with
// its host (its frame is destroyed then), so the shared count and the monitor flag never stay
// set by a routine that is gone.
template <class Action>
class AtRoutineEnd {
 public:
  explicit AtRoutineEnd(Action action) : action_(std::move(action)) {}
  ~AtRoutineEnd() { action_(); }
  AtRoutineEnd(const AtRoutineEnd&) = delete;
  AtRoutineEnd& operator=(const AtRoutineEnd&) = delete;

 private:
  Action action_;
};

// A file url is read only inside the application's readable folders (the one confinement
// of the scripts' file operations); its path must be a full one, since the download reads it
// as it is. Other urls pass: the download fetches only web addresses and fails the rest.
bool AdmitsFileUrl(const std::string& url) {
  const std::string path = engine::http::Download::FilePathOf(url);
  if (path.empty()) return true;
  if (path.front() != '/') {
    Log::Error("KWWWLoader: refused the url '{0}': a file url names a full path", url);
    return false;
  }
  return persistent_files::Confine(path, persistent_files::Access::Read, "KWWWLoader").has_value();
}

}  // namespace

std::shared_ptr<KWWWLoader> KWWWLoader::Load(const std::string& url,
                                             const LoaderDelgate& callback) {
  return AutoNew<KWWWLoader>(url, callback);
}

int64_t KWWWLoader::Size() const {
  return www_ ? static_cast<int64_t>(www_->BytesDownloaded()) : 0;
}

float KWWWLoader::LoadSpeed() const {
  const float seconds = finishLoadTime_ - beginLoadTime_;
  // A download that completed within one instant of game time has no measurable speed.
  if (!IsCompleted() || seconds <= 0.0F) return 0.0F;
  return static_cast<float>(Size()) / seconds;
}

std::vector<std::shared_ptr<KWWWLoader>>& KWWWLoader::WWWLoadersStack() {
  static std::vector<std::shared_ptr<KWWWLoader>> stack;
  return stack;
}

void KWWWLoader::ResetStatics() {
  WWWLoadersStack().clear();
  WWWLoadingCount = 0;
  monitorRunning_ = false;
  ++generation_;
}

void KWWWLoader::Init(const std::string& url, LoaderInitArgs args) {
  AbstractResourceLoader::Init(url, args);
  WWWLoadersStack().push_back(std::static_pointer_cast<KWWWLoader>(shared_from_this()));
  if (!monitorRunning_) {
    monitorRunning_ = true;
    KResourceModule::StartLoaderRoutine(MonitorRoutine());
  }
}

bool KWWWLoader::MayStartNext() {
  if (WWWLoadingCount >= MAX_WWW_COUNT) return false;
  // Queued loading: one download at a time. (Waiting until no download loader exists at all
  // would never end: every pending download is such a loader itself.)
  return !KResourceModule::LoadByQueue || WWWLoadingCount == 0;
}

engine::Routine KWWWLoader::MonitorRoutine() {
  const int32_t generation = generation_;
  const AtRoutineEnd forget([generation] {
    if (generation == generation_) monitorRunning_ = false;
  });
  auto first = engine::Yield::NextFrame();
  co_yield std::move(first);
  auto& stack = WWWLoadersStack();
  while (generation == generation_ && !stack.empty()) {
    while (generation == generation_ && !MayStartNext()) {
      auto frame = engine::Yield::NextFrame();
      co_yield std::move(frame);
    }
    if (generation != generation_ || stack.empty()) break;
    std::shared_ptr<KWWWLoader> next = std::move(stack.back());
    stack.pop_back();
    KResourceModule::StartLoaderRoutine(DownloadRoutine(std::move(next)));
  }
}

engine::Routine KWWWLoader::DownloadRoutine(std::shared_ptr<KWWWLoader> self) {
  const int32_t generation = generation_;
  const std::string url = self->Url();
  KResourceModule::LogRequest("WWW", url);
  if (!AdmitsFileUrl(url)) {
    Log::Error("[KWWWLoader:Error]{0} {1}", "the file url was refused", url);
    self->SetProgress(1.0F);
    self->OnFinish(nullptr);
    co_return;
  }
  const float startTime = engine::Time::RealtimeSinceStartup();
  // Over HTTP the answer is bounded by the deployment's cap and time-out.
  const std::shared_ptr<engine::http::Download> www = engine::http::Download::Start(
      url, answer_limits::TimeoutSeconds(), answer_limits::MaxBytes());
  self->www_ = www;
  self->beginLoadTime_ = engine::Time::TimeSeconds();
  ++WWWLoadingCount;
  www->priority = engine::Application::BackgroundLoadingPriority();
  bool counted = true;
  const AtRoutineEnd uncount([generation, &counted] {
    if (counted && generation == generation_) --WWWLoadingCount;
  });

  while (!www->IsDone()) {
    self->SetProgress(www->Progress());
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  }
  auto settle = engine::Yield::NextFrame();
  co_yield std::move(settle);

  if (generation == generation_) --WWWLoadingCount;
  counted = false;
  self->SetProgress(1.0F);

  if (self->IsReadyDisposed() || self->IsDisposedFinished()) {
    Log::Error("[KWWWLoader]Too early release: {0}", url);
    self->OnFinish(nullptr);
  } else if (!www->Error().empty()) {
    const std::string path = engine::http::Download::FilePathOf(url);
    if (!path.empty()) Log::Error("File {0} Exist State: {1}", path, FileExists(path));
    Log::Error("[KWWWLoader:Error]{0} {1}", www->Error(), url);
    self->OnFinish(nullptr);
  } else {
    KResourceModule::LogLoadTime("WWW", url, startTime);
    self->SetDesc(Format("{0}K", static_cast<double>(www->Bytes().size()) / 1024.0));
    self->OnFinish(www);
  }
  // Disposed before it completed: no DoDispose runs, so the content is freed here.
  if (self->IsDisposedFinished()) {
    www->Dispose();
    self->www_.reset();
  }
}

void KWWWLoader::OnFinish(const LoaderResult& result) {
  finishLoadTime_ = engine::Time::TimeSeconds();
  AbstractResourceLoader::OnFinish(result);
}

void KWWWLoader::DoDispose() {
  if (www_) {
    www_->Dispose();
    www_.reset();
  }
}

}  // namespace orvessa
