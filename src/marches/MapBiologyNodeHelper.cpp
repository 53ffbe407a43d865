/*
 * Describes two node-reference components to the engine's type system and fills the model variant
 * from its object tree. Each StaticType builds its descriptor on the first call and returns that
 * same object afterwards; the descriptor carries the factory and the named fields. Init finds the
 * model references by child position, while TestBySkillPlayAnim works on the component's own
 * animator and needs none of them.
 */
#include "marches/MapBiologyNodeHelper.h"

#include <iterator>
#include <memory>

#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Animator.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& MapBiologyNodeHelper::StaticType() {
  // The references are set on the root template, under the fields' own names.
  static const engine::TypeInfo type = [] {
    using H = MapBiologyNodeHelper;
    engine::TypeInfo info("MapBiologyNodeHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<H>(); });
    // These strings are the keys template data is stored under, so a rename has to reach the
    // templates too, including the spelling noedKingdomBuffEffect.
    info.AddField(engine::MakeField("nodeChild", &H::nodeChild))
        .AddField(engine::MakeField("nodeText", &H::nodeText))
        .AddField(engine::MakeField("nodeEffect", &H::nodeEffect))
        .AddField(engine::MakeField("nodeMoveEffect", &H::nodeMoveEffect))
        .AddField(engine::MakeField("nodeBattleEffect1", &H::nodeBattleEffect1))
        .AddField(engine::MakeField("nodeBattleEffect2", &H::nodeBattleEffect2))
        .AddField(engine::MakeField("noedKingdomBuffEffect", &H::noedKingdomBuffEffect));
    return info;
  }();
  return type;
}

const engine::TypeInfo& MapModelBiologyNodeHelper::StaticType() {
  using H = MapModelBiologyNodeHelper;
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("MapModelBiologyNodeHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<H>(); });
    info.AddField(engine::MakeField("nodeChild", &H::nodeChild))
        .AddField(engine::MakeField("nodeModelRoot", &H::nodeModelRoot))
        .AddField(engine::MakeField("nodeModelHud", &H::nodeModelHud))
        .AddField(engine::MakeField("nodeQualityDefine", &H::nodeQualityDefine))
        .AddField(engine::MakeField("nodeRune", &H::nodeRune));
    return info;
  }();
  return type;
}

void MapModelBiologyNodeHelper::Init() {
  engine::Transform* root = GetTransform();
  if (root->ChildCount() > 0) nodeChild = root->GetChild(0)->GetSceneObject();
  // With no child under the root, nodeChild may still hold the template's reference, and the
  // descent continues from that one.
  if (!nodeChild) return;
  engine::Transform* child = nodeChild->GetTransform();
  // All four or none: with three children, no lower reference is touched, so positions are never
  // read from a shorter layout.
  if (child->ChildCount() < 4) return;
  nodeModelHud = child->GetChild(0)->GetSceneObject();
  nodeModelRoot = child->GetChild(1)->GetSceneObject();
  nodeQualityDefine = child->GetChild(2)->GetSceneObject();
  nodeRune = child->GetChild(3)->GetSceneObject();
}

void MapModelBiologyNodeHelper::TestBySkillPlayAnim(int32_t id) {
  struct SkillAnim {
    const char* state;
    int32_t action;
  };
  // By skill id: the animator state and its "Action" value.
  static constexpr SkillAnim kSkillAnims[] = {{"Idle", 0}, {"Walk", 1}, {"Attack", 3}, {"Idle", 4}};
  // Four entries make 0 to 3 valid; the id is an index into the table, not the "Action" value, so
  // id 2 gives Attack with 3.
  if (id < 0 || id >= static_cast<int32_t>(std::size(kSkillAnims))) return;
  auto* animator = GetSceneObject()->GetComponent<engine::Animator>();
  if (!animator) return;
  const SkillAnim& anim = kSkillAnims[id];
  animator->Play(anim.state, 0, 0.0f);
  // Ids 0 and 3 both play "Idle" from its start; only the integer, 0 or 4, tells them apart.
  animator->SetInteger("Action", anim.action);
}

}  // namespace orvessa
