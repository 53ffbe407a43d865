/*
 * Calls a script function again and again and takes its number as the loader's progress until that
 * reaches 1. Load packs the function, its owner and the interval into the init arguments, Init
 * unpacks them and starts Poll, and Poll finishes the loader. The coroutine holds a shared
 * pointer, so the loader outlives its other holders while it is polled.
 */
#include "resources/loaders/typed/KLuaProgressLoader.h"

#include <array>
#include <utility>

#include "platform/engine/routine/Yield.h"
#include "resources/loaders/KResourceModule.h"

namespace orvessa {

std::shared_ptr<KLuaProgressLoader> KLuaProgressLoader::Load(const std::string& url,
                                                             const ProgressCallback& callback,
                                                             const lua::LuaFunction& procFunc,
                                                             const lua::Value& owner,
                                                             float interval) {
  // Init reads these back by position and type, so the order here must match the indices 0, 1 and
  // 2 there.
  const std::array<std::any, 3> initArgs{procFunc, owner, interval};
  LoaderDelgate delegate;
  if (callback)
    delegate = [callback](bool isOk, const LoaderResult& /*result*/) { callback(isOk); };
  return AutoNew<KLuaProgressLoader>(url, delegate, false, initArgs);
}

void KLuaProgressLoader::Init(const std::string& url, LoaderInitArgs args) {
  AbstractResourceLoader::Init(url, args);
  procFunc_ = InitArg<lua::LuaFunction>(args, 0, lua::LuaFunction());
  owner_ = InitArg<lua::Value>(args, 1, lua::Value());
  interval_ = InitArg<float>(args, 2, 0.0F);
  url_ = url;
  KResourceModule::StartLoaderRoutine(
      Poll(std::static_pointer_cast<KLuaProgressLoader>(shared_from_this())));
}

engine::Routine KLuaProgressLoader::Poll(std::shared_ptr<KLuaProgressLoader> self) {
  self->currentProgress_ = 0.0F;
  // The test comes before the call, so completion follows one wait after the function reports 1:
  // with an interval of 0.5, a 1 returned at second 2 finishes the loader at about second 2.5.
  while (true) {
    // A loader disposed before it completed is out of its table and nobody holds it: the
    // script is not called again, and the callbacks still waiting hear (false) now.
    if (self->IsDisposedFinished() || self->currentProgress_ >= 1.0F) {
      self->OnFinish(LoaderResult(self->url_));
      if (self->IsDisposedFinished()) self->DoDispose();
      co_return;
    }
    // With an empty function the progress stays 0 and the loop runs until the loader is disposed.
    if (!self->procFunc_.IsEmpty()) {
      self->currentProgress_ = self->CallProcFunc();
      self->SetProgress(self->currentProgress_);
    }
    if (self->interval_ > 0.0F) {
      auto wait = engine::Yield::Seconds(self->interval_);
      co_yield std::move(wait);
    } else {
      auto wait = engine::Yield::NextFrame();
      co_yield std::move(wait);
    }
  }
}

float KLuaProgressLoader::CallProcFunc() const {
  const auto results = procFunc_.Call({owner_});
  if (!results || results->empty() || !results->front().IsNumber()) return currentProgress_;
  return static_cast<float>(results->front().AsNumber());
}

void KLuaProgressLoader::DoDispose() {
  procFunc_ = lua::LuaFunction();
  owner_ = lua::Value();
}

}  // namespace orvessa
