#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/core/SceneObject.h"

namespace orvessa {

class SkillBehaviour;

// The scene object that shows one skill instance: a frame sprite or a particle instance, with
// the SkillBehaviour that places and plays it. Made and owned (a shared pointer) by its
// instance; Destroy hands the scene object back to the asset cache.
class ISkillObj {
 public:
  // Receives the object's scene object once it exists, or null when none could be made.
  using ReadyCallback = std::function<void(engine::SceneObject* obj)>;

  virtual ~ISkillObj() = default;

  virtual int64_t GetUUID() = 0;
  virtual engine::SceneObject* GetObj() = 0;
  // The object's behaviour; null (with an error line when the object lacks it) without one.
  virtual SkillBehaviour* GetSkillBehaviour() = 0;
  // Makes the scene object for the skill and calls `callback` with it: a frame object before
  // this returns, a particle object when its instance arrives in a later frame.
  virtual void Create(int64_t uuid, int64_t skillID, const std::string& resName,
                      ReadyCallback callback) = 0;
  // Stops the behaviour and hands the object back; a pending ready callback is dropped.
  virtual void Destroy() = 0;
};

}  // namespace orvessa
