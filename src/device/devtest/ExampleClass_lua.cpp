/*
 * Exposes the drawing sample to Lua: scripts can construct it, read and write its settings, and
 * call the line material and grid methods. The inverting quad has no script entry, since it is
 * driven by the camera event alone.
 */
#include "device/DeviceSubsystem.h"
#include "device/devtest/ExampleClass.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

// The material field reads as the material or nil, and takes a material or nil.
void RegisterExampleClass(lua::LuaState& state) {
  using E = ExampleClass;
  lua::ClassBinder<E> binder(state, "ExampleClass");
  BindField(binder, "showMain", &E::showMain);
  BindField(binder, "showSub", &E::showSub);
  BindField(binder, "gridSizeX", &E::gridSizeX);
  BindField(binder, "gridSizeY", &E::gridSizeY);
  BindField(binder, "gridSizeZ", &E::gridSizeZ);
  BindField(binder, "smallStep", &E::smallStep);
  BindField(binder, "largeStep", &E::largeStep);
  BindField(binder, "startX", &E::startX);
  BindField(binder, "startY", &E::startY);
  BindField(binder, "startZ", &E::startZ);
  BindField(binder, "mainColor", &E::mainColor);
  BindField(binder, "subColor", &E::subColor);
  // The shader name is given a getter and no setter. _mat needs a property of its own because the
  // member is a Ref, which is unwrapped to a plain pointer on reading and wrapped again on
  // writing.
  binder.Static("New", lua::ComponentConstructor<E>())
      .StaticField("ColoredShaderName", [] { return E::ColoredShaderName; })
      .Property(
          "_mat", [](const E& example) { return example._mat.Get(); },
          [](E& example, engine::Material* material) { example._mat = material; })
      .Method("CreateLineMaterial", &E::CreateLineMaterial)
      .Method("OnPostRender2", &E::OnPostRender2);
}

}  // namespace orvessa
