#include "sprites/SpritesSubsystem.h"

#include "core/lua/ScriptBindingList.h"
#include "platform/engine/core/TypeRegistry.h"
#include "sprites/FlagSpriteRender.h"
#include "sprites/SelfSpriteStyleDefine.h"
#include "sprites/SelfSpriteStyleModifier.h"
#include "sprites/SpriteResourceHelper.h"
#include "sprites/SpriteResourceMgr.h"
#include "sprites/fonts/FontExtenUtil.h"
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

  ScriptBindingList& bindings = ScriptBindingList::Shared();
  bindings.Add(RegisterDynamicGlyphMgr);
  bindings.Add(RegisterFontExtenUtil);
  bindings.Add(RegisterSpriteAtlasExtModule);
  bindings.Add(RegisterSpriteAtlasList);
  bindings.Add(RegisterSpriteResourceMgr);
  bindings.Add(RegisterWebSpriteRecoder);
  bindings.Add(RegisterSpriteResourceHelper);
  bindings.Add(RegisterFlagSpriteRender);
  bindings.Add(RegisterSelfSpriteStyleDefine);
  bindings.Add(RegisterSelfSpriteStyleModifier);
  bindings.Add(RegisterMeshInstancedUtil);
}

}  // namespace orvessa
