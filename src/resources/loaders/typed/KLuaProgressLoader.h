#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/routine/Routine.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/Value.h"
#include "resources/loaders/AbstractResourceLoader.h"

namespace orvessa {

// A loader that loads nothing: it polls a script function and completes, with its url as the
// result, once the function reports progress 1 or more. Script work thus shows on the loading
// screen beside real loads. Shared by url like every loader: a second request under the same
// name, while the first loader lives, gets that loader and its function.
class KLuaProgressLoader : public AbstractResourceLoader {
  ORVESSA_RESOURCE_LOADER(KLuaProgressLoader)

 public:
  using ProgressCallback = std::function<void(bool isOk)>;

  // The loader for `url`; `procFunc(owner)` is called every `interval` seconds of game time
  // (every frame when the interval is 0 or less) and its number becomes the progress.
  static std::shared_ptr<KLuaProgressLoader> Load(const std::string& url,
                                                  const ProgressCallback& callback,
                                                  const lua::LuaFunction& procFunc,
                                                  const lua::Value& owner, float interval);

 protected:
  void Init(const std::string& url, LoaderInitArgs args) override;
  void DoDispose() override;

 private:
  static engine::Routine Poll(std::shared_ptr<KLuaProgressLoader> self);
  // The function's number for the owner; the last value when the call fails (the binding
  // layer reports the script error) or gives something else than a number.
  float CallProcFunc() const;

  float currentProgress_ = 0.0F;
  lua::LuaFunction procFunc_;
  lua::Value owner_;
  float interval_ = 0.0F;
  std::string url_;
};

}  // namespace orvessa
