#include "sprites/SpritesSubsystem.h"

#include "core/lua/ScriptBindingList.h"
#include "platform/engine/core/TypeRegistry.h"
#include "sprites/PrefabAtlasRecoder.h"
#include "sprites/PrefabAtlasRecoderMulti.h"
#include "sprites/PrefabAtlasWatcher.h"
#include "sprites/PrefabSpriteRecoder.h"
#include "sprites/SelfSpriteReplace.h"
#include "sprites/SpriteResourceMgr.h"
#include "sprites/web/WebSpriteRecoder.h"

namespace orvessa {

void RegisterSpritesSubsystem() {
  engine::TypeRegistry::Add(SpriteResourceMgr::StaticType());
  engine::TypeRegistry::Add(WebSpriteRecoder::StaticType());
  engine::TypeRegistry::Add(PrefabAtlasRecoderMulti::StaticType());
  engine::TypeRegistry::Add(PrefabAtlasWatcher::StaticType());
  engine::TypeRegistry::Add(PrefabAtlasRecoder::StaticType());
  engine::TypeRegistry::Add(PrefabSpriteRecoder::StaticType());
  engine::TypeRegistry::Add(SelfSpriteReplace::StaticType());

  ScriptBindingList& bindings = ScriptBindingList::Shared();
  bindings.Add(RegisterSpriteAtlasExtModule);
  bindings.Add(RegisterSpriteAtlasList);
  bindings.Add(RegisterSpriteResourceMgr);
  bindings.Add(RegisterWebSpriteRecoder);
  bindings.Add(RegisterAtlasPrefabRefDict);
  bindings.Add(RegisterPrefabAtlasRecoderMulti);
  bindings.Add(RegisterPrefabAtlasWatcher);
  bindings.Add(RegisterPrefabAtlasRecoder);
  bindings.Add(RegisterPrefabSpriteRecoder);
  bindings.Add(RegisterSelfSpriteReplace);
}

}  // namespace orvessa
