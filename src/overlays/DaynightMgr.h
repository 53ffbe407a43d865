#pragma once

#include <cstdint>
#include <vector>

#include "core/Internal.h"
#include "core/settings/ComponentSingleton.h"
#include "overlays/DaynightLight.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/Light.h"

namespace orvessa {

class DarkCtrl;

// The day and night of the world scene, a component singleton that walks the designer table of
// time points (scene field "_defines"). Moving to a point blends the scene's ambient light and
// the main light ("_mainLight") from the current point's values to the new point's over the new
// point's duration; the blend is a tween sequence keyed by the manager's transform and the
// colour kind. From the lighting it derives one day-light colour for the map's shaders
// ("_DayLightColor") and the minimap camera's background (times "_cameraFillColor"), at most
// once per frame and only after something changed the lighting. It also plays the weather's
// short lightning flashes (sequences of the custom kind, which hold the blend while they run)
// and switches every registered night component when a point's night flag says so.
//
// Without a main light nothing is lit: blends and flashes do nothing, while the time points
// still move and switch night. The object follows the main camera: at the start step an object
// without a parent is put under the camera rig's main camera. Main thread only.
class DaynightMgr : public ComponentSingleton<DaynightMgr> {
  ENGINE_COMPONENT(DaynightMgr)

 public:
  // The index of the current time point: 12 before the start step, 0 from it on. Setting
  // stores the value modulo the number of points (0 when there are none).
  int32_t Current() const { return _current; }
  void SetCurrent(int32_t value);
  // Jumps at once to point timeId modulo the number of points, with its night flag; nothing
  // when there are no points or the remainder is negative.
  void InitTimePoint(int32_t timeId);
  // Blends to the point `offset` steps away, wrapping around the table.
  void ChangeTimePoint(int32_t offset);
  // Blends to point newIdx modulo the number of points; a negative remainder is out of range
  // (a warning, nothing changes).
  void SetTimePoint(int32_t newIdx);
  // Blends the scene lighting from the old values to the new ones over `duration` seconds,
  // starting `passed` seconds in; at once when the duration is over or not positive. A blend
  // still running is dropped first, so that two never fight over the lighting.
  void UpdateLighting(const engine::Color& oldAmbient, const engine::Color& oldLightColor,
                      float oldLightIntensity, const engine::Color& newAmbient,
                      const engine::Color& newLightColor, float newLightIntensity, float duration,
                      float passed);
  // One lightning flash: the lighting rises to the flash values over `fadeInTime`, holds for
  // as long again and falls back over `fadeOutTime` to the current time point's lighting. The
  // day-light colour does not follow a flash; a blend running meanwhile holds still, and then
  // the end of the flash leaves the lighting to it.
  void UpdateThunderLighting(const engine::Color& newAmbient, const engine::Color& newLightColor,
                             float newLightIntensity, float fadeInTime, float fadeOutTime);
  // Registers a night component, which then takes the current night state; unregisters one.
  // Both are refused with an error while the list is being walked.
  void AddController(DarkCtrl* ctrl);
  void RemoveController(DarkCtrl* ctrl);
  // Switches night on or off: every registered night component is told, in order, and the
  // entries of components that no longer exist are dropped.
  void SetDrak(bool enableDrak);
  ORVESSA_PROPERTY bool IsDrak() const { return _enableDrak; }
  // The number of time points in the table.
  ORVESSA_PROPERTY int32_t TimePointCount() const { return static_cast<int32_t>(_defines.size()); }

 protected:
  void OnStart() override;
  void OnLateTick() override;
  void OnDestroy() override;

 private:
  friend struct DaynightMgrAccess;

  // Blends from the current point's lighting (the scene's, while the current index names no
  // point) to point `index`, switching night when the two points' flags differ.
  void BlendTo(int32_t index);
  // Whether `index` names a time point.
  bool IsPoint(int32_t index) const;
  // The scene's lighting now, or point `index`'s.
  DaynightLight SceneLighting() const;
  void ApplyLighting(const engine::Color& ambient, const engine::Color& lightColor,
                     float intensity);
  void UpdateDayLight();
  void EndThunder(const DaynightLight& old);

  std::vector<DaynightLight> _defines;
  engine::Ref<engine::Light> _mainLight;
  bool _isThundering = false;
  bool _isMainUpdating = false;
  int32_t _current = 12;
  // Set once a point was ordered; the start step then keeps the ordered point as current.
  bool _pointOrdered = false;
  bool _dirty = false;
  float _fadeAlpha = 1.0f;
  engine::Color _dayLightColor;
  engine::Color _cameraFillColor;
  std::vector<engine::Ref<DarkCtrl>> _drakCtrls;
  bool _isBusying = false;
  bool _enableDrak = false;
};

}  // namespace orvessa
