/*
 * Carries out the scripts' requests on interface objects: showing and hiding, locking and
 * unlocking controls, and setting toggles, sliders, groups and state components. Most members
 * first resolve a loosely typed object to a component or scene object, and report or quietly
 * return when that fails. Hiding and locking keep no state in this class: a marker component on
 * the object itself records the change, and its presence tells later calls that the change is
 * already made. Each hide or disable call therefore has a restoring partner that asks the marker
 * to recover and then removes it.
 */
#include "ui/toolkit/KEGUIToolsControls.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "platform/engine/app/Clipboard.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "ui/components/GuideButtonDisable.h"
#include "ui/components/GuideObjectHidder.h"
#include "ui/components/StateChangeBaseComp.h"
#include "ui/components/StateMaterialComp.h"
#include "ui/components/StateObjectComp.h"
#include "ui/components/StatePositionComp.h"
#include "ui/components/StateSpriteComp.h"
#include "ui/components/UIAutoExpandSizer.h"
#include "ui/components/UIAutoExpandTarget.h"
#include "ui/components/UIFollowRevisable.h"
#include "ui/components/UISyncPostionComp.h"
#include "ui/toolkit/KEGUIToolsKinds.h"
#include "ui/toolkit/KEGUIToolsObjects.h"

namespace orvessa {

namespace {

using toolkit_detail::KindOf;
using toolkit_detail::ObjectKind;

// Members that work on the same component share one text, so the function named in a message need
// not be the one that was called: GetToggle also logs "Error in SetToggle, param 1 is null.".
constexpr const char* kSyncComplaint = "SetListSelection failed, Not found param 1#";
constexpr const char* kGroupComplaint = "GetGroupId failed, Not found param 1#";
constexpr const char* kStateComplaint = "ChangeTargetState failed, Not found param 1#";
constexpr const char* kToggleComplaint = "Error in SetToggle, param 1 is null.";

// The scene object SetActive and IsActived act on: a scene object itself; the owner of a
// transform, rectangle transform or sprite renderer (exactly these classes) or of a script
// component; none for anything else, other renderers included.
engine::SceneObject* ActivationTarget(engine::Object* object) {
  if (auto* sceneObject = dynamic_cast<engine::SceneObject*>(object)) return sceneObject;
  auto* component = dynamic_cast<engine::Component*>(object);
  if (!component) return nullptr;
  // typeid on the dereferenced pointer gives the object's real class, so a class derived from
  // SpriteRenderer does not match by inheritance as it would with dynamic_cast. The null check
  // above must stay first, since typeid on a dereferenced null pointer throws.
  const std::type_info& kind = typeid(*component);
  if (kind == typeid(engine::Transform) || kind == typeid(engine::ui::RectTransform) ||
      kind == typeid(engine::SpriteRenderer) || KindOf(component) == ObjectKind::ScriptComponent) {
    return component->GetSceneObject();
  }
  return nullptr;
}

// The markers have to be gone when this returns. One that lingered would still be found by
// GetComponent, and a hide or disable call made right afterwards would skip the object as already
// handled.
void DestroyAtOnce(engine::Component* component) {
  engine::DestroyImmediate(component);
}

void SetLayerRecursive(const engine::Transform& node, int layer) {
  node.GetSceneObject()->SetLayer(layer);
  for (int i = 0; i < node.ChildCount(); ++i) SetLayerRecursive(*node.GetChild(i), layer);
}

void DisableBelow(const engine::Transform& parent,
                  const std::vector<const engine::Transform*>& excepts) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    const engine::Transform* child = parent.GetChild(i);
    // Exceptions are matched by pointer and tested before the descent, so a listed child shields
    // its whole subtree. With a panel listed that holds two buttons, neither the panel nor the
    // buttons are locked.
    if (std::find(excepts.begin(), excepts.end(), child) != excepts.end()) continue;
    engine::SceneObject* object = child->GetSceneObject();
    if (!object->ActiveSelf()) continue;
    DisableBelow(*child, excepts);
    const bool isControl =
        object->GetComponent<engine::ui::Button>() || object->GetComponent<engine::ui::Toggle>();
    // A control that already carries the marker is not locked a second time, so repeated calls
    // leave its first lock in place for RestoreBelow to undo.
    if (isControl && !object->GetComponent<GuideButtonDisable>()) {
      object->AddComponent<GuideButtonDisable>()->DisableBtn();
    }
  }
}

