#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/Internal.h"
#include "marches/IUnitMovingHandler.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/event/Event.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/routine/Routine.h"
#include "world/objects/ProceduralBase.h"

namespace orvessa {

class World;

// A light streamed object for the effects and dynamic creatures the world registry places: one
// template, a uniform scale, a colour, a one-shot loaded event and a movement listener. It
// requests its template on every run of its routine (through the asset cache's direct road)
// and replaces its main object when the new instance arrives. Registered as a moving listener
// on a map creature, it follows that creature's steps. Held through std::shared_ptr (normally
// from WorldObjectPool). Main thread only.
class ProceduralCreature : public ProceduralBase, public IUnitMovingHandler {
 public:
  // Fired once with the main object when it loads; its listeners are removed right after.
  using ObjectLoadedEvent = engine::Event<engine::SceneObject*>;
  using RemoveAction = std::function<void()>;

  ProceduralCreature();

  using ProceduralBase::SetPos;
  // The base's placement, then the main object is placed and scaled again.
  void SetPos(int32_t x, int32_t z) override;
  // The three-step creature routine: live; request the template in force (or take the main
  // object down when there is none); clear the update flag.
  engine::Routine Generate() override;
  // The template check; the level plays no part.
  void Refresh(int32_t lodold, int32_t lodnew) override;
  ORVESSA_PROPERTY bool IsLoaded() const override;
  // The main object goes; loaded-event listeners and attach links are dropped.
  void Destroy() override;
  // Unsubscribes from the movement source, cancels the pending load, marks the creature as
  // back in its pool.
  void Release() override;
  // Shows or hides the main object, then the attached objects.
  void ActiveMainObject(bool actived) override;

  // --- the operations this class adds, in the order subclasses extend them ---

  // Requests the template (after the quality substitution) for the main object.
  virtual void LoadMainObj(const std::string& prefab);
  // Returns the main object to the asset cache at once, whatever the flag.
  virtual void DestroyMainObj(bool enableFade);
  // Takes the requested template as the one in force when it changed, and asks for
  // generation; the level plays no part.
  virtual void CheckUpdatePrefabByLod(int32_t curLod);
  // The movement source moved the creature: the main object follows, then the position.
  void OnAgentMoving(const engine::Vector3& worldPos) override;
  // Runs the movement source's unsubscribe action once and forgets it.
  void OnRelease() override;
  // Keeps the action that unsubscribes the creature from its movement source.
  void Init(RemoveAction removeAction) override;

  // The loaded main object, or none.
  ORVESSA_PROPERTY engine::SceneObject* MainObject() const;
  ORVESSA_PROPERTY ObjectLoadedEvent& OnObjectLoaded();
  // The position, then the main object is placed there.
  void UpdatePos(int32_t x, int32_t z);
  // Stores the colour and tints the main object: its sprite renderers, or its graphic.
  void UpdateColor(const engine::Color& color);

 protected:
  // Colour through the sprite renderers, else through the generic colour setter.
  bool _isSprite = true;
  engine::Color _drawColor{1.0f, 1.0f, 1.0f, 1.0f};
  // The requested template name.
  std::string _prefab;
  // The uniform scale of the main object.
  float _scale = 0.0f;
  engine::Ref<engine::SceneObject> _mainObj;
  // A load that completes now is thrown away.
  bool _isDestroy = false;
  // The template name in force.
  std::string _currentPrefab;
  ObjectLoadedEvent _onObjectLoaded;
  RemoveAction _agentListenerRemoveAction;

 private:
  // The world registry fills the creature's fields from the scripts' calls.
  friend class World;
  // Moving mode reads a tip circle's diameter.
  friend class MapBuildingMover;
  // The developer probe names a creature's template in its sight lines.
  friend class TestActMonitor;

  void OnMainObjLoaded(engine::SceneObject* o);
  // The main object at the creature's coordinates (home block) with its scale.
  void PlaceMainObject();
};

}  // namespace orvessa
