#include "sprites/materials/KEMaterialPool.h"

#include <exception>
#include <optional>
#include <utility>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/lua/Value.h"
#include "resources/loaders/AssetFileLoader.h"
#include "resources/loaders/KResourceModule.h"
#include "sprites/SafeAssetName.h"

namespace orvessa {

namespace {

// The text an array element holds: a string, or a script string; "" for anything else.
std::string TextOf(const std::any& element) {
  if (const auto* text = std::any_cast<std::string>(&element)) return *text;
  if (const auto* text = std::any_cast<const char*>(&element)) return *text ? *text : "";
  if (const auto* value = std::any_cast<lua::Value>(&element)) {
    if (value->GetKind() == lua::Value::Kind::String) return value->AsString();
  }
  return "";
}

// A material as an array element: an engine object, or an empty element for none.
std::any Element(engine::Material* material) {
  if (!material) return {};
  return static_cast<engine::Object*>(material);
}

}  // namespace

std::string KEMaterialPool::WrapPath(const std::string& name) {
  return Format("materials/{0}.mat", name);
}

bool KEMaterialPool::HavePrefab(const std::string& name) {
  return prefabMap_.contains(name);
}

engine::Material* KEMaterialPool::BorrowMat(const std::string& name) {
  const auto found = prefabMap_.find(name);
  return found == prefabMap_.end() ? nullptr : found->second.material.Get();
}

void KEMaterialPool::ReturnMat(const std::string& /*name*/) {}

void KEMaterialPool::RealseAsset(const std::string& name) {
  try {
    const auto found = prefabMap_.find(name);
    if (found != prefabMap_.end()) Forget(found);
  } catch (const std::exception& error) {
    engine::Debug::LogError(Format("KEMaterialPool.RealseAsset {0}: {1}", name, error.what()));
  }
}

void KEMaterialPool::Clean() {
  while (!prefabMap_.empty()) Forget(prefabMap_.begin());
}

void KEMaterialPool::Forget(std::map<std::string, Held>::iterator entry) {
  std::shared_ptr<AssetFileLoader> loader = std::move(entry->second.loader);
  prefabMap_.erase(entry);
  if (loader) loader->Release();
}

void KEMaterialPool::Hold(const std::string& name, engine::Material* material,
                          std::shared_ptr<AssetFileLoader> loader) {
  Held& held = prefabMap_[name];
  std::shared_ptr<AssetFileLoader> earlier = std::move(held.loader);
  held.material = engine::Ref<engine::Material>(material);
  held.loader = std::move(loader);
  if (earlier) earlier->Release();
}

void KEMaterialPool::SetPrefab(const std::string& name, const Callback& finishCallback,
                               std::any args, bool async) {
  if (engine::Material* held = BorrowMat(name)) {
    if (finishCallback) finishCallback(ObjectArray{Element(held), std::move(args)});
    return;
  }
  if (!IsSafeAssetName(name, "KEMaterialPool.SetPrefab")) return;

  // The loader a completion keeps with its material. A completion that runs after the load
  // call returned finds it here; one that runs inside the call (a synchronous load, or an
  // asynchronous one whose shared loader had completed already) cannot, and the loader is
  // attached to the held material, or given back, once the call returns.
  struct Pending {
    std::shared_ptr<AssetFileLoader> loader;
    bool done = false;
  };
  auto pending = std::make_shared<Pending>();
  auto completion = [name, finishCallback, args, pending](bool ok, engine::Object* asset) {
    pending->done = true;
    auto* material = ok ? dynamic_cast<engine::Material*>(asset) : nullptr;
    std::shared_ptr<AssetFileLoader> loader = std::move(pending->loader);
    if (material) {
      material->SetName(name);
      Hold(name, material, std::move(loader));
    } else if (loader) {
      loader->Release();
    }
    if (finishCallback) finishCallback(ObjectArray{Element(BorrowMat(name)), args});
  };

  const std::string path = WrapPath(name);
  std::shared_ptr<AssetFileLoader> loader = async
                                                ? KResourceModule::LoadBundleAsync(path, completion)
                                                : KResourceModule::LoadBundle(path, completion);
  if (!pending->done && loader) {
    pending->loader = std::move(loader);
    return;
  }
  auto* material = loader ? dynamic_cast<engine::Material*>(loader->Asset()) : nullptr;
  const auto found = prefabMap_.find(name);
  if (material && found != prefabMap_.end() && found->second.material.Get() == material &&
      !found->second.loader) {
    found->second.loader = std::move(loader);
    return;
  }
  if (loader) loader->Release();
  if (!async && !material) engine::Debug::LogError("Not found MaterialLoader:" + name);
}

void KEMaterialPool::BorrowMatAsyn(const std::string& name, const Callback& onGetCallbak,
                                   std::any orgs) {
  if (engine::Material* held = BorrowMat(name)) {
    if (onGetCallbak) onGetCallbak(ObjectArray{name, Element(held), std::move(orgs)});
    return;
  }
  // Refused before it waits: a borrow of a name that is never loaded would wait for good.
  if (!IsSafeAssetName(name, "KEMaterialPool.BorrowMatAsyn")) return;
  OnSetPrefabCallbacks_.Add(name, onGetCallbak, std::move(orgs));
  SetPrefab(name, Callback(&KEMaterialPool::OnFinishSetPrefab), name, true);
}

void KEMaterialPool::OnFinishSetPrefab(const ObjectArray& paras) {
  if (paras.size() < 2) return;
  const std::string name = TextOf(paras[1]);
  const std::optional<KEDelegate::DelegateList> pairs = OnSetPrefabCallbacks_.GetDelegates(name);
  if (!pairs) return;
  for (const KEDelegate::DelegatePair& pair : *pairs) {
    const auto* callback = std::any_cast<Callback>(&pair.callback);
    if (callback && *callback) {
      (*callback)(ObjectArray{name, Element(BorrowMat(name)), pair.argument});
    }
  }
  OnSetPrefabCallbacks_.RemoveDelegates(name);
}

void KEMaterialPool::ResetStatics() {
  Clean();
  OnSetPrefabCallbacks_ = KEDelegate();
}

}  // namespace orvessa
