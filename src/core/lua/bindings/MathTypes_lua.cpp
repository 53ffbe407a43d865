// Script bindings of the engine's value types. Values cross as plain tables (MathTables.h),
// so each class table holds constructors, constants and functions over such tables; nothing
// changes a table in place.

#include <optional>
#include <tuple>

#include "core/CoreSubsystem.h"
#include "core/lua/bindings/MathTables.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"
#include "platform/lua/Lua.h"

namespace orvessa {

using engine::Bounds;
using engine::Color;
using engine::Quaternion;
using engine::Ray;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

// The operations every vector class table has, whatever its size.
template <class V>
lua::ClassBinder<>& BindVectorCommon(lua::ClassBinder<>& binder) {
  // V must supply every operation named here, so a new vector type needs them all before it can
  // use this. The tables pushed for Vector2 and Vector4 carry no metatable, so a + b does not work
  // on them in a script, and the arithmetic is offered as named functions that return new values.
  // The binder is returned so that the caller can go on chaining its own entries.
  return binder.StaticField("Zero", &V::Zero)
      .StaticField("One", &V::One)
      .Static("Add", [](const V& a, const V& b) { return a + b; })
      .Static("Sub", [](const V& a, const V& b) { return a - b; })
      .Static("Mul", [](const V& v, float d) { return v * d; })
      .Static("Div", [](const V& v, float d) { return v / d; })
      .Static("Equals", [](const V& a, const V& b) { return a == b; })
      .Static("Magnitude", [](const V& v) { return v.Magnitude(); })
      .Static("SqrMagnitude", [](const V& v) { return v.SqrMagnitude(); })
      .Static("Normalize", [](const V& v) { return v.Normalized(); })
      .Static("Dot", [](const V& a, const V& b) { return V::Dot(a, b); })
      .Static("Distance", &V::Distance)
      .Static("Lerp", &V::Lerp)
      .Static("MoveTowards", &V::MoveTowards)
      .Static("Scale", [](const V& a, const V& b) { return V::Scale(a, b); })
      .Static("Min", [](const V& a, const V& b) { return V::Min(a, b); })
      .Static("Max", [](const V& a, const V& b) { return V::Max(a, b); });
}

// Takes the shared set first, then adds the four directions and the functions that concern angles
// and length in the plane.
void RegisterVector2(lua::LuaState& state) {
  using V = Vector2;
  // A named binder is needed because BindVectorCommon takes a non-const reference, to which a
  // temporary cannot bind.
  lua::ClassBinder<> binder(state, "Vector2");
  BindVectorCommon<V>(binder)
      .StaticField("Up", &V::Up)
      .StaticField("Down", &V::Down)
      .StaticField("Left", &V::Left)
      .StaticField("Right", &V::Right)
      .Static("New", [](float x, float y) { return V(x, y); })
      .Static("Angle", &V::Angle)
      .Static("SignedAngle", &V::SignedAngle)
      .Static("ClampMagnitude", &V::ClampMagnitude);
}

// Unlike the other two vectors, Vector3 gets its table conversion from the binding layer and not
// from MathTables.h. z may be left out of New, so Vector3.New(1, 2) gives (1, 2, 0).
void RegisterVector3(lua::LuaState& state) {
  using V = Vector3;
  lua::ClassBinder<> binder(state, "Vector3");
  BindVectorCommon<V>(binder)
      .StaticField("Up", &V::Up)
      .StaticField("Down", &V::Down)
      .StaticField("Left", &V::Left)
      .StaticField("Right", &V::Right)
      .StaticField("Forward", &V::Forward)
      .StaticField("Back", &V::Back)
      .Static("New",
              [](float x, float y, std::optional<float> z) { return V(x, y, z.value_or(0)); })
      .Static("Cross", [](const V& a, const V& b) { return V::Cross(a, b); })
      .Static("Slerp", &V::Slerp)
      .Static("Angle", &V::Angle)
      .Static("SignedAngle", &V::SignedAngle)
      .Static("Project", &V::Project)
      .Static("ProjectOnPlane", &V::ProjectOnPlane)
      .Static("Reflect", &V::Reflect)
      .Static("ClampMagnitude", &V::ClampMagnitude);
}

void RegisterVector4(lua::LuaState& state) {
  using V = Vector4;
  lua::ClassBinder<> binder(state, "Vector4");
  // Only w is optional: Vector4.New(1, 2, 3) gives (1, 2, 3, 0), while a call without z does not
  // match the parameters.
  BindVectorCommon<V>(binder).Static("New", [](float x, float y, float z, std::optional<float> w) {
    return V(x, y, z, w.value_or(0));
  });
}

// All four components of New are required, since no single default would suit a rotation. Euler
// has two forms, so Euler(0, 90, 0) and Euler({0, 90, 0}) give the same rotation, with the angles
// in degrees.
void RegisterQuaternion(lua::LuaState& state) {
  using Q = Quaternion;
  lua::ClassBinder<>(state, "Quaternion")
      .StaticField("Identity", &Q::Identity)
      .Static("New", [](float x, float y, float z, float w) { return Q(x, y, z, w); })
      .Static(
          "Euler", [](float x, float y, float z) { return Q::Euler(x, y, z); },
          [](const Vector3& degrees) { return Q::Euler(degrees); })
      .Static("AngleAxis", &Q::AngleAxis)
      .Static("LookRotation",
              [](const Vector3& forward, std::optional<Vector3> up) {
                // Without an up vector the world's up is used, so LookRotation(f) equals
                // LookRotation(f, Vector3.Up).
                return Q::LookRotation(forward, up.value_or(Vector3::Up()));
              })
      .Static("FromToRotation", &Q::FromToRotation)
      .Static("Inverse", [](const Q& q) { return Q::Inverse(q); })
      .Static("Dot", [](const Q& a, const Q& b) { return Q::Dot(a, b); })
      .Static("Angle", &Q::Angle)
      .Static("Slerp", &Q::Slerp)
      .Static("Lerp", &Q::Lerp)
      .Static("RotateTowards", &Q::RotateTowards)
      .Static("Normalize", [](const Q& q) { return q.Normalized(); })
      .Static("EulerAngles", [](const Q& q) { return q.EulerAngles(); })
      .Static("Equals", [](const Q& a, const Q& b) { return a == b; })
      // a * b: rotates by b first, then by a.
      .Static("Multiply", [](const Q& a, const Q& b) { return a * b; })
      // The point or direction turned by the rotation.
      .Static("Rotate", [](const Q& q, const Vector3& v) { return q * v; });
}

// Colors have no conversion in MathTables.h; they cross through the binding layer's own. Both
// spellings, Gray and Grey, are bound.
void RegisterColor(lua::LuaState& state) {
  // Alpha defaults to 1 and not to 0 as the optional vector components do, so Color.New(1, 0, 0)
  // is an opaque red and not an invisible one.
  lua::ClassBinder<>(state, "Color")
      .StaticField("Red", &Color::Red)
      .StaticField("Green", &Color::Green)
      .StaticField("Blue", &Color::Blue)
      .StaticField("White", &Color::White)
      .StaticField("Black", &Color::Black)
      .StaticField("Yellow", &Color::Yellow)
      .StaticField("Cyan", &Color::Cyan)
      .StaticField("Magenta", &Color::Magenta)
      .StaticField("Gray", &Color::Gray)
      .StaticField("Grey", &Color::Grey)
      .StaticField("Clear", &Color::Clear)
      .Static("New", [](float r, float g, float b,
                        std::optional<float> a) { return Color(r, g, b, a.value_or(1.0f)); })
      .Static("Lerp", &Color::Lerp)
      .Static("LerpUnclamped",
              [](const Color& a, const Color& b, float t) { return Color::LerpUnclamped(a, b, t); })
      .Static("HSVToRGB", &Color::HSVToRGB)
      .Static("RGBToHSV", [](const Color& rgb) {
        // RGBToHSV answers through reference parameters, which a script cannot supply, so locals
        // receive the three parts.
        float h = 0.0f;
        float s = 0.0f;
        float v = 0.0f;
        Color::RGBToHSV(rgb, h, s, v);
        // The order hue, saturation, value is what scripts rely on when they unpack the result.
        return std::make_tuple(h, s, v);
      });
}

// A ray is rebuilt through its constructor each time its table is read, so the direction is
// normalized again even after a script has edited it. Distances passed to GetPoint are therefore
// real lengths: from the origin along {0, 0, 5}, GetPoint(ray, 3) gives (0, 0, 3).
void RegisterRay(lua::LuaState& state) {
  lua::ClassBinder<>(state, "Ray")
      .Static("New", [](const Vector3& origin,
                        const Vector3& direction) { return Ray(origin, direction); })
      .Static("GetPoint", [](const Ray& ray, float distance) { return ray.GetPoint(distance); });
}

// New takes the full size, but the table that comes back holds extents, which are half of it.
// Bounds.New({0, 0, 0}, {2, 4, 6}) has extents (1, 2, 3), Size gives (2, 4, 6) again, and Min
// gives (-1, -2, -3). A script that builds the table by hand must write the half sizes.
void RegisterBounds(lua::LuaState& state) {
  lua::ClassBinder<>(state, "Bounds")
      .Static("New",
              [](const Vector3& center, const Vector3& size) { return Bounds(center, size); })
      .Static("Size", [](const Bounds& b) { return b.Size(); })
      .Static("Min", [](const Bounds& b) { return b.Min(); })
      .Static("Max", [](const Bounds& b) { return b.Max(); })
      .Static("Contains", [](const Bounds& b, const Vector3& point) { return b.Contains(point); })
      .Static("Intersects", [](const Bounds& a, const Bounds& b) { return a.Intersects(b); })
      // Whether the ray hits the box, and the distance at which it enters (0 from inside).
      .Static("IntersectRay",
              [](const Bounds& b, const Ray& ray) {
                // A distance of 0 is a valid answer for a ray that starts inside, so scripts must
                // test the first result and not the distance to learn whether the box was hit.
                float distance = 0.0f;
                const bool hit = b.IntersectRay(ray, distance);
                return std::make_tuple(hit, distance);
              })
      .Static("ClosestPoint", [](const Bounds& b, const Vector3& p) { return b.ClosestPoint(p); })
      .Static("SqrDistance", [](const Bounds& b, const Vector3& p) { return b.SqrDistance(p); })
      // A new box grown to hold the point.
      .Static("Encapsulate",
              [](Bounds b, const Vector3& point) {
                // The box arrives by value, so this changes a copy and the script's table keeps
                // its old fields. The script has to store the result, as in box =
                // Bounds.Encapsulate(box, p).
                b.Encapsulate(point);
                return b;
              })
      .Static("Expand", [](Bounds b, float amount) {
        // Works on a by-value copy in the same way; without the return below, the growth would be
        // lost.
        b.Expand(amount);
        return b;
      });
}

}  // namespace orvessa
