#pragma once

#include <functional>

#include "formations/EnumTexSheetAnimType.h"
#include "marches/UnitType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"

namespace orvessa {

class TexSheetAnimBehaviour;

// One drawn unit of a creature: a small scene object showing one animated sprite-sheet figure
// under the creature's root. Here: what the creature base asks of its units (animation, tint,
// shadow mode, turning, teardown), acting while the unit has its own transform (from its wake
// until DestroyObject). The placement record and the formation offsets, the unit's own mover
// (so the walk of a turn and its end callback on arrival), the colour setter on the sprite
// object, the fades and the death come with the drawn units. Main thread only.
class TroopsUnit : public engine::Behaviour {
  ENGINE_COMPONENT(TroopsUnit)

 public:
  using EndCallback = std::function<void(bool done)>;

  // Plays the animation kind (when the sheet has it) and remembers it.
  void UpdateAnim(EnumTexSheetAnimType animType);
  // The unit's tint; a colour equal to the current one changes nothing.
  void SetColor(const engine::Color& color);
  // The animator's simple-shadow mode.
  void SwithShadowMode(bool bSimpleShadow);
  // Starts a gradual turn to `direction`; `endCallback` is kept for the end of the turn.
  void TurnTo(float direction, UnitType unitType, EndCallback endCallback, bool isPlayWalkAnim);
  // Shows `direction` at once; a pending turn's end callback is called with true.
  void TurnToImmediate(float direction);
  // Forgets the animator and returns the unit's object to the asset cache.
  void DestroyObject();

  // The animation kind last asked for; TypeNum while none was.
  EnumTexSheetAnimType currTexSheetAnim = EnumTexSheetAnimType::TypeNum;

 protected:
  void OnWake() override;

 private:
  friend struct TroopsUnitAccess;

  // The animator has its sprites, so it can play and turn at once.
  bool AnimatorUsable() const;

  engine::Ref<engine::Transform> m_root;
  engine::Ref<TexSheetAnimBehaviour> tsAnimBehaviour;
  engine::Color _color{1.0f, 1.0f, 1.0f, 1.0f};
  float _direction = 0.0f;
  UnitType unitType = UnitType::None;
  EndCallback turntoEndCallback;
};

}  // namespace orvessa
