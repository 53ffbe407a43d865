#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace engine {
class Transform;
}  // namespace engine

namespace orvessa {

// Names the tweens that animate one kind of property of one object, so that starting a new
// animation of a kind can first stop the one still running. A tween's id is the object's hash
// code and the kind's name ("{hash}-{kind}"); kinds with different names never touch each
// other's tweens.
class TweenHelper {
 public:
  TweenHelper() = delete;

  enum class ETweenType : int32_t {
    ETT_None = 0,
    ETT_Color = 1,
    ETT_Move = 2,
    ETT_Scale = 3,
    ETT_Rotate = 4,
    ETT_Text = 5,
    ETT_FillAmount = 6,
    ETT_CustomProp1 = 7,
    ETT_Updown = 8,
  };

  // Fill-amount animations hold still while this is set. Nothing in the program sets it; the
  // scripts may.
  static inline bool IsPaused = false;

  // "ETT_Move" for ETT_Move; the number itself for a value outside the enumeration.
  static std::string KindName(ETweenType kind);

  // "{hash}-{kind name}", for example "-1042-ETT_Move". No transform: an error line and the
  // empty text, which names no tween.
  static std::string GenId(const engine::Transform* transform, ETweenType kind);
  // A new, running, empty sequence carrying the id of the transform and kind.
  static std::shared_ptr<engine::tween::Sequence> GetSequence(const engine::Transform* transform,
                                                              ETweenType kind);
  // The running tweens carrying the id of the transform and kind.
  static std::vector<std::shared_ptr<engine::tween::Tween>> FindTween(
      const engine::Transform* transform, ETweenType kind);
  // Kills every running tween of the transform and kind, first jumping it to its end when
  // `complete` is set, and renames it "_BeKilled " so that its old id no longer finds it;
  // then kills whatever still runs under the id (tweens a completion action started anew).
  static void KillTweener(const engine::Transform* transform, ETweenType kind, bool complete);
};

}  // namespace orvessa
