#pragma once

#include <functional>
#include <memory>
#include "core/Internal.h"

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "resources/cache/KBehaviourEvent.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace orvessa {

// Base of the framework's components: caches its scene object and transform, raises destroy
// events, destroys itself on request, and keeps the process-wide flag that the application is
// quitting, which other parts read before they touch scene objects. Main thread only.
class KBehaviour : public engine::Behaviour {
  ENGINE_COMPONENT(KBehaviour)

 public:
  // Raised for every KBehaviour that is destroyed, after its own DestroyEvent.
  static inline const std::shared_ptr<KBehaviourEvent> StaticDestroyEvent =
      std::make_shared<KBehaviourEvent>();
  // Raised when this component is destroyed.
  const std::shared_ptr<KBehaviourEvent> DestroyEvent = std::make_shared<KBehaviourEvent>();
  // Called on each quit notice, so once per live KBehaviour.
  static inline std::function<void()> ApplicationQuitEvent;

  ORVESSA_PROPERTY engine::Transform* CachedTransform();
  ORVESSA_PROPERTY engine::SceneObject* CachedSceneObject();

  // True from the first quit notice on.
  ORVESSA_PROPERTY static bool IsApplicationQuited() { return _isApplicationQuited; }

  virtual float TimeScale() const { return timeScale_; }
  virtual void SetTimeScale(float value) { timeScale_ = value; }

  // Destroys the component's scene object, now or after `delay` seconds; nothing while the
  // application is quitting.
  virtual void Delete() { Delete(0.0f); }
  virtual void Delete(float delay);
  // Destroys this component only (its scene object stays). The scripts call it DeleteSelf.
  virtual void DeleteSelfComponent();

  // Puts the process-wide quit state back (tests, environment resets).
  static void ResetStatics();

 protected:
  // The destroy step: marks the component destroyed and raises DestroyEvent, then
  // StaticDestroyEvent. Derived components that react to destruction call it from theirs.
  void OnDestroy() override;
  void OnQuit() override;

  bool IsDestroyed = false;
  float timeScale_ = 1.0f;

 private:
  engine::Ref<engine::Transform> _cachedTransform;
  engine::Ref<engine::SceneObject> _cacheSceneObject;
  static inline bool _isApplicationQuited = false;
  static inline bool quitAnnounced_ = false;
};

}  // namespace orvessa
