// Script bindings of the tweening library: the Tween and Sequence handles and the library's
// lookups, kills and float tweens. A Get/Set pair is a property named without the prefix
// (GetId/SetId -> Id, GetEase/SetEase -> Ease); everything else keeps its name.

#include <memory>
#include <optional>
#include <string>

#include "core/CoreSubsystem.h"
#include "core/lua/bindings/TweenTypes.h"
#include "platform/engine/core/Object.h"
#include "platform/lua/EnumTable.h"
#include "platform/tween/Tweens.h"

namespace orvessa {

namespace {

using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::Sequence;
using engine::tween::Tween;
using engine::tween::Tweens;

// The members of a Tween, on the binder of T (Tween or Sequence: each class carries the
// members of its base itself).
template <class T>
void BindTweenMembers(lua::SharedClassBinder<T>& binder) {
  binder
      .Property(
          "Id", [](const T& t) { return t.GetId(); },
          [](T& t, const std::string& id) { t.SetId(id); })
      .Property(
          "Ease", [](const T& t) { return t.GetEase(); }, [](T& t, Ease ease) { t.SetEase(ease); })
      .Property(
          "Delay", [](const T& t) { return t.Delay(); },
          [](T& t, float seconds) { t.SetDelay(seconds); })
      .Property("Loops", [](const T& t) { return t.Loops(); })
      .Property("LoopType", [](const T& t) { return t.GetLoopType(); })
      .Property("Duration", [](const T& t) { return t.Duration(); })
      .Property("Elapsed", [](const T& t) { return t.Elapsed(); })
      .Property("IsValid", [](const T& t) { return t.IsValid(); })
      .Property("IsActive", [](const T& t) { return t.IsActive(); })
      .Property("IsPlaying", [](const T& t) { return t.IsPlaying(); })
      .Property("IsComplete", [](const T& t) { return t.IsComplete(); })
      .Property("IsNested", [](const T& t) { return t.IsNested(); })
      .Property("IgnoresTimeScale", [](const T& t) { return t.IgnoresTimeScale(); })
      .Method("SetUpdate", [](T& t, bool ignoreTimeScale) { t.SetUpdate(ignoreTimeScale); })
      .Method("SetLoops",
              [](T& t, int loops, std::optional<LoopType> type) {
                t.SetLoops(loops, type.value_or(LoopType::Restart));
              })
      .Method("SetTarget", [](T& t, engine::Object* target) { t.SetTarget(target); })
      .Method("OnComplete", [](T& t, const std::function<void()>& action) { t.OnComplete(action); })
      .Method("OnUpdate", [](T& t, const std::function<void()>& action) { t.OnUpdate(action); })
      .Method("OnKill", [](T& t, const std::function<void()>& action) { t.OnKill(action); })
      .Method("Kill", [](T& t, std::optional<bool> complete) { t.Kill(complete.value_or(false)); })
      .Method("Pause", [](T& t) { t.Pause(); })
      .Method("Play", [](T& t) { t.Play(); });
}

}  // namespace

void RegisterTweens(lua::LuaState& state) {
  lua::BindEnum<Ease>(state, "Tweens.Ease",
                      {{"Unset", Ease::Unset},           {"Linear", Ease::Linear},
                       {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
                       {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},
                       {"OutQuad", Ease::OutQuad},       {"InOutQuad", Ease::InOutQuad},
                       {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
                       {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},
                       {"OutQuart", Ease::OutQuart},     {"InOutQuart", Ease::InOutQuart},
                       {"InQuint", Ease::InQuint},       {"OutQuint", Ease::OutQuint},
                       {"InOutQuint", Ease::InOutQuint}, {"InExpo", Ease::InExpo},
                       {"OutExpo", Ease::OutExpo},       {"InOutExpo", Ease::InOutExpo},
                       {"InCirc", Ease::InCirc},         {"OutCirc", Ease::OutCirc},
                       {"InOutCirc", Ease::InOutCirc},   {"InElastic", Ease::InElastic},
                       {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
                       {"InBack", Ease::InBack},         {"OutBack", Ease::OutBack},
                       {"InOutBack", Ease::InOutBack},   {"InBounce", Ease::InBounce},
                       {"OutBounce", Ease::OutBounce},   {"InOutBounce", Ease::InOutBounce},
                       {"Flash", Ease::Flash},           {"InFlash", Ease::InFlash},
                       {"OutFlash", Ease::OutFlash},     {"InOutFlash", Ease::InOutFlash}});
  lua::BindEnum<LoopType>(state, "Tweens.LoopType",
                          {{"Restart", LoopType::Restart},
                           {"Yoyo", LoopType::Yoyo},
                           {"Incremental", LoopType::Incremental}});

  lua::SharedClassBinder<Tween> tween(state, "Tween");
  BindTweenMembers(tween);

  lua::SharedClassBinder<Sequence> sequence(state, "Sequence");
  BindTweenMembers(sequence);
  sequence.Method("Append", [](Sequence& s, const std::shared_ptr<Tween>& t) { s.Append(t); })
      .Method("Join", [](Sequence& s, const std::shared_ptr<Tween>& t) { s.Join(t); })
      .Method("Insert", [](Sequence& s, float atSeconds,
                           const std::shared_ptr<Tween>& t) { s.Insert(atSeconds, t); })
      .Method("AppendInterval", [](Sequence& s, float seconds) { s.AppendInterval(seconds); });

  lua::ClassBinder<>(state, "Tweens")
      .Static("To",
              [](const std::function<float()>& getter, const std::function<void(float)>& setter,
                 float end, float duration) { return Tweens::To(getter, setter, end, duration); })
      .Static("Sequence", [] { return Tweens::Sequence(); })
      .Static("ActiveCount", [] { return static_cast<int64_t>(Tweens::ActiveCount()); })
      .Static("TweensById", &Tweens::TweensById)
      .Static(
          "Kill",
          [](const std::string& id, std::optional<bool> complete) {
            return Tweens::Kill(id, complete.value_or(false));
          },
          [](engine::Object* target, std::optional<bool> complete) {
            return Tweens::Kill(target, complete.value_or(false));
          })
      .Static("KillAll",
              [](std::optional<bool> complete) { Tweens::KillAll(complete.value_or(false)); })
      .Static("Pause", [](engine::Object* target) { return Tweens::Pause(target); })
      .Static("Play", [](engine::Object* target) { return Tweens::Play(target); })
      .Static("IsTweening", [](engine::Object* target) { return Tweens::IsTweening(target); })
      .Static("Validate", &Tweens::Validate)
      .StaticField(
          "TimeScale", [] { return Tweens::TimeScale(); },
          [](float scale) { Tweens::SetTimeScale(scale); });
}

}  // namespace orvessa
