/*
 * Runs the life of shared loaders, from request to disposal. Obtain finds or makes the loader for
 * a type and url, counts the caller and attaches the callback; OnFinish later stores the result
 * and runs the callbacks. When Release brings the count down to zero, the loader joins a waiting
 * list but stays in its table, so a new request can revive it. A disposal pass takes those that
 * waited long enough, removes them from list and table, and frees their results. LoaderTables
 * holds the tables, the list and the time of the last pass for all types.
 */
#include "resources/loaders/AbstractResourceLoader.h"

#include <exception>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "core/helper/Helper.h"
#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/time/Time.h"
#include "resources/loaders/KResourceModule.h"
#include "resources/loaders/LoaderDiagnostics.h"

namespace orvessa {

namespace {

// Together with std::equal_to<>, is_transparent allows a lookup by string_view or C string without
// building a std::string first.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

using UrlTable = std::unordered_map<std::string, std::shared_ptr<AbstractResourceLoader>, TextHash,
                                    std::equal_to<>>;

float Now() {
  return engine::Time::RealtimeSinceStartup();
}

bool LogsResources(int32_t level) {
  return AppDefine::LogRes >= level;
}

}  // namespace

// The process-wide state of the loaders: one table of shared loaders per loader type, and the
// released loaders waiting for their disposal.
class ORVESSA_INTERNAL LoaderTables {
 public:
  // The shared pointer keeps a loader alive while it waits, even one that is in no table and has
  // no holder left.
  struct Waiting {
    std::shared_ptr<AbstractResourceLoader> loader;
    float releasedAt = 0.0F;
  };

  static LoaderTables& Get() {
    static LoaderTables tables;
    return tables;
  }

  // Makes an empty table for a type seen for the first time. The reference stays valid while other
  // types are added, because unordered_map does not move its elements when it grows.
  UrlTable& TableOf(std::string_view typeName) {
    auto found = byType.find(typeName);
    if (found == byType.end()) found = byType.emplace(std::string(typeName), UrlTable()).first;
    return found->second;
  }

  void StartWaiting(AbstractResourceLoader& loader, float releasedAt) {
    // A loader has at most one entry, found through waitingIndex_; a repeated release only
    // restarts its delay.
    if (loader.waitingIndex_ >= 0) {
      waiting[static_cast<size_t>(loader.waitingIndex_)].releasedAt = releasedAt;
      return;
    }
    loader.waitingIndex_ = static_cast<int32_t>(waiting.size());
    waiting.push_back({loader.shared_from_this(), releasedAt});
  }

  // Swaps the last entry into the loader's place, so leaving costs the same wherever it is.
  void StopWaiting(AbstractResourceLoader& loader) {
    if (loader.waitingIndex_ < 0) return;
    const auto index = static_cast<size_t>(loader.waitingIndex_);
    loader.waitingIndex_ = -1;
    // Taking A out of [A, B, C] moves C to place 0, sets its index to 0 and drops the last place.
    // The last entry itself needs no move.
    if (index + 1 != waiting.size()) {
      waiting[index] = std::move(waiting.back());
      waiting[index].loader->waitingIndex_ = static_cast<int32_t>(index);
    }
    waiting.pop_back();
  }

