/*
 * Moves the scene between the table's time points and keeps the lighting, the night components and
 * the derived day-light colour in step. InitTimePoint, ChangeTimePoint and SetTimePoint pick an
 * index, UpdateLighting applies or tweens the light, and SetDrak tells the controllers. Lighting
 * changes only mark _dirty; OnLateTick then calls UpdateDayLight. Flashes run in a sequence of
 * their own, and the flags _isThundering and _isMainUpdating settle which of the two sequences may
 * write the light.
 */
#include "overlays/DaynightMgr.h"

#include <algorithm>
#include <memory>

#include "camera/CameraManager.h"
#include "core/settings/TweenHelper.h"
#include "overlays/DarkCtrl.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/RenderSettings.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/tween/Tweens.h"

namespace orvessa {

namespace {

using Kind = TweenHelper::ETweenType;

// Shared by the three methods that turn down an index; the text says that the edited index is out
// of range.
constexpr const char* kOutOfRange = "编辑序号超出范围。\n";

// A progress value tweened linearly from `from` to 1 over `duration` seconds, each step handing
// it to `step`.
std::shared_ptr<engine::tween::Tween> Progress(float from, float duration,
                                               std::function<void(float)> step) {
  // On the heap and shared, because the getter and setter lambdas run in later frames, long after
  // this function has returned.
  auto value = std::make_shared<float>(from);
  auto tween = engine::tween::Tweens::To([value] { return *value; },
                                         [value, step = std::move(step)](float p) {
                                           *value = p;
                                           step(p);
                                         },
                                         1.0f, duration);
  tween->SetEase(engine::tween::Ease::Linear);
  return tween;
}

// Mixes the lighting only; duration and night keep their defaults in the result. Intensity 1 to 2
// at t = 0.25 gives 1.25.
DaynightLight Blend(const DaynightLight& from, const DaynightLight& to, float t) {
  DaynightLight mixed;
  mixed.ambient = engine::Color::Lerp(from.ambient, to.ambient, t);
  mixed.light = engine::Color::Lerp(from.light, to.light, t);
  mixed.intensity = from.intensity + (to.intensity - from.intensity) * t;
  return mixed;
}

DaynightLight Lighting(const engine::Color& ambient, const engine::Color& light, float intensity) {
  DaynightLight lighting;
  lighting.ambient = ambient;
  lighting.light = light;
  lighting.intensity = intensity;
  return lighting;
}

}  // namespace

// Built once, on the first call. The lambda lets the fields be added before the description
// becomes const.
const engine::TypeInfo& DaynightMgr::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("DaynightMgr", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<DaynightMgr>(); });
    info.AddField(engine::MakeField("_defines", &DaynightMgr::_defines))
        .AddField(engine::MakeField("_mainLight", &DaynightMgr::_mainLight))
        .AddField(engine::MakeField("_fadeAlpha", &DaynightMgr::_fadeAlpha))
        .AddField(engine::MakeField("_cameraFillColor", &DaynightMgr::_cameraFillColor));
    return info;
  }();
  return type;
}

// Changes the index alone: neither lighting nor night follows. With 4 points, 9 is stored as 1. A
// negative value keeps a negative remainder, which is why readers of _current ask IsPoint before
// indexing the table.
void DaynightMgr::SetCurrent(int32_t value) {
  const auto count = static_cast<int32_t>(_defines.size());
  _current = count == 0 ? 0 : value % count;
  _pointOrdered = true;
}

bool DaynightMgr::IsPoint(int32_t index) const {
  return index >= 0 && index < static_cast<int32_t>(_defines.size());
}

// The point is passed as both old and new values with duration 0, which sends UpdateLighting down
// its immediate path. With 4 points, timeId 13 lands on point 1, while -1 leaves the remainder -1
// and changes nothing.
void DaynightMgr::InitTimePoint(int32_t timeId) {
  const auto count = static_cast<int32_t>(_defines.size());
  if (count == 0) return;
  const int32_t index = timeId % count;
  if (index < 0) return;
  const DaynightLight& point = _defines[static_cast<size_t>(index)];
  UpdateLighting(point.ambient, point.light, point.intensity, point.ambient, point.light,
                 point.intensity, 0.0f, 0.0f);
  SetDrak(point.night);
  _current = index;
  _pointOrdered = true;
}

