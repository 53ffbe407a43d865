/*
 * Looks up layer numbers by name and keeps them in static fields shared by the whole program.
 * IsLayer and SetAllLayer run Init on first use, while GetLayer reads the object and leaves the
 * fields alone. The layer argument is copied before that first Init, so a caller that passes one
 * of the fields needs Init to have run already.
 */
#include "core/settings/LayerUtil.h"

#include "core/helper/Log.h"
#include "platform/engine/core/LayerMask.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"

namespace orvessa {

int32_t LayerUtil::LayerDefault = 0;
int32_t LayerUtil::LayerUnit = 0;
int32_t LayerUtil::LayerMissile = 0;
int32_t LayerUtil::LayerEffect = 0;
int32_t LayerUtil::LayerHot = 0;
int32_t LayerUtil::LayerNoDraw = 0;
int32_t LayerUtil::LayerTrees = 0;
int32_t LayerUtil::LayerGround = 0;
bool LayerUtil::inited = false;

void LayerUtil::Init() {
  LayerDefault = engine::LayerMask::NameToLayer("Default");
  LayerUnit = engine::LayerMask::NameToLayer("Unit");
  LayerMissile = engine::LayerMask::NameToLayer("Missile");
  LayerEffect = engine::LayerMask::NameToLayer("Effect");
  LayerHot = engine::LayerMask::NameToLayer("Hot");
  LayerNoDraw = engine::LayerMask::NameToLayer("Cached No Draw");
  LayerTrees = engine::LayerMask::NameToLayer("Trees");
  LayerGround = engine::LayerMask::NameToLayer("Ground");
  inited = true;
}

bool LayerUtil::IsLayer(const engine::SceneObject* object, int32_t layer) {
  if (!inited) Init();
  // No object gives false for every layer, 0 included.
  return object && object->GetLayer() == layer;
}

void LayerUtil::SetAllLayer(engine::Transform* transform, int32_t layer) {
  if (!inited) Init();
  if (!transform) {
    Log::Error("SetAllLayer: no transform");
    return;
  }
  // The check runs before the first SetLayer, so a refused layer leaves the whole tree untouched.
  if (layer < 0 || layer > 31) {
    // An unnamed layer resolves to -1; setting it would be refused object by object.
    Log::Error("SetAllLayer: layer {0} does not exist", layer);
    return;
  }
  transform->GetSceneObject()->SetLayer(layer);
  for (int i = 0; i < transform->ChildCount(); ++i) SetAllLayer(transform->GetChild(i), layer);
}

int32_t LayerUtil::GetLayer(const engine::Transform* transform) {
  // No transform gives 0, which a caller can't tell from an object on layer 0.
  return transform ? transform->GetSceneObject()->GetLayer() : 0;
}

}  // namespace orvessa
