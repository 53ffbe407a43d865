#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "core/Internal.h"

#include "platform/engine/routine/Routine.h"
#include "resources/loaders/AbstractResourceLoader.h"

namespace engine::http {
class Download;
}

namespace orvessa {

// Downloads one url (a file url in practice) into memory with the engine's download object,
// which is its result. At most MAX_WWW_COUNT downloads run at once; the others wait on a
// stack, so the most recently requested starts first. One monitor routine on the resource
// module starts them while any wait. A file url reads only a full path inside the
// application's readable folders (persistent_files::Access::Read); an HTTP download is bounded
// by the deployment's answer cap and time-out (answer_limits). Either refusal finishes the
// loader with nothing and an error line, as a failed download does.
class KWWWLoader : public AbstractResourceLoader {
  ORVESSA_RESOURCE_LOADER(KWWWLoader)

 public:
  static constexpr int32_t MAX_WWW_COUNT = 15;
  // Downloads in flight.
  static inline int32_t WWWLoadingCount = 0;

  // The shared loader of `url`; the callback gets the download object.
  static std::shared_ptr<KWWWLoader> Load(const std::string& url,
                                          const LoaderDelgate& callback = {});

  // Game time when the download started / when the loader completed (0 before).
  ORVESSA_PROPERTY float BeginLoadTime() const { return beginLoadTime_; }
  ORVESSA_PROPERTY float FinishLoadTime() const { return finishLoadTime_; }
  // The download object; null before it starts and once disposed.
  ORVESSA_PROPERTY const std::shared_ptr<engine::http::Download>& Www() const { return www_; }
  // Bytes downloaded so far.
  ORVESSA_PROPERTY int64_t Size() const;
  // Bytes per second of game time once completed, else 0.
  ORVESSA_PROPERTY float LoadSpeed() const;

  // Loaders waiting for their download to start.
  static int32_t PendingCount() { return static_cast<int32_t>(WWWLoadersStack().size()); }
  // Whether the monitor routine runs.
  static bool IsMonitorRunning() { return monitorRunning_; }

  // Forgets the pending loaders, the count and the monitor (tests share a process).
  static void ResetStatics();

 protected:
  void Init(const std::string& url, LoaderInitArgs args) override;
  void OnFinish(const LoaderResult& result) override;
  void DoDispose() override;

 private:
  static std::vector<std::shared_ptr<KWWWLoader>>& WWWLoadersStack();
  static engine::Routine MonitorRoutine();
  static engine::Routine DownloadRoutine(std::shared_ptr<KWWWLoader> self);
  // Whether the next pending download may start now.
  static bool MayStartNext();

  static inline bool monitorRunning_ = false;
  // Bumped by ResetStatics so that a monitor of an earlier test stops.
  static inline int32_t generation_ = 0;

  float beginLoadTime_ = 0.0F;
  float finishLoadTime_ = 0.0F;
  std::shared_ptr<engine::http::Download> www_;
};

}  // namespace orvessa
