/*
 * Shows a number pop-up made from a template. SetPose clones the template, places it under the
 * parent rect, fills in the main number and the critical one, and then leaves its removal to
 * RemoveWhenShown, which listens to the fade-in animations of the pop-up's group. InfoObj and
 * CritObj refer to the newest pop-up and are overwritten by the next successful call.
 */
#include "ui/components/Create.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/lua/KEGUITools.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/ui/RectTransform.h"
#include "ui/components/Anim_NBase.h"
#include "ui/components/Anim_Widget.h"
#include "ui/components/InfoObj.h"

namespace orvessa {

namespace {

constexpr const char* kCritPartName = "Crit";

// Destroys a pop-up once every member of its group's fade-in list has completed, so that the
// pop-ups of a long battle do not pile up under the parent rect.
struct PopupRemoval {
  engine::Ref<engine::SceneObject> popup;
  std::vector<std::pair<engine::Ref<Anim_NBase>, int>> waiting;

  // Ticks off one member; a member no longer in the list is ignored. The id is copied first
  // because erase destroys the entry that holds it.
  void Completed(Anim_NBase* member) {
    for (auto it = waiting.begin(); it != waiting.end(); ++it) {
      if (it->first.Get() != member) continue;
      const int id = it->second;
      waiting.erase(it);
      // Removing the listener may release this removal: nothing of it is used after.
      const engine::Ref<engine::SceneObject> target = popup;
      const bool last = waiting.empty();
      member->OnAnimComplete().RemoveListener(id);
      if (last) {
        if (engine::SceneObject* done = target.Get()) engine::Destroy(done);
      }
      return;
    }
  }
};

// With no group, or no live member in its fade-in list, no listener is added and the pop-up is not
// destroyed from here.
void RemoveWhenShown(engine::SceneObject* popup, const Anim_Widget* group) {
  if (!group) return;
  auto removal = std::make_shared<PopupRemoval>();
  removal->popup = popup;
  std::vector<Anim_NBase*> members;
  for (const engine::Ref<Anim_NBase>& ref : group->fadeInArray) {
    Anim_NBase* member = ref.Get();
    if (!member) continue;
    bool seen = false;
    // A member listed twice must be waited for once. For a list of A, B, A the wait is for A and
    // B, and the second of them to complete destroys the pop-up.
    for (const Anim_NBase* known : members) seen = seen || known == member;
    if (!seen) members.push_back(member);
  }
  for (Anim_NBase* member : members) {
    // The listener keeps the removal; it goes with the member's event, or when it runs.
    const int id =
        member->OnAnimComplete().AddListener([removal, member] { removal->Completed(member); });
    removal->waiting.emplace_back(member, id);
  }
}

}  // namespace

const engine::TypeInfo& Create::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("Create", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<Create>(); });
    info.AddField(engine::MakeField("gameObj", &Create::gameObj))
        .AddField(engine::MakeField("rectTransform", &Create::rectTransform));
    return info;
  }();
  return type;
}

void Create::OnStart() {
  // The first object to start becomes the instance; later ones do not replace it while it is set.
  if (!instance_) instance_ = this;
}

void Create::SetPose(int32_t tech, int32_t crit) {
  engine::Transform* parent = rectTransform ? rectTransform->GetTransform() : GetTransform();
  engine::SceneObject* popup = gameObj ? engine::Instantiate(gameObj.Get()) : nullptr;
  if (!popup) {
    engine::Debug::LogWarning("Create.SetPose: no pop-up template on " +
                              KEGUITools::GetHierarchy(GetSceneObject()));
    return;
  }
  const engine::Ref<Create> self(this);
  InfoObj = popup;
  popup->GetTransform()->SetParent(parent, true);
  // Set after the change of parent, because a local position is relative to the parent.
  popup->GetTransform()->SetLocalPosition(engine::Vector3(0.0f, 50.0f, 0.0f));
  // The type is qualified because the member InfoObj hides its name inside this class.
  auto* info = popup->GetComponent<orvessa::InfoObj>();
  if (info) info->SetNum(tech);
  // Checked again after SetNum, since the lines below write to this object's CritObj and use the
  // pop-up; the same is done after the critical number.
  if (!self || !popup->IsAlive()) return;
  engine::Transform* part = popup->GetTransform()->Find(kCritPartName);
  CritObj = part ? part->GetSceneObject() : nullptr;
  if (engine::SceneObject* critPart = CritObj.Get()) {
    critPart->GetTransform()->SetLocalPosition(engine::Vector3(0.0f, 50.0f, 0.0f));
    if (auto* critInfo = critPart->GetComponent<orvessa::InfoObj>()) critInfo->SetNum(crit);
    if (!self || !critPart->IsAlive()) return;
    // The part is hidden first and shown again only for a value above 1: a crit of 1 stays hidden,
    // a crit of 2 appears.
    critPart->SetActive(false);
    if (crit > 1) critPart->SetActive(true);
  }
  if (info && popup->IsAlive()) RemoveWhenShown(popup, info->anim.Get());
}

}  // namespace orvessa
