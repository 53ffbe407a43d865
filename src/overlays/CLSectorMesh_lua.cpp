/*
 * Opens the sector component and its mesh builder to Lua scripts. RegisterCLSectorMesh registers
 * the builder class, whose objects scripts hold by shared pointer, and then the component, whose
 * `creator` property hands out such a pointer. The component's numbers are bound under two names
 * that reach one member, so there is no second copy to keep in step. Writing one of them stores
 * the value and does nothing else.
 */
#include <cstdint>
#include <memory>
#include <type_traits>

#include "overlays/CLSectorMesh.h"
#include "overlays/OverlaysSubsystem.h"
#include "overlays/SectorMeshCreator.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "platform/lua/SharedObject.h"
#include "ui/components/FieldBinding.h"

// An explicit specialization has to stand before the first use that would instantiate the primary
// template, so it comes ahead of the binder code below.
template <>
struct lua::SharedClass<orvessa::SectorMeshCreator> : std::true_type {};

namespace orvessa {

namespace {

// A number of the component as a field and as its property of the capitalised name.
template <class T>
void BindParameter(lua::ClassBinder<CLSectorMesh>& binder, const char* field, const char* property,
                   T CLSectorMesh::*member) {
  BindField(binder, field, member);
  // The lambdas hold the member pointer by value, because they run after this call has returned
  // and its parameters are gone.
  binder.Property(
      property, [member](const CLSectorMesh& sector) { return sector.*member; },
      [member](CLSectorMesh& sector, T value) { sector.*member = value; });
}

void RegisterSectorMeshCreator(lua::LuaState& state) {
  using Creator = SectorMeshCreator;
  lua::SharedClassBinder<Creator>(state, "SectorMeshCreator")
      .Static("New", [] { return std::make_shared<Creator>(); })
      .Static("Create", &Creator::Create)
      .Method("CreateMesh", &Creator::CreateMesh)
      .Property(
          "radius", [](const Creator& c) { return c.radius; },
          [](Creator& c, float value) { c.radius = value; })
      .Property(
          "startAngleDegree", [](const Creator& c) { return c.startAngleDegree; },
          [](Creator& c, float value) { c.startAngleDegree = value; })
      .Property(
          "angleDegree", [](const Creator& c) { return c.angleDegree; },
          [](Creator& c, float value) { c.angleDegree = value; })
      .Property(
          "segments", [](const Creator& c) { return c.segments; },
          [](Creator& c, int32_t value) { c.segments = value; });
}

}  // namespace

void RegisterCLSectorMesh(lua::LuaState& state) {
  RegisterSectorMeshCreator(state);
  lua::ClassBinder<CLSectorMesh> binder(state, "CLSectorMesh");
  binder.Static("New", lua::ComponentConstructor<CLSectorMesh>())
      .Method("UpdateBorder", &CLSectorMesh::UpdateBorder)
      .Property(
          "creator", [](const CLSectorMesh& sector) { return sector.creator; },
          [](CLSectorMesh& sector, const std::shared_ptr<SectorMeshCreator>& creator) {
            // The component shares this builder with the script from now on; the one it had before
            // lives on only while something else holds it.
            sector.creator = creator;
          });
  // T follows from the member pointer, here float: `radius` and `Radius` then read and write the
  // same number.
  BindParameter(binder, "radius", "Radius", &CLSectorMesh::radius);
  BindParameter(binder, "startAngleDegree", "StartAngleDegree", &CLSectorMesh::startAngleDegree);
  BindParameter(binder, "angleDegree", "AngleDegree", &CLSectorMesh::angleDegree);
  BindParameter(binder, "segments", "Segments", &CLSectorMesh::segments);
  BindParameter(binder, "angleDegreePrecision", "AngleDegreePrecision",
                &CLSectorMesh::angleDegreePrecision);
  BindParameter(binder, "radiusPrecision", "RadiusPrecision", &CLSectorMesh::radiusPrecision);
  BindField(binder, "BorderL", &CLSectorMesh::BorderL);
  BindField(binder, "BorderR", &CLSectorMesh::BorderR);
}

}  // namespace orvessa