// Unlike DisableBelow this checks neither active flags nor exceptions, because an object may have
// been deactivated since it was locked and its marker would otherwise stay behind. It also lifts
// locks set one by one through DisableSubCtrls, as both use the same marker.
void RestoreBelow(const engine::Transform& parent) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    const engine::Transform* child = parent.GetChild(i);
    RestoreBelow(*child);
    if (auto* lock = child->GetSceneObject()->GetComponent<GuideButtonDisable>()) {
      // Recovery has to come first, since the marker is destroyed on the next line.
      lock->Recover();
      DestroyAtOnce(lock);
    }
  }
}

// The first state component of kind T on the object, told the state.
template <class T>
void TellFirst(const engine::SceneObject& object, int state) {
  // An object without this kind of component is passed over silently, which lets ChangeTargetState
  // try several kinds in a row.
  if (T* component = object.GetComponent<T>()) component->ChangeState(state);
}

}  // namespace

void KEGUIToolsControls::SetActive(engine::Object* object, bool actived) {
  if (!toolkit_detail::IsAlive(object)) {
    KEGUITools::LuaWarning("SetActive failed, param1 is null!");
    return;
  }
  engine::SceneObject* target = ActivationTarget(object);
  if (!target) return;
  // With a follower present the object's own active flag is not written here, and the follower is
  // told even when the flag repeats the previous one.
  if (auto* follower = target->GetComponent<UIFollowRevisable>()) {
    follower->SetStateActive(actived);
    return;
  }
  if (target->ActiveSelf() != actived) target->SetActive(actived);
}

bool KEGUIToolsControls::IsActived(engine::Object* object) {
  if (!toolkit_detail::IsAlive(object)) {
    KEGUITools::LuaWarning("IsActived failed, param1 is null!");
    return false;
  }
  const engine::SceneObject* target = ActivationTarget(object);
  // This reads the state in the hierarchy while SetActive compares the object's own flag, so an
  // object just set active under an inactive parent still answers false.
  return target && target->ActiveInHierarchy();
}

void KEGUIToolsControls::SetActived(engine::Transform& trans, const std::string& path,
                                    bool actived) {
  const engine::Transform* found = trans.Find(path);
  if (!found) {
    engine::Debug::Log(
        Format("SetActive failed. not found child, uri={0} in {1}\n", path, trans.HierarchyPath()));
    return;
  }
  // The flag goes straight to the scene object found: there is no UIFollowRevisable detour and no
  // comparison with the current flag as in SetActive.
  found->GetSceneObject()->SetActive(actived);
}

void KEGUIToolsControls::SetAllLayer(engine::Transform& trans, int layer) {
  SetLayerRecursive(trans, layer);
}

void KEGUIToolsControls::HideSubCtrls(const std::vector<engine::SceneObject*>& objects) {
  for (engine::SceneObject* object : objects) {
    // The marker test also covers an object listed twice: the second pass finds the marker from
    // the first and does not hide it again, so the flag kept for ShowSubCtrls is not overwritten
    // by the hidden state.
    if (!toolkit_detail::IsAlive(object) || object->GetComponent<GuideObjectHidder>()) continue;
    object->AddComponent<GuideObjectHidder>()->Hide();
  }
}

void KEGUIToolsControls::ShowSubCtrls(const std::vector<engine::SceneObject*>& objects) {
  for (engine::SceneObject* object : objects) {
    if (!toolkit_detail::IsAlive(object)) continue;
    if (auto* hidder = object->GetComponent<GuideObjectHidder>()) {
      hidder->Recover();
      DestroyAtOnce(hidder);
    }
  }
}

void KEGUIToolsControls::DisableSubCtrls(const std::vector<engine::SceneObject*>& objects) {
  for (engine::SceneObject* object : objects) {
    // The marker is added to any living object, without the test for a button or toggle that
    // DisableBelow makes, and children are not visited.
    if (!toolkit_detail::IsAlive(object) || object->GetComponent<GuideButtonDisable>()) continue;
    object->AddComponent<GuideButtonDisable>()->DisableBtn();
  }
}

void KEGUIToolsControls::DisableSubControls(engine::Transform& trans,
                                            const std::vector<const engine::Transform*>& excepts) {
  DisableBelow(trans, excepts);
}

void KEGUIToolsControls::RestoreSubControls(engine::Transform& trans) {
  RestoreBelow(trans);
}

void KEGUIToolsControls::MakeButtonDisable(engine::SceneObject& object) {
  auto* button = object.GetComponent<engine::ui::Button>();
  if (button && button->IsEnabled()) button->SetEnabled(false);
}

