#include "core/SystemTypes.h"

#include "core/entry/AppEngine.h"
#include "core/entry/Game.h"
#include "core/entry/KSGame.h"
#include "device/AndroidReturnSupport.h"
#include "device/SelfAudioPlayer.h"
#include "engine/core/TypeRegistry.h"
#include "resources/obb/ObbDownloadHelper.h"
#include "ui/UiTypes.h"
#include "ui/components/Anim_Widget.h"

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
}

}  // namespace orvessa
