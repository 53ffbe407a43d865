/*
 * Fills the engine's type registry with the interface types and then with component types from
 * core, device, resources, sprites and ui. It deals with types only: no script binding,
 * configuration key or command is added here. Part of the list repeats what RegisterCoreSubsystem
 * adds, so a change to a shared type's registration has to be made in both places.
 */
#include "core/SystemTypes.h"

#include "core/entry/AppEngine.h"
#include "core/entry/Game.h"
#include "core/entry/KSGame.h"
#include "core/lua/CFiber.h"
#include "core/lua/CWaitCo.h"
#include "core/lua/LuaBehaviour.h"
#include "core/lua/LuaUINode.h"
#include "core/net/NetRecorder.h"
#include "core/net/NetworkBehaviour.h"
#include "core/net/NetworkHttp.h"
#include "device/AndroidReturnSupport.h"
#include "device/SelfAudioPlayer.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/ui/UiTypes.h"
#include "resources/cache/SpawnBehaviour.h"
#include "resources/obb/ObbDownloadHelper.h"
#include "sprites/web/WebSpriteRecoder.h"
#include "ui/components/Anim_Widget.h"
#include "ui/window/LuaUIController.h"
#include "ui/window/UILuaOutlet.h"
#include "ui/window/UIWindowAsset.h"
#include "ui/window/WindowInteractHelper.h"

namespace orvessa {

void RegisterSystemTypes() {
  engine::ui::RegisterUiTypes();
  // One line a type, base types first.
  engine::TypeRegistry::Add(KSGame::StaticType());
  engine::TypeRegistry::Add(Game::StaticType());
  engine::TypeRegistry::Add(AppEngine::StaticType());
  engine::TypeRegistry::Add(AndroidReturnSupport::StaticType());
  engine::TypeRegistry::Add(SelfAudioPlayer::StaticType());
  engine::TypeRegistry::Add(Anim_Widget::StaticType());
  engine::TypeRegistry::Add(ObbDownloadHelper::StaticType());
  engine::TypeRegistry::Add(CWaitCo::StaticType());
  engine::TypeRegistry::Add(CFiber::StaticType());
  engine::TypeRegistry::Add(LuaBehaviour::StaticType());
  // Has to stay ahead of LuaUINode, whose base it is, to keep this list's order of base types
  // first.
  engine::TypeRegistry::Add(SpawnBehaviour::StaticType());
  engine::TypeRegistry::Add(LuaUINode::StaticType());
  engine::TypeRegistry::Add(NetworkHttp::StaticType());
  engine::TypeRegistry::Add(NetworkBehaviour::StaticType());
  engine::TypeRegistry::Add(UIWindowAsset::StaticType());
  engine::TypeRegistry::Add(UILuaOutlet::StaticType());
  engine::TypeRegistry::Add(LuaUIController::StaticType());
  engine::TypeRegistry::Add(WindowInteractHelper::StaticType());
  // NetRecorder is listed here, but KActionRecords, QualityManager, QualityDefine and
  // SceneControllerBase are not; RegisterCoreSubsystem adds those, so this function does not
  // replace that one.
  engine::TypeRegistry::Add(NetRecorder::StaticType());
  engine::TypeRegistry::Add(WebSpriteRecoder::StaticType());
}

}  // namespace orvessa
