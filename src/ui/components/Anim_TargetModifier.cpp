/*
 * Passes its target on to an Anim_Widget group when Change is called, directly or through the
 * registered message.
 */
#include "ui/components/Anim_TargetModifier.h"

#include <memory>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& Anim_TargetModifier::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("Anim_TargetModifier", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<Anim_TargetModifier>(); });
    info.AddField(engine::MakeField("target", &Anim_TargetModifier::target))
        .AddField(engine::MakeField("widget", &Anim_TargetModifier::widget));
    info.AddMessage("Change", &Anim_TargetModifier::Change);
    return info;
  }();
  return type;
}

void Anim_TargetModifier::OnStart() {
  // A group set beforehand is kept; until this has run, Change finds no group unless one was set.
  if (!widget) widget = GetComponent<Anim_Widget>();
}

void Anim_TargetModifier::Change() {
  Anim_Widget* group = widget.Get();
  if (!group) {
    engine::Debug::LogWarning(
        Format("Anim_TargetModifier.Change: no Anim_Widget on {0}", GetName()));
    return;
  }
  // An unset target is not filtered out: it reaches the group as null.
  group->ChanageTarget(target.Get());
}

}  // namespace orvessa
