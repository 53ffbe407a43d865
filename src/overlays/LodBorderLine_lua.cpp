/*
 * Exposes the border line component to Lua: its mode enum, constructor, two shared settings,
 * methods and fields. Small helpers turn a member pointer into a property for object references,
 * curves and point lists, while BindField takes the plain values. Field writes only store, so a
 * script that changes a width, colour or material sees it drawn after a later rebuild, for which
 * UpdateWidth(true) is the direct way.
 */
#include <memory>

#include "core/lua/bindings/CurveTypes.h"
#include "core/lua/bindings/ScriptLists.h"
#include "overlays/LodBorderLine.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

namespace {

using Line = LodBorderLine;
using Curve = std::shared_ptr<engine::AnimationCurve>;

// An engine object reference as a property: the object, or nil; a script may set nil.
template <class T>
void BindLineRef(lua::ClassBinder<Line>& binder, const char* name, engine::Ref<T> Line::*member) {
  // The member pointer is captured by value, so the one template serves the filter, the renderer
  // and the materials alike.
  binder.Property(
      name, [member](const Line& line) { return (line.*member).Get(); },
      [member](Line& line, T* object) { line.*member = engine::Ref<T>(object); });
}

// A curve as a property: the curve itself crosses, so a script changing its keys changes the
// component's curve.
void BindLineCurve(lua::ClassBinder<Line>& binder, const char* name, Curve Line::*member) {
  binder.Property(
      name, [member](const Line& line) { return line.*member; },
      [member](Line& line, const Curve& curve) { line.*member = curve; });
}

// A point list as a property: an array of {x = , y = }, a copy at each read.
void BindLinePoints(lua::LuaState& state, lua::ClassBinder<Line>& binder, const char* name,
                    std::vector<engine::Vector2> Line::*member) {
  // The state is captured by reference and the name as a bare pointer, so both must outlive the
  // binding; the callers pass string literals.
  binder.Property(
      name, [&state, member](const Line& line) { return Vector2sTable(state, line.*member); },
      [member, name](Line& line, const lua::LuaTable& points) {
        // The member takes a new list, so later edits to the script's table do not reach the
        // component until it is assigned again.
        line.*member = Vector2sOf(points, 1, name);
      });
}

}  // namespace

void RegisterLodBorderLine(lua::LuaState& state) {
  using Mode = Line::BorderMode;
  lua::BindEnum<Mode>(state, "LodBorderLine.BorderMode",
                      {{"None", Mode::None}, {"Line", Mode::Line}, {"Quad", Mode::Quad}});
  lua::ClassBinder<Line> binder(state, "LodBorderLine");
  // The two static fields are shared by all border lines. A write redraws nothing: each line picks
  // up the new value when its own UpdateWidth or build next runs.
  binder.Static("New", lua::ComponentConstructor<Line>())
      .StaticField(
          "QuadHideDistance", [] { return Line::QuadHideDistance; },
          [](float distance) { Line::QuadHideDistance = distance; })
      .StaticField(
          "EnableLineMatChange", [] { return Line::EnableLineMatChange; },
          [](bool enable) { Line::EnableLineMatChange = enable; })
      // Points cross as arrays of {x = , y = } (x is world x, y is world z).
      .Method("Init",
              [](Line& line, const lua::LuaTable& points, const engine::Color& colour, float uvStep,
                 float width, float smoothDistance) {
                line.Init(Vector2sOf(points, 1, "Init"), colour, uvStep, width, smoothDistance);
              })
      .Method("InitQuad",
              [](Line& line, const lua::LuaTable& points, const engine::Color& colour) {
                line.InitQuad(Vector2sOf(points, 1, "InitQuad"), colour);
              })
      .Method("UpdateWidth", &Line::UpdateWidth)
      .Method("UpdateLod", &Line::UpdateLod)
      .Method("SetCanUpdate", &Line::SetCanUpdate)
      .Method("OnUnSpawn", &Line::OnUnSpawn);
  BindLineCurve(binder, "_scaleCurve", &Line::_scaleCurve);
  BindLineCurve(binder, "_quadCurve", &Line::_quadCurve);
  BindField(binder, "_tileFactor", &Line::_tileFactor);
  BindLineRef(binder, "_meshFilter", &Line::_meshFilter);
  BindLineRef(binder, "_meshRenderer", &Line::_meshRenderer);
  // The mode decides what UpdateWidth does; writing it alone neither shows the renderer nor builds
  // a mesh, as Init and InitQuad do.
  BindField(binder, "_inited", &Line::_inited);
  BindLinePoints(state, binder, "_posArray", &Line::_posArray);
  BindField(binder, "_color", &Line::_color);
  BindField(binder, "_uvStep", &Line::_uvStep);
  BindField(binder, "_width", &Line::_width);
  BindField(binder, "_smoothDistance", &Line::_smoothDistance);
  // Each UpdateWidth call computes this factor afresh from _scaleCurve, so a value written here
  // lasts only until then.
  BindField(binder, "_lineWidth", &Line::_lineWidth);
  BindField(binder, "_quadState", &Line::_quadState);
  // In line mode, a value unlike the current factor makes the next unforced UpdateWidth rebuild,
  // provided _canUpdate is on.
  BindField(binder, "_oldLodWidth", &Line::_oldLodWidth);
  BindLineRef(binder, "_activeMaterial", &Line::_activeMaterial);
  BindLineRef(binder, "_unactiveMaterial", &Line::_unactiveMaterial);
  BindLineRef(binder, "_quadMaterial", &Line::_quadMaterial);
  BindLineRef(binder, "_usingMaterial", &Line::_usingMaterial);
  // A list that is not empty is drawn as it stands by a smoothed line. After writing _posArray, a
  // script has to empty this one as well for the new points to be smoothed.
  BindLinePoints(state, binder, "_smoothPosArray", &Line::_smoothPosArray);
  BindField(binder, "_canUpdate", &Line::_canUpdate);
  BindField(binder, "_showMesh", &Line::_showMesh);
}

}  // namespace orvessa
