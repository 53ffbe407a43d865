#include <vector>

#include "core/lua/bindings/MathTables.h"
#include "device/DeviceSubsystem.h"
#include "device/window/IphonexContainer.h"
#include "device/window/SelfSafeArea.h"
#include "device/window/SelfSafeAreaMgr.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "platform/ui/RectTransform.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

namespace {

void BindManager(lua::LuaState& state) {
  using M = SelfSafeAreaMgr;
  lua::ClassBinder<M> binder(state, "SelfSafeAreaMgr");
  binder.Static("New", lua::ComponentConstructor<M>())
      .StaticField("Instance", [] { return M::Instance(); })
      .Static("Refresh", &M::Refresh)
      .StaticField(
          "SafeAreaOffset", [] { return M::SafeAreaOffset; },
          [](int32_t offset) { M::SafeAreaOffset = offset; })
      .Property("hash",
                [](const M& manager) {
                  const std::vector<SelfSafeArea*> elements = manager.hash();
                  return std::vector<lua::Value>(elements.begin(), elements.end());
                })
      .Method("Regsiter", [](M& manager, SelfSafeArea* comp) { manager.Regsiter(comp); })
      .Method("UnRegsiter", [](M& manager, SelfSafeArea* comp) { manager.UnRegsiter(comp); })
      .Method("UpdateComp", [](const M& manager, SelfSafeArea* comp) { manager.UpdateComp(comp); });
  BindField(binder, "optOffset", &M::optOffset);
  BindField(binder, "lastOrientation", &M::lastOrientation);
  BindField(binder, "lastOriOffset", &M::lastOriOffset);
  BindField(binder, "lastSafeArea", &M::lastSafeArea);
}

void BindElement(lua::LuaState& state) {
  using E = SelfSafeArea;
  lua::BindEnum<LayoutMode>(state, "LayoutMode",
                            {{"Left", LayoutMode::Left}, {"Right", LayoutMode::Right}});
  lua::ClassBinder<E> binder(state, "SelfSafeArea");
  binder.Static("New", lua::ComponentConstructor<E>())
      .Method("ApplySafeArea", &E::ApplySafeArea)
      .Property(
          "_rt", [](const E& element) { return element._rt.Get(); },
          [](E& element, engine::ui::RectTransform* rect) {
            element._rt = engine::Ref<engine::ui::RectTransform>(rect);
          });
  BindField(binder, "layoutMode", &E::layoutMode);
  BindField(binder, "_left", &E::_left);
}

void BindContainer(lua::LuaState& state) {
  using C = IphonexContainer;
  using Type = C::ContainerTYPE;
  lua::BindEnum<Type>(
      state, "IphonexContainer.ContainerTYPE",
      {{"Rect", Type::Rect}, {"Scale", Type::Scale}, {"SetActive", Type::SetActive}});
  lua::ClassBinder<C> binder(state, "IphonexContainer");
  binder.Static("New", lua::ComponentConstructor<C>())
      .Property(
          "mCamera", [](const C& container) { return container.mCamera.Get(); },
          [](C& container, engine::Camera* camera) {
            container.mCamera = engine::Ref<engine::Camera>(camera);
          })
      .Property(
          "go", [](const C& container) { return container.go.Get(); },
          [](C& container, engine::SceneObject* object) {
            container.go = engine::Ref<engine::SceneObject>(object);
          });
  BindField(binder, "TYPE", &C::TYPE);
  BindField(binder, "init", &C::init);
  BindField(binder, "viewRect", &C::viewRect);
  BindField(binder, "isIphonex", &C::isIphonex);
}

}  // namespace

// The safe-area manager, its elements with their layout mode, and the notch settings of the
// window templates.
void RegisterSelfSafeAreaMgr(lua::LuaState& state) {
  BindManager(state);
  BindElement(state);
  BindContainer(state);
}

}  // namespace orvessa
