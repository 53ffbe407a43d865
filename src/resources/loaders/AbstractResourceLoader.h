#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>
#include "core/Internal.h"

#include "resources/loaders/IAsyncObject.h"
#include "resources/loaders/LoaderResult.h"

namespace orvessa {

// How a loader runs: a synchronous load finishes inside the call that starts it; an
// asynchronous one runs as a routine of the resource module and finishes in a later frame.
enum class LoaderMode : int32_t { Async = 0, Sync = 1 };

// A loader's completion callback: whether it succeeded and what it finished with.
using LoaderDelgate = std::function<void(bool isOk, const LoaderResult& resultObject)>;

// The arguments a loader type's Load passes to its Init, in the order that type defines.
// Callers build them on the stack (std::array<std::any, N>), so asking for a loader that
// exists already allocates nothing.
using LoaderInitArgs = std::span<const std::any>;

// Declares the members every concrete loader type has: its name in log lines and the key of
// its table of shared loaders.
#define ORVESSA_RESOURCE_LOADER(Class)             \
 public:                                           \
  static constexpr const char* kTypeName = #Class; \
  const char* TypeName() const override {          \
    return kTypeName;                              \
  }                                                \
                                                   \
 private:

// The base of every loader: an object that loads one thing for one url, reports progress,
// hands its result to any number of callbacks, and is shared by everybody who asks for the
// same url with the same loader type. A loader whose last holder releases it is not disposed
// at once: it waits LoaderDisposeTime seconds of real time and is disposed by a disposal pass
// only if nobody asked for it again meanwhile (the resource module clocks the passes).
//
// Loaders are owned by shared pointers: the tables, the waiting list and the holders. A
// disposed loader is out of its table and never handed out again; a holder that kept it only
// sees IsDisposedFinished. Main thread only.
class AbstractResourceLoader : public IAsyncObject,
                               public std::enable_shared_from_this<AbstractResourceLoader> {
 public:
  AbstractResourceLoader() = default;
  AbstractResourceLoader(const AbstractResourceLoader&) = delete;
  AbstractResourceLoader& operator=(const AbstractResourceLoader&) = delete;
  ~AbstractResourceLoader() override = default;

  // The concrete type's name ("HotBytesLoader").
  virtual const char* TypeName() const = 0;

  // --- shared state (the scripts read and write LoaderDisposeTime) ---

  // Seconds of real time between the last release and disposal.
  static inline float LoaderDisposeTime = 0.0F;

  // --- what holders read ---

  ORVESSA_PROPERTY LoaderResult AsyncResult() const override { return ResultObject(); }
  ORVESSA_PROPERTY bool IsCompleted() const override { return isCompleted_; }
  ORVESSA_PROPERTY bool IsError() const override { return isError_; }
  ORVESSA_PROPERTY std::string AsyncMessage() const override { return {}; }
  // Finished with a result, without error, and not waiting for disposal.
  ORVESSA_PROPERTY bool IsSuccess() const override;

  ORVESSA_PROPERTY const LoaderResult& ResultObject() const { return resultObject_; }
  ORVESSA_PROPERTY bool IsReadyDisposed() const { return isReadyDisposed_; }
  ORVESSA_PROPERTY bool IsForceNew() const { return isForceNew_; }
  ORVESSA_PROPERTY bool IsDisposedFinished() const { return isDisposedFinished_; }
  ORVESSA_PROPERTY const std::string& Url() const { return url_; }
  ORVESSA_PROPERTY int32_t RefCount() const { return refCount_; }
  ORVESSA_PROPERTY float InitTiming() const { return initTiming_; }
  ORVESSA_PROPERTY float FinishTiming() const { return finishTiming_; }
  // Seconds from Init to completion; -1 until completed.
  ORVESSA_PROPERTY float FinishUsedTime() const;

  // 0 to 1. Loaders that follow another loader's progress report it here.
  virtual float Progress() const { return progress_; }
  void SetProgress(float progress) { progress_ = progress; }
  // A free description (sizes, names) shown by the diagnostics; setting it raises SetDescEvent.
  const std::string& Desc() const { return desc_; }
  void SetDesc(const std::string& desc);

  // Called when the loader is disposed / with the new text when Desc is set.
  std::function<void()> DisposeEvent;
  std::function<void(const std::string&)> SetDescEvent;

  // --- holders ---

  // Runs `callback` at once with (result not null, result) when the loader has completed (a
  // null result also logs "Null ResultAsset <url>"), else when it completes. Null is ignored.
  void AddCallback(const LoaderDelgate& callback);
  // Gives one reference back; at 0 the loader waits for disposal.
  virtual void Release();
  // Release, then with `now` the resource module collects at once, so loaders whose delay
  // has passed go now.
  void Release(bool now);
  // Disposes the loader now, whoever holds it (warned unless exactly one holder does).
  void ForceDispose();

  // --- the tables (type names as TypeName gives them) ---

  // The shared loader of that type for the url, or null.
  static std::shared_ptr<AbstractResourceLoader> FindLoader(const std::string& url,
                                                            const std::string& typeName);
  // The number of shared loaders of the type.
  static int32_t GetCount(const std::string& typeName);
  template <class T>
  static int32_t GetCount() {
    return GetCount(T::kTypeName);
  }

  // The disposal pass when one is due (every 0.1 s of real time, every 1 s in the editor);
  // the number of loaders disposed.
  static int32_t CheckGcCollect();
  // Disposes every released loader whose delay has passed; the number disposed.
  static int32_t DoGarbageCollect();
  // The next CheckGcCollect runs a pass.
  static void ForceRefreshGCTime();
  // Makes every waiting loader due now: the next pass disposes them all.
  static void ForceReleseUnusedLoaders();
  // Released loaders waiting for disposal.
  static int32_t UnUsesLoaderCount();

  // Forgets every table and waiting loader and restores the settings (tests share a process).
  static void ResetStatics();

 protected:
  // The one way to obtain a loader (each type's Load calls it): the shared loader of type T
  // for the url, made and started when there is none (or always, outside the table, with
  // forceCreateNew), with one more reference; then AddCallback(callback).
  template <class T>
  static std::shared_ptr<T> AutoNew(const std::string& url, const LoaderDelgate& callback = {},
                                    bool forceCreateNew = false, LoaderInitArgs initArgs = {});

  // Starts the load. Every override runs this base first: timings, result and flags reset.
  virtual void Init(const std::string& url, LoaderInitArgs args);
  // Another caller asked for this loader while it lives.
  virtual void ReInit() {}
  // Completion: stores the result and runs the waiting callbacks with it (with null when the
  // loader was released meanwhile). Overrides call the base at their end.
  virtual void OnFinish(const LoaderResult& result);
  // Frees the result and releases held loaders; runs only for a loader that had completed.
  virtual void DoDispose() {}
  virtual void OnReadyDisposed() {}
  void Revive() { isReadyDisposed_ = false; }

  // Typed reads of Init's arguments: the argument at `index` when it is a T, else `fallback`.
  template <class T>
  static T InitArg(LoaderInitArgs args, size_t index, T fallback) {
    if (index >= args.size()) return fallback;
    const T* value = std::any_cast<T>(&args[index]);
    return value ? *value : fallback;
  }

  // Blocks ForceDispose (the application is quitting).
  bool isQuitApplication_ = false;

 private:
  // The non-template part of AutoNew.
  using Factory = std::shared_ptr<AbstractResourceLoader> (*)();
  static std::shared_ptr<AbstractResourceLoader> Obtain(const char* typeName, Factory factory,
                                                        bool shared, const std::string& url,
                                                        const LoaderDelgate& callback,
                                                        bool forceCreateNew,
                                                        LoaderInitArgs initArgs);
  void Dispose();
  void LeaveWaitingList();

  friend class LoaderTables;

  std::vector<LoaderDelgate> afterFinishedCallbacks_;
  LoaderResult resultObject_;
  bool isCompleted_ = false;
  bool isError_ = false;
  bool isForceNew_ = false;
  bool isReadyDisposed_ = false;
  float initTiming_ = -1.0F;
  float finishTiming_ = -1.0F;
  int32_t refCount_ = 0;
  std::string url_;
  float progress_ = 0.0F;
  std::string desc_;
  bool isDisposedFinished_ = false;
  // Place in the waiting list, -1 while not waiting; the list is a flat vector so that
  // releasing and reviving a warm loader allocates nothing.
  int32_t waitingIndex_ = -1;
};

// Loader types that are never entered in a table nor counted: every request makes a new one
// (the atlas loader, whose atlases the sprite manager caches itself).
template <class T>
struct UnsharedLoader : std::false_type {};

template <class T>
std::shared_ptr<T> AbstractResourceLoader::AutoNew(const std::string& url,
                                                   const LoaderDelgate& callback,
                                                   bool forceCreateNew, LoaderInitArgs initArgs) {
  static_assert(std::is_base_of_v<AbstractResourceLoader, T>);
  const Factory factory = [] {
    return std::shared_ptr<AbstractResourceLoader>(std::make_shared<T>());
  };
  return std::static_pointer_cast<T>(Obtain(T::kTypeName, factory, !UnsharedLoader<T>::value, url,
                                            callback, forceCreateNew, initArgs));
}

}  // namespace orvessa
