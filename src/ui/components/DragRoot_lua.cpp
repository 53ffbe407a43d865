/*
 * Binds both drag handlers and DragRoot for Lua. The handlers are bound as shared objects, so a
 * script and a root can hold the same one; DragRoot is bound as a component. A root's Handler
 * property wraps the pointer in DragRootHandlerOut, whose Stack specialisation picks the Lua class
 * by the handler's real type. A script can then assign functions on that object, and the root's
 * next drag operation calls them.
 */
#include <memory>
#include <string>
#include <type_traits>

#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "platform/lua/SharedObject.h"
#include "ui/components/DragItem.h"
#include "ui/components/DragRoot.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {
// The handler as the root hands it out: scripts see a script handler as one, so that they can
// set its functions.
struct DragRootHandlerOut {
  std::shared_ptr<DragRootHandler> handler;
};
}  // namespace orvessa

// The content handlers are plain objects the scripts hold and call.
template <>
struct lua::SharedClass<orvessa::DragRootHandler> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::DragRootHandlerLua> : std::true_type {};

// This specialisation has to stand before RegisterDragRoot, where the Handler getter returns the
// type. It has only Push, so the wrapper travels from C++ to Lua and not back.
template <>
struct lua::Stack<orvessa::DragRootHandlerOut> {
  static void Push(lua_State* L, const orvessa::DragRootHandlerOut& out) {
    // The script form is tested first because it is also a DragRootHandler; pushed as the base, it
    // would lack the Func properties. The cast shares ownership, so the handler can outlive the
    // pointer that the root drops in OnDestroy.
    if (auto script = std::dynamic_pointer_cast<orvessa::DragRootHandlerLua>(out.handler)) {
      lua::PushShared(L, script);
    } else {
      lua::PushShared(L, out.handler);
    }
  }
};

namespace orvessa {

namespace {

template <class H>
void BindDragHandlerOperations(lua::SharedClassBinder<H>& binder) {
  // The operations are virtual, so a call through H& runs the override of the object's real type.
  binder.Static("New", [] { return std::make_shared<H>(); })
      .Method("UnlockProperty", [](H& h, engine::SceneObject* obj) { h.UnlockProperty(obj); })
      .Method("LockProperty", [](H& h, engine::SceneObject* obj) { h.LockProperty(obj); })
      .Method("EmptyProperty", [](H& h, engine::SceneObject* obj) { h.EmptyProperty(obj); })
      .Method("SwapProperty", [](H& h, engine::SceneObject* left,
                                 engine::SceneObject* right) { h.SwapProperty(left, right); })
      .Method("CopyProperty", [](H& h, engine::SceneObject* source, engine::SceneObject* target) {
        h.CopyProperty(source, target);
      });
}

template <class M>
void BindScriptHandlerFunction(lua::SharedClassBinder<DragRootHandlerLua>& binder,
                               const std::string& name, M member) {
  // The lambdas run after this function has returned, so the member pointer is captured by value.
  // Reading yields a copy of the stored function; assigning replaces it.
  binder.Property(
      name, [member](const DragRootHandlerLua& h) { return h.*member; },
      [member](DragRootHandlerLua& h, const lua::LuaFunction& f) { h.*member = f; });
}

}  // namespace

void RegisterDragRoot(lua::LuaState& state) {
  {
    lua::SharedClassBinder<DragRootHandler> binder(state, "DragRootHandler");
    BindDragHandlerOperations(binder);
  }
  {
    using H = DragRootHandlerLua;
    lua::SharedClassBinder<H> binder(state, "DragRootHandlerLua");
    BindDragHandlerOperations(binder);
    BindScriptHandlerFunction(binder, "FuncUnlockProperty", &H::FuncUnlockProperty);
    BindScriptHandlerFunction(binder, "FuncLockProperty", &H::FuncLockProperty);
    BindScriptHandlerFunction(binder, "FuncEmptyProperty", &H::FuncEmptyProperty);
    BindScriptHandlerFunction(binder, "FuncSwapProperty", &H::FuncSwapProperty);
    BindScriptHandlerFunction(binder, "FuncCopyProperty", &H::FuncCopyProperty);
  }
  {
    lua::ClassBinder<DragRoot> binder(state, "DragRoot");
    BindField(binder, "_dragTopObject", &DragRoot::_dragTopObject);
    BindField(binder, "_isLuaHandler", &DragRoot::_isLuaHandler);
    binder.Static("New", lua::ComponentConstructor<DragRoot>())
        .Static("GetHierarchy",
                [](engine::SceneObject* object) { return DragRoot::GetHierarchy(object); })
        .Property("Handler",
                  [](const DragRoot& root) { return DragRootHandlerOut{root.Handler()}; })
        .Method("AddHoldItem", &DragRoot::AddHoldItem)
        .Method("RemoveHoldItem", &DragRoot::RemoveHoldItem)
        .Method("FindHoldItem", &DragRoot::FindHoldItem);
  }
}

}  // namespace orvessa