// Adding count before the modulus lets a step back wrap: with 4 points, offset -1 from point 0
// gives (-1 + 0 + 4) % 4 = 3.
void DaynightMgr::ChangeTimePoint(int32_t offset) {
  const auto count = static_cast<int32_t>(_defines.size());
  // An empty table has no point to move to (and no modulus to wrap by).
  if (count == 0) {
    engine::Debug::LogWarning(kOutOfRange);
    return;
  }
  // In 64 bits, so that an offset near the limits cannot overflow the sum.
  BlendTo(static_cast<int32_t>((static_cast<int64_t>(offset) + _current + count) % count));
}

void DaynightMgr::SetTimePoint(int32_t newIdx) {
  const auto count = static_cast<int32_t>(_defines.size());
  if (count == 0) {
    engine::Debug::LogWarning(kOutOfRange);
    return;
  }
  BlendTo(newIdx % count);
}

// The common end of ChangeTimePoint and SetTimePoint, and the place where a negative remainder is
// caught before the table is indexed.
void DaynightMgr::BlendTo(int32_t index) {
  if (!IsPoint(index)) {
    engine::Debug::LogWarning(kOutOfRange);
    return;
  }
  const DaynightLight& target = _defines[static_cast<size_t>(index)];
  // The current index names no point before the start step (12) or after a negative Current;
  // the blend then starts from the scene's lighting and the night state as it is.
  const DaynightLight from =
      IsPoint(_current) ? _defines[static_cast<size_t>(_current)] : SceneLighting();
  const bool wasNight = IsPoint(_current) ? from.night : _enableDrak;
  UpdateLighting(from.ambient, from.light, from.intensity, target.ambient, target.light,
                 target.intensity, target.duration, 0.0f);
  // Runs even when UpdateLighting returned early for want of a main light, so night still switches
  // in an unlit scene.
  if (target.night != wasNight) SetDrak(target.night);
  // The index moves when the blend begins, not when it ends, so while a blend runs _current
  // already names its target.
  _current = index;
  _pointOrdered = true;
}

// Without a main light the colour is the default one and the intensity 0; the ambient part is
// still the scene's.
DaynightLight DaynightMgr::SceneLighting() const {
  const engine::Light* light = _mainLight.Get();
  return Lighting(engine::RenderSettings::AmbientLight(),
                  light ? light->GetColor() : engine::Color(),
                  light ? light->GetIntensity() : 0.0f);
}

// Writes the scene and nothing else. Callers that want the day-light colour to follow set _dirty
// themselves, and the flash relies on this by not setting it.
void DaynightMgr::ApplyLighting(const engine::Color& ambient, const engine::Color& lightColor,
                                float intensity) {
  engine::Light* light = _mainLight.Get();
  if (!light) return;
  engine::RenderSettings::SetAmbientLight(ambient);
  light->SetColor(lightColor);
  light->SetIntensity(intensity);
}

