#pragma once

#include <functional>
#include <memory>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace orvessa {

// Joins to `sequence` the tween that `make(getter, setter)` makes of one value of `part`:
// `read(part)` gives the value and `write(part, value)` sets it (member functions serve).
// Once the part is destroyed the getter gives T{} and the setter does nothing. The tween
// eases by `ease` and has `tweenTarget` as its target.
template <class T, class Part, class Read, class Write, class Make>
void JoinPartTween(engine::tween::Sequence& sequence, Part* part, Read read, Write write,
                   const engine::Object* tweenTarget, engine::tween::Ease ease, Make make) {
  const engine::Ref<Part> ref(part);
  std::function<T()> getter = [ref, read]() -> T {
    Part* alive = ref.Get();
    return alive ? T(std::invoke(read, *alive)) : T{};
  };
  std::function<void(T)> setter = [ref, write](T value) {
    if (Part* alive = ref.Get()) std::invoke(write, *alive, value);
  };
  std::shared_ptr<engine::tween::Tween> tween = make(getter, setter);
  tween->SetEase(ease).SetTarget(tweenTarget);
  sequence.Join(tween);
}

}  // namespace orvessa
