// The skill area shapes in their script form: plain objects the scripts make with
// `ShapeCircle.New(radius)`, `ShapeSector.New(radius, angle)`, `ShapeRect.New(width, depth)` and
// `ShapePoint.New()`; their operations are called with ':' and their fields read and write as
// values. Every shape also answers the base's operations and fields, which `ShapeBase` names.
#include <memory>
#include <string>
#include <type_traits>

#include "battle/AreaShapes.h"
#include "battle/BattleSubsystem.h"
#include "battle/ShapeBase.h"
#include "core/lua/bindings/MathTables.h"
#include "platform/lua/Lua.h"

template <>
struct lua::SharedClass<orvessa::ShapeBase> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::ShapeCircle> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::ShapeSector> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::ShapeRect> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::ShapePoint> : std::true_type {};

namespace orvessa {

namespace {

using engine::Vector3;

// A float field of a shape as a read and write value.
template <class S>
void BindFloat(lua::SharedClassBinder<S>& binder, const char* name, float S::*member) {
  binder.Property(
      name, [member](const S& shape) { return shape.*member; },
      [member](S& shape, float value) { shape.*member = value; });
}

template <class S>
void BindVector(lua::SharedClassBinder<S>& binder, const char* name, Vector3 S::*member) {
  binder.Property(
      name, [member](const S& shape) { return shape.*member; },
      [member](S& shape, const Vector3& value) { shape.*member = value; });
}

// The operations and fields every shape has; each call reaches the shape's own version.
template <class S>
lua::SharedClassBinder<S>& BindShape(lua::SharedClassBinder<S>& binder) {
  binder.Method("GetPerfabName", [](const S& shape) { return shape.GetPerfabName(); })
      .Method("GetShapeType", [](const S& shape) { return shape.GetShapeType(); })
      .Method("GetParam1", [](const S& shape) { return shape.GetParam1(); })
      .Method("SetDirect",
              [](S& shape, const Vector3& anchor, const Vector3& forward, bool pivotIsCenter) {
                shape.SetDirect(anchor, forward, pivotIsCenter);
              })
      .Method("CheckInRange",
              [](const S& shape, const Vector3& point) { return shape.CheckInRange(point); })
      .Method("GetScaleSize", [](const S& shape) { return shape.GetScaleSize(); })
      .Method("IsNeedRotate", [](const S& shape) { return shape.IsNeedRotate(); })
      .Method("GetCenter", [](const S& shape) { return shape.GetCenter(); });
  binder.Property(
      "_origin", [](const S& shape) { return shape._origin; },
      [](S& shape, const Vector3& value) { shape._origin = value; });
  binder.Property(
      "_forward", [](const S& shape) { return shape._forward; },
      [](S& shape, const Vector3& value) { shape._forward = value; });
  return binder;
}

// The template name of a shape class as a static field of its class table.
template <class S>
void BindTemplateName(lua::SharedClassBinder<S>& binder) {
  binder.StaticField(
      "PerbaName", [] { return S::PerbaName; },
      [](const std::string& name) { S::PerbaName = name; });
}

}  // namespace

void RegisterAreaShapes(lua::LuaState& state) {
  lua::SharedClassBinder<ShapeBase> base(state, "ShapeBase");
  BindShape(base);

  lua::SharedClassBinder<ShapeCircle> circle(state, "ShapeCircle");
  BindShape(circle).Static("New",
                           [](float radius) { return std::make_shared<ShapeCircle>(radius); });
  BindTemplateName(circle);
  BindFloat(circle, "_radius", &ShapeCircle::_radius);

  lua::SharedClassBinder<ShapeSector> sector(state, "ShapeSector");
  BindShape(sector).Static("New", [](float radius, float angle) {
    return std::make_shared<ShapeSector>(radius, angle);
  });
  BindTemplateName(sector);
  BindFloat(sector, "_radius", &ShapeSector::_radius);
  BindFloat(sector, "_sectorAngle", &ShapeSector::_sectorAngle);

  lua::SharedClassBinder<ShapeRect> rect(state, "ShapeRect");
  BindShape(rect).Static(
      "New", [](float width, float depth) { return std::make_shared<ShapeRect>(width, depth); });
  BindTemplateName(rect);
  BindFloat(rect, "_width", &ShapeRect::_width);
  BindFloat(rect, "_depth", &ShapeRect::_depth);
  BindVector(rect, "_worldCenter", &ShapeRect::_worldCenter);
  BindVector(rect, "_dir", &ShapeRect::_dir);

  lua::SharedClassBinder<ShapePoint> point(state, "ShapePoint");
  BindShape(point).Static("New", [] { return std::make_shared<ShapePoint>(); });
  BindTemplateName(point);
}

}  // namespace orvessa