void DaynightMgr::UpdateLighting(const engine::Color& oldAmbient,
                                 const engine::Color& oldLightColor, float oldLightIntensity,
                                 const engine::Color& newAmbient,
                                 const engine::Color& newLightColor, float newLightIntensity,
                                 float duration, float passed) {
  if (!_mainLight) return;
  engine::Transform* transform = GetTransform();
  if (engine::tween::Tweens::IsTweening(transform)) {
    engine::tween::Tweens::Kill(transform, false);
    engine::Debug::LogWarning("Tween isPlaying..\n");
  }
  // The keyed blend sequence is not a tween of the transform itself, so the test above does not
  // see it: a blend still running would go on writing over this one.
  TweenHelper::KillTweener(transform, Kind::ETT_Color, false);

  const DaynightLight to = Lighting(newAmbient, newLightColor, newLightIntensity);
  // Also keeps the division by duration below away from zero. With duration 3 and passed 3 the new
  // values are applied at once.
  if (duration <= 0.0f || passed >= duration) {
    ApplyLighting(to.ambient, to.light, to.intensity);
    // No sequence follows on this path to clear the flag. Left set by a dropped blend, it would
    // make EndThunder leave the flash values in the scene, waiting for a blend that is gone.
    _isMainUpdating = false;
    _dirty = true;
    return;
  }
  _isMainUpdating = true;
  const DaynightLight from = Lighting(oldAmbient, oldLightColor, oldLightIntensity);
  // The callbacks run in later frames, so they reach the manager through a Ref that they test each
  // time, and they hold `from` and `to` by value because the parameters are only references.
  const engine::Ref<DaynightMgr> self(this);
  auto sequence = TweenHelper::GetSequence(transform, Kind::ETT_Color);
  sequence->Append(Progress(passed / duration, duration, [self, from, to](float p) {
    DaynightMgr* manager = self.Get();
    // Skips the write, not the progress, which goes on counting. If a flash covers p = 0.4 to 0.5,
    // the blend takes up again at 0.5 rather than at 0.4.
    if (!manager || manager->_isThundering) return;
    const DaynightLight mixed = Blend(from, to, p);
    manager->ApplyLighting(mixed.ambient, mixed.light, mixed.intensity);
    manager->_dirty = true;
  }));
  // Writes the exact target once more and clears _isMainUpdating, after which a flash that ends
  // restores the light itself.
  sequence->OnComplete([self, to] {
    DaynightMgr* manager = self.Get();
    if (!manager) return;
    manager->ApplyLighting(to.ambient, to.light, to.intensity);
    manager->_isMainUpdating = false;
    manager->_dirty = true;
  });
}

// Builds rise, hold and fall as one sequence under the custom kind, apart from the blend's colour
// kind, so that both can exist together. With fadeInTime 0.2 and fadeOutTime 0.5 it lasts 0.2 +
// 0.2 + 0.5 = 0.9 seconds.
void DaynightMgr::UpdateThunderLighting(const engine::Color& newAmbient,
                                        const engine::Color& newLightColor, float newLightIntensity,
                                        float fadeInTime, float fadeOutTime) {
  if (!_mainLight) return;
  // These are the current point's table values, not the light shown. During a blend they are
  // already those of its target.
  const DaynightLight old =
      IsPoint(_current) ? _defines[static_cast<size_t>(_current)] : SceneLighting();
  // With no time to fade in, the flash values are never shown; EndThunder settles the state
  // directly.
  if (fadeInTime + fadeOutTime <= 0.0f) {
    EndThunder(old);
    return;
  }
  _isThundering = true;
  const DaynightLight flash = Lighting(newAmbient, newLightColor, newLightIntensity);
  const engine::Ref<DaynightMgr> self(this);
  // The flash changes the scene lighting only; the day-light colour stays as it was.
  const auto light = [self](const DaynightLight& lighting) {
    if (DaynightMgr* manager = self.Get()) {
      manager->ApplyLighting(lighting.ambient, lighting.light, lighting.intensity);
    }
  };
  auto rise =
      Progress(0.0f, fadeInTime, [light, old, flash](float p) { light(Blend(old, flash, p)); });
  // Nothing writes the light during the hold that follows, so the full flash values must be in
  // place when the rise ends.
  rise->OnComplete([light, flash] { light(flash); });
  auto sequence = TweenHelper::GetSequence(GetTransform(), Kind::ETT_CustomProp1);
  sequence->Append(rise);
  sequence->AppendInterval(fadeInTime);
  sequence->Append(
      Progress(0.0f, fadeOutTime, [light, old, flash](float q) { light(Blend(flash, old, q)); }));
  sequence->OnComplete([self, old] {
    if (DaynightMgr* manager = self.Get()) manager->EndThunder(old);
  });
}

// While a blend is running its next step sets the light, so restoring `old` here would only show a
// wrong frame. Clearing _isThundering lets those steps write again.
void DaynightMgr::EndThunder(const DaynightLight& old) {
  if (!_isMainUpdating) {
    ApplyLighting(old.ambient, old.light, old.intensity);
    _dirty = true;
  }
  _isThundering = false;
}

// The new component is given the present state at once, because SetDrak tells the list only when
// the state changes.
void DaynightMgr::AddController(DarkCtrl* ctrl) {
  if (_isBusying) {
    engine::Debug::LogError("Useing _nightCtrls list, can't not resize it!\n");
    return;
  }
  if (!ctrl) return;
  _drakCtrls.emplace_back(ctrl);
  ctrl->SetDarkOn(_enableDrak);
}

