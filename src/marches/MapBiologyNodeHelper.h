#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa {

// The designer-set child references of a creature's root template: the parent of the drawn
// units, the name label, the effects shown while walking, fighting or buffed. The creature only
// keeps the component; marches and monsters use the references. Template fields of the same
// names. Main thread only.
class MapBiologyNodeHelper : public engine::Behaviour {
  ENGINE_COMPONENT(MapBiologyNodeHelper)

 public:
  engine::Ref<engine::SceneObject> nodeChild;
  engine::Ref<engine::SceneObject> nodeText;
  engine::Ref<engine::SceneObject> nodeEffect;
  engine::Ref<engine::SceneObject> nodeMoveEffect;
  engine::Ref<engine::SceneObject> nodeBattleEffect1;
  engine::Ref<engine::SceneObject> nodeBattleEffect2;
  engine::Ref<engine::SceneObject> noedKingdomBuffEffect;
};

// The node references of a 3D-model creature template (the bosses' and the model monsters'), set
// in the template or by Init; the monsters read nodeModelHud.
class MapModelBiologyNodeHelper : public engine::Behaviour {
  ENGINE_COMPONENT(MapModelBiologyNodeHelper)

 public:
  // Reads the references from the object's tree: nodeChild is the first child, and when that
  // has four children or more they are, in order, nodeModelHud, nodeModelRoot,
  // nodeQualityDefine and nodeRune. A reference with nothing to read keeps what it had.
  void Init();
  // Plays a skill's animation on the object's own animator, for trying a model out: id 0 the
  // idle pose, 1 walking, 2 the attack, 3 the dead pose; other ids (or no animator) nothing.
  void TestBySkillPlayAnim(int32_t id);

  // The model's first child, and below it the head-up display node, the model root, the
  // quality definition and the rune node.
  engine::Ref<engine::SceneObject> nodeChild;
  engine::Ref<engine::SceneObject> nodeModelRoot;
  engine::Ref<engine::SceneObject> nodeModelHud;
  engine::Ref<engine::SceneObject> nodeQualityDefine;
  engine::Ref<engine::SceneObject> nodeRune;
};

}  // namespace orvessa
