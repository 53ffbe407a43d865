#include "overlays/DaynightMgr.h"

#include <memory>

#include "platform/engine/app/Debug.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& DaynightMgr::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("DaynightMgr", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<DaynightMgr>(); });
    info.AddField(engine::MakeField("_defines", &DaynightMgr::_defines));
    return info;
  }();
  return type;
}

void DaynightMgr::SetCurrent(int32_t value) {
  const auto count = static_cast<int32_t>(_defines.size());
  _current = count == 0 ? 0 : value % count;
}

void DaynightMgr::InitTimePoint(int32_t timeId) {
  const auto count = static_cast<int32_t>(_defines.size());
  if (count == 0) return;
  const int32_t index = timeId % count;
  if (index < 0) return;
  SetDrak(_defines[static_cast<size_t>(index)].night);
  _current = index;
}

void DaynightMgr::ChangeTimePoint(int32_t offset) {
  const auto count = static_cast<int32_t>(_defines.size());
  if (count == 0) {
    engine::Debug::LogWarning("编辑序号超出范围。\n");
    return;
  }
  MoveTo((offset + _current + count) % count);
}

void DaynightMgr::SetTimePoint(int32_t newIdx) {
  const auto count = static_cast<int32_t>(_defines.size());
  if (count == 0) {
    engine::Debug::LogWarning("编辑序号超出范围。\n");
    return;
  }
  MoveTo(newIdx % count);
}

void DaynightMgr::MoveTo(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(_defines.size())) {
    engine::Debug::LogWarning("编辑序号超出范围。\n");
    return;
  }
  const bool night = _defines[static_cast<size_t>(index)].night;
  // The current point may still be the pre-start 12; then there is no old flag to compare.
  const bool wasNight = _current >= 0 && _current < static_cast<int32_t>(_defines.size())
                            ? _defines[static_cast<size_t>(_current)].night
                            : _enableDrak;
  if (night != wasNight) SetDrak(night);
  _current = index;
}

void DaynightMgr::OnStart() {
  _current = 0;
}

}  // namespace orvessa