void KEGUIToolsControls::RestoreEnableButton(engine::SceneObject& object) {
  auto* button = object.GetComponent<engine::ui::Button>();
  if (button && !button->IsEnabled()) button->SetEnabled(true);
}

// Only the sprite slots are written; the button's enabled flag, which MakeButtonDisable and
// RestoreEnableButton switch, is left alone.
void KEGUIToolsControls::SetButtonEnable(engine::Object* object, bool enable) {
  auto* button = KEGUIToolsObjects::GetComponentByObj<engine::ui::Button>(object);
  if (!button) return;
  // The sprite set is read whole and written back: with true the highlighted sprite is
  // written as it is, so an earlier false is not undone.
  engine::Ref<engine::Sprite> highlighted = button->GetHighlightedSprite();
  const engine::Ref<engine::Sprite> pressed = button->GetPressedSprite();
  const engine::Ref<engine::Sprite> disabled = button->GetDisabledSprite();
  if (!enable) highlighted = disabled;
  button->SetHighlightedSprite(highlighted);
  button->SetPressedSprite(pressed);
  button->SetDisabledSprite(disabled);
}

void KEGUIToolsControls::SetToggle(engine::Object* object, bool on) {
  auto* toggle = KEGUIToolsObjects::GetComponentByObj<engine::ui::Toggle>(object);
  if (!toggle) {
    engine::Debug::Log(kToggleComplaint);
    return;
  }
  toggle->SetIsOn(on);
}

bool KEGUIToolsControls::GetToggle(engine::Object* object) {
  const auto* toggle = KEGUIToolsObjects::GetComponentByObj<engine::ui::Toggle>(object);
  if (!toggle) {
    engine::Debug::Log(kToggleComplaint);
    return false;
  }
  return toggle->GetIsOn();
}

void KEGUIToolsControls::SetSliderValue(engine::Object* object, float value, float maxValue) {
  auto* slider = KEGUIToolsObjects::GetComponentByObj<engine::ui::Slider>(object);
  if (!slider) {
    KEGUITools::LuaLog("Not found Slider Component.");
    return;
  }
  // The maximum goes first so that the value meets the new range: for 80 of 100 on a slider whose
  // maximum was 1, a slider that limits its value would otherwise cut 80 down to 1. Passing 0
  // keeps the present maximum.
  if (maxValue != 0.0f) slider->SetMaxValue(maxValue);
  slider->SetValue(value);
}

void KEGUIToolsControls::SetCanvasGroupActive(engine::SceneObject* object, float alpha,
                                              bool interactable, bool blocksRaycasts) {
  if (!toolkit_detail::IsAlive(object)) return;
  auto* group = object->GetComponent<engine::ui::CanvasGroup>();
  if (!group) {
    engine::Debug::LogWarning(
        Format("SetCanvasGroupActive: no CanvasGroup on {0}", KEGUITools::GetHierarchy(object)));
    return;
  }
  group->SetAlpha(alpha);
  group->SetInteractable(interactable);
  group->SetBlocksRaycasts(blocksRaycasts);
}

void KEGUIToolsControls::SetSyncSelection(engine::Object* object, int index) {
  auto* sync = KEGUIToolsObjects::GetComponentByObj<UISyncPostionComp>(object);
  if (!sync) {
    KEGUITools::LuaLogError(kSyncComplaint);
    return;
  }
  // Scripts count from 1; 0 and below select nothing (and cannot wrap around).
  sync->SetSelection(index > 0 ? index - 1 : -1);
}

int KEGUIToolsControls::GetSyncSelection(engine::Object* object) {
  const auto* sync = KEGUIToolsObjects::GetComponentByObj<UISyncPostionComp>(object);
  if (!sync) {
    KEGUITools::LuaLogError(kSyncComplaint);
    return -1;
  }
  // Undoes the shift made in SetSyncSelection: script index 3 is handed over as 2, and a stored 2
  // is reported as 3. The -1 above is reserved for a missing component.
  return sync->GetSelection() + 1;
}

