#include "ui/UiSubsystem.h"

#include "core/lua/ScriptBindingList.h"
#include "platform/engine/core/TypeRegistry.h"
#include "ui/components/Anim_NBase.h"
#include "ui/components/Anim_NColor.h"
#include "ui/components/Anim_NFade.h"
#include "ui/components/Anim_NMove.h"
#include "ui/components/Anim_NRect.h"
#include "ui/components/Anim_NRotate.h"
#include "ui/components/Anim_NScale.h"
#include "ui/components/Anim_Widget.h"
#include "ui/components/PrefabUIContainer.h"
#include "ui/components/StateChangeBaseComp.h"
#include "ui/window/LuaUIController.h"
#include "ui/window/UILuaOutlet.h"
#include "ui/window/UIWindowAsset.h"
#include "ui/window/WindowInteractHelper.h"

namespace orvessa {

void RegisterUiSubsystem() {
  engine::TypeRegistry::Add(Anim_NBase::StaticType());
  engine::TypeRegistry::Add(Anim_NRotate::StaticType());
  engine::TypeRegistry::Add(Anim_NRect::StaticType());
  engine::TypeRegistry::Add(Anim_NScale::StaticType());
  engine::TypeRegistry::Add(Anim_NMove::StaticType());
  engine::TypeRegistry::Add(Anim_NColor::StaticType());
  engine::TypeRegistry::Add(Anim_NFade::StaticType());
  engine::TypeRegistry::Add(Anim_Widget::StaticType());
  engine::TypeRegistry::Add(StateChangeBaseComp::StaticType());
  engine::TypeRegistry::Add(PrefabUIContainer::StaticType());
  engine::TypeRegistry::Add(UIImageRepalcePrefab::StaticType());
  engine::TypeRegistry::Add(UIWindowAsset::StaticType());
  engine::TypeRegistry::Add(UILuaOutlet::StaticType());
  engine::TypeRegistry::Add(LuaUIController::StaticType());
  engine::TypeRegistry::Add(WindowInteractHelper::StaticType());

  ScriptBindingList& bindings = ScriptBindingList::Shared();
  bindings.Add(RegisterAnim_NBase);
  bindings.Add(RegisterAnim_NRotate);
  bindings.Add(RegisterAnim_NRect);
  bindings.Add(RegisterAnim_NScale);
  bindings.Add(RegisterAnim_NMove);
  bindings.Add(RegisterAnim_NColor);
  bindings.Add(RegisterAnim_NFade);
  bindings.Add(RegisterAnim_Widget);
  bindings.Add(RegisterUILuaOutlet);
  bindings.Add(RegisterLuaUIController);
  bindings.Add(RegisterWindowInteractHelper);
  bindings.Add(RegisterUIWindowAsset);
  bindings.Add(RegisterStateChangeBaseComp);
  bindings.Add(RegisterPrefabUIContainer);
  bindings.Add(RegisterI18NModule);
}

}  // namespace orvessa
