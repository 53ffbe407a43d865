/*
 * Loads an asset through an AssetFileLoader and finishes with an instantiated copy of it instead
 * of the asset itself. Init starts the file load with a callback that leads to OnFinish, which
 * makes the copy and passes it to the base class as the result. On a repeated request, ReInit
 * checks whether the copy still exists and, if only the asset is left, schedules
 * FinishAgainRoutine to make another. The file loader is kept in assetFileLoader_ for that purpose
 * until DoDispose, or until OnFinish when the disposal came first.
 */
#include "resources/loaders/StaticAssetLoader.h"

#include <any>
#include <array>
#include <utility>

#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/serial/Instantiate.h"
#include "resources/loaders/KResourceModule.h"
#include "resources/loaders/LoaderDiagnostics.h"

namespace orvessa {

namespace {

std::string Describe(const engine::Object* object) {
  return object ? object->GetName() : "null";
}

// A new instance of the asset: a copy of an object tree, or of the tree of a component.
engine::Object* InstanceOf(engine::Object* asset, const std::string& url) {
  if (!asset) return nullptr;
  if (auto* object = dynamic_cast<engine::SceneObject*>(asset)) return engine::Instantiate(object);
  if (auto* component = dynamic_cast<engine::Component*>(asset)) {
    return engine::InstantiateComponent(component);
  }
  // An asset that is neither a SceneObject nor a Component gives null, so the loader still
  // finishes, only without an instance.
  Log::Error("[StaticAssetLoader]A {0} cannot be instantiated: {1}", asset->TypeName(), url);
  return nullptr;
}

}  // namespace

std::shared_ptr<StaticAssetLoader> StaticAssetLoader::Load(const std::string& url,
                                                           const AssetFileBridgeDelegate& callback,
                                                           LoaderMode mode) {
  // The mode travels as argument 0 and Init reads it back with InitArg<LoaderMode>, so position
  // and type must agree in both places.
  const std::array<std::any, 1> args{mode};
  std::shared_ptr<StaticAssetLoader> loader =
      AutoNew<StaticAssetLoader>(url, BridgeToAssetCallback(callback), false, args);
  // Only a loader that is already complete can be judged here; for one still loading, a null
  // instance is the normal state.
  if (loader->IsCompleted() && loader->TheAsset() == nullptr) {
    Log::Error("{0}", "-- Empty StaticAssetLoader " + url);
  }
  return loader;
}

// The result is the instance, not the source asset. ReInit takes null here to mean that there is
// no live instance.
engine::Object* StaticAssetLoader::TheAsset() const {
  return ResultObject().Object();
}

float StaticAssetLoader::Progress() const {
  return assetFileLoader_ ? assetFileLoader_->Progress() : 0.0F;
}

void StaticAssetLoader::Init(const std::string& url, LoaderInitArgs args) {
  AbstractResourceLoader::Init(url, args);
  if (url.empty()) Log::Error("StaticAssetLoader 空资源路径!");
  const LoaderMode mode = InitArg<LoaderMode>(args, 0, LoaderMode::Async);
  // The callback holds this loader until the asset arrives: a loader whose holders all let go
  // before then must still be there to give the asset-file loader back.
  const std::shared_ptr<StaticAssetLoader> self =
      std::static_pointer_cast<StaticAssetLoader>(shared_from_this());
  // The callback may run before Load returns, while assetFileLoader_ is still empty; OnFinish
  // touches that field only for a disposed loader. The isOk flag is ignored, as the asset pointer
  // alone decides the result.
  assetFileLoader_ = AssetFileLoader::Load(
      url, [self](bool /*isOk*/, engine::Object* asset) { self->OnFinish(asset); }, mode);
  if (AppDefine::LogRes > 1 && assetFileLoader_->IsCompleted()) {
    engine::Debug::LogWarning(Format("-- already loaded Asset:{0}", url));
  }
}

void StaticAssetLoader::ReInit() {
  const engine::Object* source = assetFileLoader_ ? assetFileLoader_->Asset() : nullptr;
  if (AppDefine::LogRes > 1) {
    engine::Debug::LogWarning(Format("-- reinit loader {0} IsCompleted:{1} {2} ResultObject:{3}",
                                     TypeName(), IsCompleted(), Url(), Describe(TheAsset())));
    engine::Debug::LogWarning(
        Format("-- reinit sub loader {0} ResultObject:{1}", Url(), Describe(source)));
  }
  if (TheAsset() == nullptr) Log::Info("ResultObject == null");
  if (source) Log::Info("_assetFileLoader.ResultObject != null");
  // A living instance is kept as it is. Without a source asset there is nothing to copy, and a
  // first load still under way finishes through its own callback.
  if (TheAsset() != nullptr || source == nullptr) return;

  // The instance is gone but the asset is still loaded: a new instance next frame.
  if (IsCompleted()) {
    const std::string url = Url();
    // FinishAgainRoutine gives up on a completed loader, so the base state is set up afresh. The
    // base Init is named explicitly because this class's own Init would start another file load
    // over the one still held.
    AbstractResourceLoader::Init(url, {});
  }
  KResourceModule::StartLoaderRoutine(
      FinishAgainRoutine(std::static_pointer_cast<StaticAssetLoader>(shared_from_this())));
}

// The shared pointer is a by-value parameter, so the coroutine keeps the loader alive across the
// wait. Two requests in one frame start two routines: the first to resume makes the instance, the
// second stops at the IsCompleted check.
engine::Routine StaticAssetLoader::FinishAgainRoutine(std::shared_ptr<StaticAssetLoader> self) {
  auto wait = engine::Yield::NextFrame();
  co_yield std::move(wait);
  if (self->IsCompleted()) co_return;  // an earlier request made the instance already
  self->OnFinish(self->assetFileLoader_ ? self->assetFileLoader_->Asset() : nullptr);
}

void StaticAssetLoader::OnFinish(const LoaderResult& result) {
  if (AppDefine::LogRes > 1) {
    engine::Debug::LogWarning(
        Format("-- loader finsih {0} ResultObject:{1}\n", Url(), Describe(result.Object())));
  }
  if (IsDisposedFinished()) {
    // Disposed before the asset arrived (no DoDispose runs then): nothing to instantiate, and
    // the asset-file loader is given back here.
    if (std::shared_ptr<AssetFileLoader> held = std::move(assetFileLoader_)) held->Release();
    AbstractResourceLoader::OnFinish(nullptr);
    return;
  }
  engine::Object* instance = InstanceOf(result.Object(), Url());
  if (instance) LoaderDiagnostics::AssetLoaded("StaticAsset", Url(), instance);
  AbstractResourceLoader::OnFinish(instance);
}

void StaticAssetLoader::DoDispose() {
  if (AppDefine::LogRes > 1) {
    engine::Debug::LogWarning(Format("-- release assetloader:{0}, {1} TheAsset:{2}\n", TypeName(),
                                     Url(), Describe(TheAsset())));
  }
  // Moving the pointer out empties the field before Release runs, so the file loader cannot be
  // released from here twice.
  if (std::shared_ptr<AssetFileLoader> held = std::move(assetFileLoader_)) held->Release();
  if (engine::Object* instance = TheAsset()) engine::Destroy(instance);
}

}  // namespace orvessa