void KEGUIToolsControls::SetGroupId(engine::Object* object, int groupId) {
  // The order decides which component gets the id when several exist: one resolved from the object
  // itself wins over any found in the children, and at both stages a sizer wins over a target.
  // Exactly one component is written per call.
  if (auto* sizer = KEGUIToolsObjects::GetComponentByObj<UIAutoExpandSizer>(object)) {
    sizer->groupId = groupId;
    return;
  }
  if (auto* target = KEGUIToolsObjects::GetComponentByObj<UIAutoExpandTarget>(object)) {
    target->groupId = groupId;
    return;
  }
  const engine::SceneObject* sceneObject = KEGUIToolsObjects::GetSceneObject(object);
  if (sceneObject) {
    if (auto* sizer = sceneObject->GetComponentInChildren<UIAutoExpandSizer>()) {
      sizer->groupId = groupId;
      return;
    }
    if (auto* target = sceneObject->GetComponentInChildren<UIAutoExpandTarget>()) {
      target->groupId = groupId;
      return;
    }
  }
  KEGUITools::LuaLogError(kGroupComplaint);
}

int KEGUIToolsControls::GetGroupId(engine::Object* object) {
  // Only a target resolved from the object itself is read; sizers and children, which SetGroupId
  // can also write to, are not consulted.
  const auto* target = KEGUIToolsObjects::GetComponentByObj<UIAutoExpandTarget>(object);
  if (!target) {
    KEGUITools::LuaLogError(kGroupComplaint);
    return -1;
  }
  return target->groupId;
}

void KEGUIToolsControls::RefreshNode(engine::Object* object, bool includeChildren) {
  // Held as a Ref rather than a raw pointer because the object is tested again after its own
  // "Refresh" message has run.
  const engine::Ref<engine::SceneObject> sceneObject(KEGUIToolsObjects::GetSceneObject(object));
  if (!sceneObject) {
    KEGUITools::LuaLogError("RefreshNode failed, Not found param 1#");
    return;
  }
  if (!includeChildren) return;
  sceneObject->SendMessage("Refresh", {}, false);
  // A receiver may change or destroy the hierarchy: the children are taken as they are now
  // and each is checked before it is told.
  std::vector<engine::Ref<engine::SceneObject>> children;
  // A receiver of the first message may have destroyed the object; the transform is then null and
  // the loop below collects nothing.
  const engine::Transform* transform = sceneObject ? sceneObject->GetTransform() : nullptr;
  for (int i = 0; transform && i < transform->ChildCount(); ++i) {
    children.emplace_back(transform->GetChild(i)->GetSceneObject());
  }
  for (const engine::Ref<engine::SceneObject>& child : children) {
    // An earlier sibling's receiver may have destroyed this child, in which case it is skipped.
    if (child) child->SendMessage("Refresh", {}, false);
  }
}

void KEGUIToolsControls::ChangeState(engine::Object* object, int state, int ctrlId) {
  const engine::Transform* transform = KEGUIToolsObjects::GetObjTransform(object);
  if (!transform) {
    KEGUITools::LuaLogError(kStateComplaint);
    return;
  }
  for (StateChangeBaseComp* component :
       transform->GetSceneObject()->GetComponents<StateChangeBaseComp>()) {
    // The loop does not filter by `ctrlId`; every component found receives both numbers.
    component->ChangeStateByCtrl(state, ctrlId);
  }
}

void KEGUIToolsControls::ChangeTargetState(engine::Object* object, int state, int compType) {
  const engine::Transform* transform = KEGUIToolsObjects::GetObjTransform(object);
  if (!transform) {
    KEGUITools::LuaLogError(kStateComplaint);
    return;
  }
  const engine::SceneObject& target = *transform->GetSceneObject();
  // The object is resolved before this choice, so an unresolved one is reported even for an
  // unknown `compType`, while an unknown value on a resolved object passes silently. A `compType`
  // of 2, for example, reaches only the StateSpriteComp.
  switch (compType) {
    case 0:
      TellFirst<StateObjectComp>(target, state);
      TellFirst<StateSpriteComp>(target, state);
      TellFirst<StateMaterialComp>(target, state);
      TellFirst<StatePositionComp>(target, state);
      break;
    case 1:
      TellFirst<StateObjectComp>(target, state);
      break;
    case 2:
      TellFirst<StateSpriteComp>(target, state);
      break;
    case 3:
      TellFirst<StateMaterialComp>(target, state);
      break;
    case 4:
      TellFirst<StatePositionComp>(target, state);
      break;
    default:
      break;
  }
}

bool KEGUIToolsControls::CopyContent(const std::optional<std::string>& text) {
  // Only an absent text is refused; a present but empty string still goes to the clipboard and
  // returns true.
  if (!text) return false;
  engine::Clipboard::SetText(*text);
  return true;
}

}  // namespace orvessa
