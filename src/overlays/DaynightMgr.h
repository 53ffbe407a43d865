#pragma once

#include <cstdint>
#include <vector>

#include "core/Internal.h"
#include "core/settings/ComponentSingleton.h"
#include "overlays/DaynightLight.h"

namespace orvessa {

// The day and night of the world scene, a component singleton that walks the designer table
// of time points (scene field "_defines"). Moving to a point switches night on or off when the
// point's night flag says so. The scene has no main light to blend here, so the lighting of a
// point is kept in the table only. Main thread only.
class DaynightMgr : public ComponentSingleton<DaynightMgr> {
  ENGINE_COMPONENT(DaynightMgr)

 public:
  // The index of the current time point: 12 before the start step, 0 from it on. Setting
  // stores the value modulo the number of points (0 when there are none).
  int32_t Current() const { return _current; }
  void SetCurrent(int32_t value);
  // Jumps to point timeId modulo the number of points, with its night flag; nothing when there
  // are no points or the remainder is negative.
  void InitTimePoint(int32_t timeId);
  // Moves `offset` points on, wrapping around the table.
  void ChangeTimePoint(int32_t offset);
  // Moves to point newIdx modulo the number of points; a negative remainder is out of range
  // (a warning, nothing changes).
  void SetTimePoint(int32_t newIdx);
  // Switches night on or off.
  void SetDrak(bool enableDrak) { _enableDrak = enableDrak; }
  ORVESSA_PROPERTY bool IsDrak() const { return _enableDrak; }
  // The number of time points in the table.
  ORVESSA_PROPERTY int32_t TimePointCount() const { return static_cast<int32_t>(_defines.size()); }

 protected:
  void OnStart() override;

 private:
  void MoveTo(int32_t index);

  std::vector<DaynightLight> _defines;
  int32_t _current = 12;
  bool _enableDrak = false;
};

}  // namespace orvessa