  std::unordered_map<std::string, UrlTable, TextHash, std::equal_to<>> byType;
  std::vector<Waiting> waiting;
  // The loaders one disposal pass takes; kept so that a warm pass allocates nothing.
  std::vector<std::shared_ptr<AbstractResourceLoader>> cacheLoaderToRemoveFromUnUsed;
  float lastGcTime = -1.0F;
};

// --- state ---

bool AbstractResourceLoader::IsSuccess() const {
  return !isError_ && !resultObject_.IsNull() && !isReadyDisposed_;
}

float AbstractResourceLoader::FinishUsedTime() const {
  return isCompleted_ ? finishTiming_ - initTiming_ : -1.0F;
}

void AbstractResourceLoader::SetDesc(const std::string& desc) {
  desc_ = desc;
  LoaderDiagnostics::DescChanged(*this);
  if (SetDescEvent) SetDescEvent(desc_);
}

// --- obtaining ---

std::shared_ptr<AbstractResourceLoader> AbstractResourceLoader::Obtain(
    const char* typeName, Factory factory, bool shared, const std::string& url,
    const LoaderDelgate& callback, bool forceCreateNew, LoaderInitArgs initArgs) {
  LoaderTables& tables = LoaderTables::Get();
  UrlTable& table = tables.TableOf(typeName);
  if (url.empty()) Log::Error("[{0}:AutoNew]url为空", typeName);

  std::shared_ptr<AbstractResourceLoader> loader;
  bool counted = true;
  if (forceCreateNew) {
    loader = factory();
    loader->isForceNew_ = true;
    LoaderDiagnostics::LoaderCreated(*loader, url);
    loader->Init(url, initArgs);
  } else if (auto found = table.find(url); found != table.end()) {
    loader = found->second;
    if (LogsResources(2)) {
      engine::Debug::LogWarning(Format("-- use exist {0} {1}.\n", typeName, url));
    }
    // Runs before the count goes up and before a waiting loader is revived, so an override still
    // sees the state the last release left.
    loader->ReInit();
    if (loader->refCount_ < 0) Log::Error("Error RefCount!");
  } else {
    loader = factory();
    // Entered before Init, so that a request for the same url made while Init runs finds this
    // loader instead of making a second one.
    if (shared) table.emplace(url, loader);
    counted = shared;
    if (LogsResources(2)) {
      engine::Debug::LogWarning(
          Format("-- new create {0} {1} {2}.\n", forceCreateNew, typeName, url));
    }
    loader->isForceNew_ = false;
    LoaderDiagnostics::LoaderCreated(*loader, url);
    loader->Init(url, initArgs);
  }

  if (counted) {
    ++loader->refCount_;
    // Leaving the list is what saves a loader that is wanted again: the disposal pass goes by the
    // entries and their times, not by the reference count.
    if (loader->waitingIndex_ >= 0) {
      tables.StopWaiting(*loader);
      loader->Revive();
      if (LogsResources(2)) engine::Debug::Log(Helper::Tick1() + "---- revive " + url + " \n");
    }
  }
  // Comes after the counting because a loader that has already completed runs the callback right
  // here, before the caller has the returned pointer; a callback that releases the loader then
  // gives back a counted reference.
  loader->AddCallback(callback);
  return loader;
}

void AbstractResourceLoader::Init(const std::string& url, LoaderInitArgs /*args*/) {
  initTiming_ = Now();
  resultObject_ = LoaderResult();
  isReadyDisposed_ = false;
  isCompleted_ = false;
  isError_ = false;
  url_ = url;
  progress_ = 0.0F;
}

void AbstractResourceLoader::AddCallback(const LoaderDelgate& callback) {
  if (!callback) return;
  if (isCompleted_) {
    if (resultObject_.IsNull()) Log::Warning("Null ResultAsset {0}", url_);
    callback(!resultObject_.IsNull(), resultObject_);
    return;
  }
  afterFinishedCallbacks_.push_back(callback);
}

// --- completion ---

void AbstractResourceLoader::OnFinish(const LoaderResult& result) {
  // A callback may let go of the last holder of a loader made outside the table.
  const std::shared_ptr<AbstractResourceLoader> keepAlive = shared_from_this();
  resultObject_ = result;
  // A loader released while loading hands null to its callbacks and counts as failed, but
  // resultObject_ keeps the real result so that DoDispose can still reach it.
  const LoaderResult delivered = isReadyDisposed_ ? LoaderResult() : result;
  finishTiming_ = Now();
  progress_ = 1.0F;
  isError_ = delivered.IsNull();
  isCompleted_ = true;

  // The list is moved out and isCompleted_ is already set, so a callback added from inside a
  // callback runs at once and cannot disturb this loop.
  std::vector<LoaderDelgate> callbacks = std::move(afterFinishedCallbacks_);
  afterFinishedCallbacks_.clear();
  const bool success = IsSuccess();
  for (const LoaderDelgate& callback : callbacks) callback(success, delivered);

  if (isReadyDisposed_) Log::Trace("[BaseResourceLoader:OnFinish]时，准备Disposed {0}", url_);
}

// --- releasing ---

void AbstractResourceLoader::Release() {
  const bool debug = engine::Application::IsDebugBuild();
  if (debug && isReadyDisposed_) {
    Log::Warning("[{0}]Too many dipose! {1}, Count: {2}", TypeName(), url_, refCount_);
  }
  --refCount_;
  // With two holders the first release takes the count from 2 to 1 and stops here; the second
  // reaches 0 and goes on to the waiting list.
  if (refCount_ > 0) return;

  if (debug) {
    if (refCount_ < 0) {
      Log::Error("[{3}]RefCount< 0, {0} : {1}, NowRefCount: {2}, Will be fix to 0", TypeName(),
                 url_, refCount_, TypeName());
      refCount_ = 0;
    }
    if (waitingIndex_ >= 0) Log::Error("[{1}]UnUsesLoader exists: {0}", TypeName(), TypeName());
  }

  const float now = Now();
  LoaderTables::Get().StartWaiting(*this, now);
  if (LogsResources(2) && refCount_ == 0) {
    engine::Debug::LogWarning(Format("-- prefree {0} {1} {2} LoaderDisposeTime:{3}\n", TypeName(),
                                     url_, now, LoaderDisposeTime));
  }
  isReadyDisposed_ = true;
  OnReadyDisposed();
}

void AbstractResourceLoader::Release(bool now) {
  Release();
  if (now) KResourceModule::MakeCollectDirty(false);
}

void AbstractResourceLoader::ForceDispose() {
  if (isQuitApplication_) return;
  if (refCount_ != 1) {
    Log::Warning(
        "[ForceDisose]Use force dispose to dispose loader, recommend this loader RefCount == 1");
  }
  LeaveWaitingList();
  Dispose();
}

void AbstractResourceLoader::LeaveWaitingList() {
  LoaderTables::Get().StopWaiting(*this);
}

void AbstractResourceLoader::Dispose() {
  // Erasing the table entry may drop the last other pointer, yet members are still used
  // afterwards.
  const std::shared_ptr<AbstractResourceLoader> keepAlive = shared_from_this();
  isDisposedFinished_ = true;
  if (DisposeEvent) DisposeEvent();
  LoaderDiagnostics::LoaderDisposed(*this);
  if (!isForceNew_) {
    UrlTable& table = LoaderTables::Get().TableOf(TypeName());
    const auto found = table.find(url_);
    // The entry is erased only if it is this very loader; another one stored under the same url
    // stays.
    if (found != table.end() && found->second.get() == this) {
      table.erase(found);
    } else {
      Log::Warning("[{0}:Dispose]No Url: {1}, Cur RefCount: {2}", TypeName(), url_, refCount_);
    }
  }
  if (isCompleted_) DoDispose();
}

// --- tables and disposal passes ---

std::shared_ptr<AbstractResourceLoader> AbstractResourceLoader::FindLoader(
    const std::string& url, const std::string& typeName) {
  // Neither counts a reference nor revives: the loader found may be waiting for disposal.
  const UrlTable& table = LoaderTables::Get().TableOf(typeName);
  const auto found = table.find(url);
  return found == table.end() ? nullptr : found->second;
}

int32_t AbstractResourceLoader::GetCount(const std::string& typeName) {
  return static_cast<int32_t>(LoaderTables::Get().TableOf(typeName).size());
}

int32_t AbstractResourceLoader::CheckGcCollect() {
  LoaderTables& tables = LoaderTables::Get();
  const float interval = engine::Application::IsEditor() ? 1.0F : 0.1F;
  const float now = Now();
  // A negative lastGcTime means that a pass is due whatever the time. Otherwise, outside the
  // editor, a pass at 10.0 makes a call at 10.05 return 0.
  if (tables.lastGcTime >= 0.0F && now - tables.lastGcTime < interval) return 0;
  const int32_t disposed = DoGarbageCollect();
  tables.lastGcTime = now;
  return disposed;
}

int32_t AbstractResourceLoader::DoGarbageCollect() {
  LoaderTables& tables = LoaderTables::Get();
  std::vector<std::shared_ptr<AbstractResourceLoader>>& due = tables.cacheLoaderToRemoveFromUnUsed;
  const float now = Now();
  // Due loaders are collected first and disposed afterwards, because disposal changes the waiting
  // list: StopWaiting reorders it, and a disposed loader may release others, which adds entries.
  // Those are left for a later pass.
  for (const LoaderTables::Waiting& entry : tables.waiting) {
    // With a delay of 5, a loader released at 20 is passed over at 24 and taken at 25.
    if (now - entry.releasedAt < LoaderDisposeTime) continue;
    if (LogsResources(2)) {
      engine::Debug::LogWarning(Format("-- free {0}, {1}, {2}\n", entry.loader->TypeName(),
                                       entry.loader->Url(), entry.releasedAt));
    }
    due.push_back(entry.loader);
  }

  int32_t disposed = 0;
  while (!due.empty()) {
    const std::shared_ptr<AbstractResourceLoader> loader = std::move(due.back());
    due.pop_back();
    tables.StopWaiting(*loader);
    // One loader's failure is logged and the rest are still disposed; the failed one counts as
    // disposed too.
    try {
      loader->Dispose();
    } catch (const std::exception& error) {
      Log::LogException(error);
    }
    ++disposed;
  }
  if (!due.empty()) Log::Error("[DoGarbageCollect]CacheLoaderToRemoveFromUnUsed muse be empty!!");
  return disposed;
}

void AbstractResourceLoader::ForceRefreshGCTime() {
  LoaderTables::Get().lastGcTime = -1.0F;
}

void AbstractResourceLoader::ForceReleseUnusedLoaders() {
  // At time 50 with a delay of 5 this gives 44, an age of 6. The extra second keeps float rounding
  // from leaving an entry just short of due.
  const float due = Now() - LoaderDisposeTime - 1.0F;
  for (LoaderTables::Waiting& entry : LoaderTables::Get().waiting) {
    if (LogsResources(2)) {
      engine::Debug::LogWarning(Format("-- dirtyfree {0}, {1}, LoaderDisposeTime:{2}\n",
                                       entry.loader->TypeName(), entry.loader->Url(),
                                       LoaderDisposeTime));
    }
    entry.releasedAt = due;
  }
}

int32_t AbstractResourceLoader::UnUsesLoaderCount() {
  return static_cast<int32_t>(LoaderTables::Get().waiting.size());
}

void AbstractResourceLoader::ResetStatics() {
  LoaderTables& tables = LoaderTables::Get();
  // The forgotten loaders never finish, so their callbacks never run; dropping them also lets
  // go of whatever a callback holds, such as a bridge loader waiting on its asset-file loader.
  for (auto& [typeName, loaders] : tables.byType) {
    for (auto& [url, loader] : loaders) loader->afterFinishedCallbacks_.clear();
  }
  // Loaders made outside the tables can be reached only through this list.
  for (const LoaderTables::Waiting& entry : tables.waiting) {
    entry.loader->afterFinishedCallbacks_.clear();
  }
  // A loader still held elsewhere outlives the list; with an old index its next release would
  // write to a place that is gone or belongs to another loader.
  for (const LoaderTables::Waiting& entry : tables.waiting) entry.loader->waitingIndex_ = -1;
  tables.waiting.clear();
  tables.byType.clear();
  tables.cacheLoaderToRemoveFromUnUsed.clear();
  tables.lastGcTime = -1.0F;
  LoaderDisposeTime = 0.0F;
  LoaderDiagnostics::Reset();
}

}  // namespace orvessa
