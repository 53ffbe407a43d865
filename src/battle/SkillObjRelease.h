#pragma once

#include "platform/engine/core/SceneObject.h"

namespace orvessa {

class SkillBehaviour;

// Hands a skill object's scene object back to the asset cache (destroyed outright when there
// is no cache), after stopping the SkillBehaviour on it so that it forgets its instance.
void ReleaseSkillSceneObject(engine::SceneObject* obj, SkillBehaviour* fetched);

}  // namespace orvessa
