/*
 * Holds references on a whole list of atlases for one scene object. The list comes from Init or,
 * failing that, from a table lookup by name on the first tick, which then references each tag.
 * Destroying the object releases that same list, while enabling and disabling only write trace
 * lines.
 */
#include "sprites/PrefabAtlasRecoderMulti.h"

#include <algorithm>
#include <memory>

#include "core/helper/Log.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/AssetPaths.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "resources/cache/PrefabPoolItem.h"
#include "sprites/SpriteResourceMgr.h"
#include "ui/window/UIWindowAsset.h"

namespace orvessa {

const engine::TypeInfo& PrefabAtlasRecoderMulti::StaticType() {
  static const engine::TypeInfo type("PrefabAtlasRecoderMulti", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PrefabAtlasRecoderMulti>(); });
  return type;
}

void PrefabAtlasRecoderMulti::Trace(const char* step) const {
  if (AppDefine::AtlasLog > 2) {
    Log::Info("{0} {1} {2}", step, GetSceneObject()->GetName(), GetTransform()->LocalPosition());
  }
}

void PrefabAtlasRecoderMulti::Init(const std::string& winName) {
  atlasTags = AtlasPrefabRefDict::FindAtlasRef(winName);
  if (AppDefine::AtlasLog > 2) {
    Log::Info("#7 Init {0} winName:{1}", GetSceneObject()->GetName(), winName);
  }
}

// False as well while no tags have been set.
bool PrefabAtlasRecoderMulti::FindRef(const std::string& atag) const {
  return atlasTags && std::find(atlasTags->begin(), atlasTags->end(), atag) != atlasTags->end();
}

void PrefabAtlasRecoderMulti::OnWake() {
  if (GetSceneObject()->GetComponent<UIWindowAsset>()) prefabName = GetSceneObject()->GetName();
  Trace("#1 Awake");
}

void PrefabAtlasRecoderMulti::OnEnable() {
  Trace("#2 OnEnable");
}

void PrefabAtlasRecoderMulti::OnStart() {
  Trace("#3 Start");
  std::string name = prefabName;
  if (name.empty()) {
    if (const auto* item = GetSceneObject()->GetComponent<PrefabPoolItem>()) {
      name = engine::asset_paths::ShortName(item->_poolName);
    }
  }
  // Tags that are already set win, so the name found above matters only when neither Init nor
  // other code supplied a list.
  if (!atlasTags && !name.empty()) atlasTags = AtlasPrefabRefDict::FindAtlasRef(name);
  if (!atlasTags) {
    if (AppDefine::AtlasLog > 1) engine::Debug::Log("Not found atlasRef by prefab:" + name + "\n");
    return;
  }
  SpriteResourceMgr* sprites = SpriteResourceMgr::Instance();
  // Leaving here keeps referenced_ null, so OnDestroy has nothing to release for tags that were
  // not referenced.
  if (!sprites) return;
  // The list is held apart from atlasTags, which may be replaced later; releasing the replacement
  // would unbalance the counts of both sets.
  referenced_ = atlasTags;
  for (const std::string& tag : *referenced_) sprites->RefTag(tag, GetSceneObject());
}

void PrefabAtlasRecoderMulti::OnDisable() {
  Trace("#4 OnDisable");
}

void PrefabAtlasRecoderMulti::OnDestroy() {
  Trace("#6 Destroy");
  // The list is taken out of the member before the manager is checked, so it is given up even when
  // no manager is left to release it to.
  const AtlasPrefabRefDict::Tags released = std::move(referenced_);
  referenced_.reset();
  SpriteResourceMgr* sprites = SpriteResourceMgr::Instance();
  if (!released || !sprites) return;
  for (const std::string& tag : *released) sprites->UnrefTag(tag, GetSceneObject());
}

}  // namespace orvessa
