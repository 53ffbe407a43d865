/*
 * Carries out the content changes that a drag asks for, in two forms. The default form edits the
 * text of the label that DragLabelOf finds and skips an object for which it finds none; the Lua
 * form overrides every operation and forwards the objects to script functions. The Lua overrides
 * never fall back on the default form, so while a function is unset its operation leaves the text
 * as it is.
 */
#include "ui/components/DragRootHandler.h"

#include <algorithm>
#include <string>

#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Value.h"
#include "platform/ui/Text.h"

namespace orvessa {

namespace {

engine::ui::Text* DragLabelOf(const engine::SceneObject* obj) {
  return obj ? obj->GetComponentInChildren<engine::ui::Text>() : nullptr;
}

std::string WithoutBrackets(std::string text) {
  // Every bracket goes, wherever it stands: "[a[1]]" becomes "a1".
  std::erase_if(text, [](char c) { return c == '[' || c == ']'; });
  return text;
}

}  // namespace

void DragRootHandler::UnlockProperty(engine::SceneObject* obj) {
  if (engine::ui::Text* label = DragLabelOf(obj)) label->SetText(WithoutBrackets(label->GetText()));
}

void DragRootHandler::LockProperty(engine::SceneObject* obj) {
  if (engine::ui::Text* label = DragLabelOf(obj)) {
    // Stripping first keeps a second lock from nesting: "[Sword]" becomes "Sword" and then
    // "[Sword]" again.
    label->SetText("[" + WithoutBrackets(label->GetText()) + "]");
  }
}

void DragRootHandler::EmptyProperty(engine::SceneObject* obj) {
  if (engine::ui::Text* label = DragLabelOf(obj)) label->SetText("");
}

void DragRootHandler::SwapProperty(engine::SceneObject* leftObj, engine::SceneObject* rightObj) {
  engine::ui::Text* left = DragLabelOf(leftObj);
  engine::ui::Text* right = DragLabelOf(rightObj);
  if (left && right) {
    // The copy is needed because the next line overwrites the left label.
    std::string text = left->GetText();
    left->SetText(right->GetText());
    right->SetText(std::move(text));
  } else if (left) {
    // The right object has no label to show the text, so the left one is cleared as if its content
    // had moved away.
    EmptyProperty(leftObj);
  } else if (right) {
    EmptyProperty(rightObj);
  }
}

void DragRootHandler::CopyProperty(engine::SceneObject* source, engine::SceneObject* target) {
  engine::ui::Text* from = DragLabelOf(source);
  engine::ui::Text* to = DragLabelOf(target);
  if (from && to) to->SetText(from->GetText());
}

void DragRootHandlerLua::UnlockProperty(engine::SceneObject* obj) {
  if (!FuncUnlockProperty.IsEmpty()) FuncUnlockProperty.Call1(lua::Value(obj));
}

void DragRootHandlerLua::LockProperty(engine::SceneObject* obj) {
  if (!FuncLockProperty.IsEmpty()) FuncLockProperty.Call1(lua::Value(obj));
}

void DragRootHandlerLua::EmptyProperty(engine::SceneObject* obj) {
  if (!FuncEmptyProperty.IsEmpty()) FuncEmptyProperty.Call1(lua::Value(obj));
}

void DragRootHandlerLua::SwapProperty(engine::SceneObject* leftObj, engine::SceneObject* rightObj) {
  if (!FuncSwapProperty.IsEmpty())
    FuncSwapProperty.Call2(lua::Value(leftObj), lua::Value(rightObj));
}

void DragRootHandlerLua::CopyProperty(engine::SceneObject* source, engine::SceneObject* target) {
  if (!FuncCopyProperty.IsEmpty()) FuncCopyProperty.Call2(lua::Value(source), lua::Value(target));
}

}  // namespace orvessa