void DaynightMgr::RemoveController(DarkCtrl* ctrl) {
  // SetDrak walks the list by index and remembers the places of dead entries; an erase in the
  // middle would shift them. A component must therefore not unregister from within its SetDarkOn.
  if (_isBusying) {
    engine::Debug::LogError("Useing _nightCtrls list, can't not resize it!\n");
    return;
  }
  if (!ctrl) return;
  // Takes out the first matching entry; a component that is not in the list is ignored.
  const auto found =
      std::find_if(_drakCtrls.begin(), _drakCtrls.end(),
                   [ctrl](const engine::Ref<DarkCtrl>& each) { return each.Get() == ctrl; });
  if (found != _drakCtrls.end()) _drakCtrls.erase(found);
}

// Setting the state it already has does nothing, so callers need not compare first.
void DaynightMgr::SetDrak(bool enableDrak) {
  if (enableDrak == _enableDrak) return;
  _isBusying = true;
  std::vector<size_t> gone;
  for (size_t i = 0; i < _drakCtrls.size(); ++i) {
    if (DarkCtrl* ctrl = _drakCtrls[i].Get()) {
      ctrl->SetDarkOn(enableDrak);
    } else {
      gone.push_back(i);
    }
  }
  // Erased from the back so that the remaining indices stay right. With 1 and 3 gone, erasing 1
  // first would move entry 3 to place 2.
  for (auto it = gone.rbegin(); it != gone.rend(); ++it) {
    _drakCtrls.erase(_drakCtrls.begin() + static_cast<std::ptrdiff_t>(*it));
  }
  _isBusying = false;
  // Stored after the walk, so IsDrak still gives the previous state to a component that asks
  // during its switch.
  _enableDrak = enableDrak;
}

// Each channel is ambient + light * intensity * 0.7071: ambient 0.2, light 0.5 and intensity 1
// give about 0.55. The sum's alpha is replaced by _fadeAlpha.
void DaynightMgr::UpdateDayLight() {
  const engine::Light* light = _mainLight.Get();
  if (!light) return;
  const engine::Color c =
      engine::RenderSettings::AmbientLight() + light->GetColor() * light->GetIntensity() * 0.7071f;
  _dayLightColor = engine::Color(c.r, c.g, c.b, _fadeAlpha);
  engine::Shader::SetGlobalColor("_DayLightColor", _dayLightColor);
  CameraManager* rig = CameraManager::Instance();
  // A missing rig or minimap camera skips only the background; the shader colour is already set.
  if (engine::Camera* minimap = rig ? rig->MiniMapCamera() : nullptr) {
    minimap->SetBackgroundColor(_dayLightColor * _cameraFillColor);
  }
}

void DaynightMgr::OnStart() {
  engine::Shader::SetGlobalFloat("_ElementRateV1", 0.67354f);
  engine::Transform* transform = GetTransform();
  if (!transform->GetParent()) {
    CameraManager* rig = CameraManager::Instance();
    if (engine::Camera* camera = rig ? rig->MainCamera() : nullptr) {
      transform->SetParent(camera->GetTransform(), false);
    }
  }
  // A point ordered before this step (a configuration key set from another component's start)
  // stays the current one, so that `Current` names the point the lighting shows.
  if (!_pointOrdered) _current = 0;
  // Called directly instead of through _dirty, so the shaders have a colour from the start step
  // even if no point was ever ordered.
  UpdateDayLight();
}

// After the tween phase, so that a frame's blend step reaches the day-light colour in that
// frame.
void DaynightMgr::OnLateTick() {
  if (!_dirty) return;
  // Several changes in one frame, such as a blend step and the end of a flash, cost one update.
  _dirty = false;
  UpdateDayLight();
}

void DaynightMgr::OnDestroy() {
  // The sequences hold the manager only weakly; ending them here spares the steps left.
  TweenHelper::KillTweener(GetTransform(), Kind::ETT_Color, false);
  TweenHelper::KillTweener(GetTransform(), Kind::ETT_CustomProp1, false);
}

}  // namespace orvessa
