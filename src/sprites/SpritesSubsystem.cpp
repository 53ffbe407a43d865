/*
 * Hooks the sprite classes into the engine and the Lua host in one call. RegisterSpritesSubsystem
 * adds the component types to the type registry, then puts the binding functions on the shared
 * list, and last registers the configuration keys and commands. The binding functions are handed
 * over as functions and not called here, because each needs a Lua state and none is at hand.
 */
#include "sprites/SpritesSubsystem.h"

#include "core/lua/ScriptBindingList.h"
#include "platform/engine/core/TypeRegistry.h"
#include "sprites/FlagSpriteRender.h"
#include "sprites/PrefabAtlasRecoder.h"
#include "sprites/PrefabAtlasRecoderMulti.h"
#include "sprites/PrefabAtlasWatcher.h"
#include "sprites/PrefabSpriteRecoder.h"
#include "sprites/SelfSpriteReplace.h"
#include "sprites/SelfSpriteStyleDefine.h"
#include "sprites/SelfSpriteStyleModifier.h"
#include "sprites/SpriteAtlasContainer.h"
#include "sprites/SpriteImageMonitor.h"
#include "sprites/SpriteResourceHelper.h"
#include "sprites/SpriteResourceMgr.h"
#include "sprites/SpriteSleeperImage.h"
#include "sprites/fonts/FontExtenUtil.h"
#include "sprites/materials/AnimSpriteMateReplaceHelper.h"
#include "sprites/materials/PreloadMaterialDict.h"
#include "sprites/materials/ReplaceSecTexture.h"
#include "sprites/web/WebSpriteRecoder.h"

namespace orvessa {

void RegisterSpritesSubsystem() {
  engine::TypeRegistry::Add(SpriteResourceMgr::StaticType());
  engine::TypeRegistry::Add(SpriteResourceHelper::StaticType());
  engine::TypeRegistry::Add(FlagSpriteRender::StaticType());
  engine::TypeRegistry::Add(SelfSpriteStyleDefine::StaticType());
  engine::TypeRegistry::Add(SelfSpriteStyleModifier::StaticType());
  engine::TypeRegistry::Add(WebSpriteRecoder::StaticType());
  engine::TypeRegistry::Add(FontExtenUtil::StaticType());
  engine::TypeRegistry::Add(PrefabAtlasRecoderMulti::StaticType());
  engine::TypeRegistry::Add(PrefabAtlasWatcher::StaticType());
  engine::TypeRegistry::Add(PrefabAtlasRecoder::StaticType());
  engine::TypeRegistry::Add(PrefabSpriteRecoder::StaticType());
  engine::TypeRegistry::Add(SelfSpriteReplace::StaticType());
  engine::TypeRegistry::Add(PreloadMaterialDict::StaticType());
  engine::TypeRegistry::Add(AnimSpriteMateReplaceHelper::StaticType());
  engine::TypeRegistry::Add(ReplaceSecTexture::StaticType());
  engine::TypeRegistry::Add(SpriteAtlasContainer::StaticType());
  engine::TypeRegistry::Add(SpriteSleeperImage::StaticType());
  engine::TypeRegistry::Add(SpriteImageMonitor::StaticType());

  // Each type added above has a binding below, but not the other way round: DynamicGlyphMgr is a
  // plain class without a registry entry, and RegisterKEGUIToolsWeb serves a table of functions. A
  // new component therefore needs a line in both lists, a plain class one line here.
  ScriptBindingList& bindings = ScriptBindingList::Shared();
  bindings.Add(RegisterDynamicGlyphMgr);
  bindings.Add(RegisterFontExtenUtil);
  bindings.Add(RegisterSpriteAtlasExtModule);
  bindings.Add(RegisterSpriteAtlasList);
  bindings.Add(RegisterSpriteResourceMgr);
  bindings.Add(RegisterWebSpriteRecoder);
  bindings.Add(RegisterKEGUIToolsWeb);
  bindings.Add(RegisterSpriteResourceHelper);
  bindings.Add(RegisterFlagSpriteRender);
  bindings.Add(RegisterSelfSpriteStyleDefine);
  bindings.Add(RegisterSelfSpriteStyleModifier);
  bindings.Add(RegisterMeshInstancedUtil);
  bindings.Add(RegisterAtlasPrefabRefDict);
  bindings.Add(RegisterPrefabAtlasRecoderMulti);
  bindings.Add(RegisterPrefabAtlasWatcher);
  bindings.Add(RegisterPrefabAtlasRecoder);
  bindings.Add(RegisterPrefabSpriteRecoder);
  bindings.Add(RegisterSelfSpriteReplace);
  bindings.Add(RegisterPreloadMaterialDict);
  bindings.Add(RegisterKEMaterialPool);
  bindings.Add(RegisterAnimSpriteMateReplaceHelper);
  bindings.Add(RegisterSpriteSheetLoader);
  bindings.Add(RegisterReplaceSecTexture);
  bindings.Add(RegisterSpriteAtlasContainer);
  bindings.Add(RegisterSpriteSleeperImage);
  bindings.Add(RegisterSpriteImageMonitor);
  // Unlike the bindings, these two run right away, as they take no Lua state. Neither needs a live
  // sprite manager: the key is bound to SpriteResourceMgr::NotFoundLog, which is reached through
  // the class, and the commands fetch their instance when they run.
  RegisterSpritesConfigKeys();
  RegisterSpritesCommands();
}

}  // namespace orvessa
