/*
 * Gives scripts the message box as a shared object that they can build over a root transform,
 * fill, show and rewire. The calls go through small lambdas to the C++ class, and the parts are
 * reached through getters and setters made from member pointers.
 */
#include <memory>
#include <string>

#include "platform/lua/Delegates.h"
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/obb/ObbMsgboxHelper.h"

// Has to stand before the binder below first uses this type, because a template must be
// specialised before that use.
template <>
struct lua::SharedClass<orvessa::ObbMsgboxHelper> : std::true_type {};

namespace orvessa {

namespace {

// A part crosses as its component (nil for none); assigning replaces it.
template <class T>
auto PartGetter(engine::Ref<T> ObbMsgboxHelper::*part) {
  return [part](const ObbMsgboxHelper& box) { return (box.*part).Get(); };
}
template <class T>
auto PartSetter(engine::Ref<T> ObbMsgboxHelper::*part) {
  // Only the reference changes. The constructor's wiring is not repeated, so a newly assigned
  // btnOk does not hide the box until AddClick gives it an action.
  return [part](ObbMsgboxHelper& box, T* value) { box.*part = value; };
}

}  // namespace

// ObbMsgboxHelper.New(rootTransform); AddClick(button, f); methods Show(message),
// Show(title, content), Hide(); properties root and the six parts.
void RegisterObbMsgboxHelper(lua::LuaState& state) {
  using Box = ObbMsgboxHelper;
  lua::SharedClassBinder<Box>(state, "ObbMsgboxHelper")
      .Static("New", [](engine::Transform* root) { return std::make_shared<Box>(root); })
      .Static("AddClick",
              [](engine::ui::Button* button, const lua::LuaFunction& action) {
                // The script function is turned into a C++ action first; AddClick ignores an empty
                // one.
                Box::AddClick(button, lua::ToAction(action));
              })
      .Method(
          "Show",
          [](Box& box, const std::string& title, const std::string& content) {
            // Show is overloaded, so a bare member pointer would be ambiguous; each lambda names
            // its form by its parameters.
            box.Show(title, content);
          },
          [](Box& box, const std::string& message) { box.Show(message); })
      .Method("Hide", &Box::Hide)
      .Property("root", PartGetter(&Box::root), PartSetter(&Box::root))
      .Property("textContent", PartGetter(&Box::textContent), PartSetter(&Box::textContent))
      .Property("textTitle", PartGetter(&Box::textTitle), PartSetter(&Box::textTitle))
      .Property("textMsg", PartGetter(&Box::textMsg), PartSetter(&Box::textMsg))
      .Property("btnNo", PartGetter(&Box::btnNo), PartSetter(&Box::btnNo))
      .Property("btnOk", PartGetter(&Box::btnOk), PartSetter(&Box::btnOk))
      .Property("btnYes", PartGetter(&Box::btnYes), PartSetter(&Box::btnYes));
}

}  // namespace orvessa
