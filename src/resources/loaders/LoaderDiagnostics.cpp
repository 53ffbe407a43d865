/*
 * Mirrors live loaders and delivered assets as named scene objects, grouped by category and type,
 * for viewing in the editor. LoaderCreated enters the loader's object in a shared map keyed by the
 * loader's address. Renaming, lookup and disposal go through that map, so they do nothing for a
 * loader without an entry. Asset objects are not in the map; a component on each one watches its
 * asset and destroys the object when the asset is gone.
 */
#include "resources/loaders/LoaderDiagnostics.h"

#include <unordered_map>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "resources/loaders/AbstractResourceLoader.h"

namespace orvessa {

namespace {

// The debug objects of the live loaders, by loader.
std::unordered_map<const AbstractResourceLoader*, engine::Ref<engine::SceneObject>>&
LoaderObjects() {
  // Built on first use. The key is only compared, never dereferenced, and an entry must not
  // outlive its loader: another loader could later get the same address.
  static std::unordered_map<const AbstractResourceLoader*, engine::Ref<engine::SceneObject>>
      objects;
  return objects;
}

engine::SceneObject* ChildNamed(engine::SceneObject* parent, const std::string& name) {
  engine::Transform* transform = parent->GetTransform();
  // Direct children only; one already marked for destruction is passed over, so nothing new is
  // parented to a group that is about to go.
  for (int i = 0; i < transform->ChildCount(); ++i) {
    engine::SceneObject* child = transform->GetChild(i)->GetSceneObject();
    if (child && !child->IsDestroyPending() && child->GetName() == name) return child;
  }
  return nullptr;
}

// The object of the category and the type below it, made when missing.
engine::SceneObject* GroupOf(const std::string& category, const std::string& type) {
  engine::SceneObject* root = engine::SceneObject::Find(category);
  if (!root || root->GetTransform()->GetParent()) {
    root = engine::SceneObject::Create(category);
    engine::SceneManager::KeepAcrossSceneLoads(root);
  }
  engine::SceneObject* group = ChildNamed(root, type);
  if (!group) {
    group = engine::SceneObject::Create(type);
    group->GetTransform()->SetParent(root->GetTransform(), false);
  }
  return group;
}

std::string LoaderObjectName(const AbstractResourceLoader& loader, const std::string& url) {
  return Format("{0}-{1}-{2}", loader.TypeName(), url, loader.Desc());
}

}  // namespace

const engine::TypeInfo& ResourceLoaderDebugInfo::StaticType() {
  static const engine::TypeInfo type("ResourceLoaderDebugInfo", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<ResourceLoaderDebugInfo>(); });
  return type;
}

int32_t ResourceLoaderDebugInfo::RefCount() const {
  // The lock keeps the loader alive for the length of the call; once it is gone the count reads 0
  // and the time below reads -1.
  const std::shared_ptr<AbstractResourceLoader> held = loader.lock();
  return held ? held->RefCount() : 0;
}

float ResourceLoaderDebugInfo::FinishUsedTime() const {
  const std::shared_ptr<AbstractResourceLoader> held = loader.lock();
  return held ? held->FinishUsedTime() : -1.0F;
}

const engine::TypeInfo& LoadedAssetDebugInfo::StaticType() {
  static const engine::TypeInfo type("LoadedAssetDebugInfo", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<LoadedAssetDebugInfo>(); });
  return type;
}

void LoadedAssetDebugInfo::OnLateTick() {
  // The reference turns empty when the asset is destroyed; the pending check keeps the object from
  // being destroyed again.
  if (!asset && !GetSceneObject()->IsDestroyPending()) engine::Destroy(GetSceneObject());
}

void LoaderDiagnostics::LoaderCreated(AbstractResourceLoader& loader, const std::string& url) {
  if (!engine::Application::IsEditor()) return;
  engine::SceneObject* object = engine::SceneObject::Create(LoaderObjectName(loader, url));
  object->GetTransform()->SetParent(GroupOf(kLoaderGroup, loader.TypeName())->GetTransform(),
                                    false);
  // Held weakly, so that the debug view does not prolong the loader's life.
  object->AddComponent<ResourceLoaderDebugInfo>()->loader = loader.weak_from_this();
  LoaderObjects()[&loader] = object;
}

void LoaderDiagnostics::DescChanged(const AbstractResourceLoader& loader) {
  if (engine::SceneObject* object = FindLoaderObject(loader)) {
    object->SetName(LoaderObjectName(loader, loader.Url()));
  }
}

void LoaderDiagnostics::LoaderDisposed(const AbstractResourceLoader& loader) {
  auto& objects = LoaderObjects();
  const auto found = objects.find(&loader);
  if (found == objects.end()) return;
  // The object may already have been destroyed elsewhere; the entry is erased either way.
  if (found->second) engine::Destroy(found->second.Get());
  objects.erase(found);
}

void LoaderDiagnostics::AssetLoaded(const std::string& type, const std::string& url,
                                    engine::Object* asset) {
  // Without an asset the new object would only be destroyed again at its late tick.
  if (!engine::Application::IsEditor() || !asset) return;
  // Nothing looks for an earlier object, so reporting the same url twice lists it twice.
  engine::SceneObject* object = engine::SceneObject::Create(Format("Lo-{0}-{1}", type, url));
  object->GetTransform()->SetParent(GroupOf(kLoadedAssetGroup, type)->GetTransform(), false);
  auto* info = object->AddComponent<LoadedAssetDebugInfo>();
  info->asset = asset;
  info->typeText = asset->TypeName();
  // The headless engine keeps no per-object memory accounting, so the size reads 0.
  constexpr double kRuntimeMemorySize = 0.0;
  // 0 / 1024 with five decimals gives "0.00000KB".
  info->memorySize = Format("{0:F5}KB", kRuntimeMemorySize / 1024.0);
}

engine::SceneObject* LoaderDiagnostics::FindLoaderObject(const AbstractResourceLoader& loader) {
  const auto& objects = LoaderObjects();
  const auto found = objects.find(&loader);
  return found == objects.end() ? nullptr : found->second.Get();
}

void LoaderDiagnostics::Reset() {
  // Only the map is emptied: the scene objects stay, and a later LoaderDisposed for one of these
  // loaders finds no entry and destroys nothing.
  LoaderObjects().clear();
}

}  // namespace orvessa
