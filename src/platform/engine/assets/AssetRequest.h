#pragma once

#include <functional>
#include <memory>

#include "platform/engine/core/AsyncOperation.h"
#include "platform/engine/core/Ref.h"

namespace engine {

// An asynchronous asset load (from a bundle or from the resources folder). Asset() is set
// when the operation is done; none when the load failed or the asset was destroyed since.
class AssetRequest : public AsyncOperation {
 public:
  Object* Asset() const { return asset_.Get(); }
  template <class T>
  T* AssetAs() const {
    return dynamic_cast<T*>(asset_.Get());
  }
  void SetAsset(Object* asset) { asset_ = asset; }

 private:
  Ref<Object> asset_;
};

using AssetBundleRequest = AssetRequest;
using ResourceRequest = AssetRequest;

// Runs `work` and finishes `operation` on the next frame of the current async queue; at once
// when there is no queue (tools and tests without a player).
void RunOnLaterFrame(const std::shared_ptr<AsyncOperation>& operation, std::function<void()> work);

}  // namespace engine
