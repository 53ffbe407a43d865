// Script bindings of the interface layout: layout elements, the row, column and grid groups,
// size fitters, the layout sizes of an element and the immediate rebuild.

#include <initializer_list>
#include <lua.hpp>
#include <utility>

#include <vector>

#include "core/CoreSubsystem.h"
#include "core/lua/bindings/MathTables.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "platform/lua/MathConversions.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

// A padding crosses as the table {left = , right = , top = , bottom = } (whole numbers); a
// missing key is 0. An element's sizes along an axis come back as {min = , preferred = ,
// flexible = }.
namespace lua {

namespace {

// Pushes a table of named values of one kind.
template <class T>
void PushRecord(lua_State* L, std::initializer_list<std::pair<const char*, T>> fields) {
  // The count only presizes the table. The table stays on the stack for the whole call and is the
  // one thing left there when the loop ends.
  lua_createtable(L, 0, static_cast<int>(fields.size()));
  for (const auto& [name, value] : fields) {
    // Push must leave exactly one value, because the store below expects the table at -2 and takes
    // that value off again. Three fields therefore grow the stack by one table, not by four
    // entries.
    Stack<T>::Push(L, value);
    lua_setfield(L, -2, name);
  }
}

}  // namespace

// Sizes travel one way. There is a Push but no Accepts or TryRead, so a binding can return them to
// a script but cannot take them as an argument.
template <>
struct Stack<engine::ui::LayoutSizes> {
  static void Push(lua_State* L, const engine::ui::LayoutSizes& sizes) {
    // The element type is spelled out because the compiler cannot deduce it from nested braces.
    PushRecord<float>(
        L, {{"min", sizes.min}, {"preferred", sizes.preferred}, {"flexible", sizes.flexible}});
  }
};

// Reading is all or nothing: the four sides are gathered in a local value, and the caller's
// padding changes only when none of them failed.
template <>
struct Stack<engine::ui::RectOffset> : detail::ReadThroughTry<engine::ui::RectOffset> {
  static constexpr const char* kExpected = "padding";
  // Only the kind of the value is tested here. A table with a side of the wrong kind passes this
  // test and is turned down later, in Side.
  static bool Accepts(lua_State* L, int i) { return lua_type(L, i) == LUA_TTABLE; }
  static bool TryRead(lua_State* L, int i, engine::ui::RectOffset& out) {
    // Side needs one slot for the field it fetches; the second leaves room while that field is
    // read. lua_checkstack reports failure through its result and raises no error, so a stack that
    // cannot grow ends as a failed read.
    if (!Accepts(L, i) || !lua_checkstack(L, 2)) return false;
    // A negative index counts from the top and would name another slot while a field is pushed.
    // With five values on the stack, -1 becomes 5 and keeps naming the table.
    i = lua_absindex(L, i);
    engine::ui::RectOffset padding;
    // The chain stops at the first bad side. The stack is balanced even then, since Side pops what
    // it fetched before returning. For {left = 4, right = 6} the lookups of top and bottom find
    // nil and count as success, which gives 4, 6, 0, 0.
    const bool ok = Side(L, i, "left", padding.left) && Side(L, i, "right", padding.right) &&
                    Side(L, i, "top", padding.top) && Side(L, i, "bottom", padding.bottom);
    if (ok) out = padding;
    return ok;
  }
  // Reads one side. A nil field succeeds without touching out, which is how a missing key keeps
  // the value already there; anything else must read as an int.
  static bool Side(lua_State* L, int table, const char* name, int& out) {
    // lua_getfield pushes a value even for a missing key, namely nil, so the pop below is needed
    // on both paths.
    const bool present = lua_getfield(L, table, name) != LUA_TNIL;
    const bool ok = !present || Stack<int>::TryRead(L, -1, out);
    lua_pop(L, 1);
    return ok;
  }
  // Writes the same four keys that TryRead looks up, so a padding handed to a script can be
  // assigned back as it is.
  static void Push(lua_State* L, const engine::ui::RectOffset& padding) {
    PushRecord<int>(L, {{"left", padding.left},
                        {"right", padding.right},
                        {"top", padding.top},
                        {"bottom", padding.bottom}});
  }
};

}  // namespace lua

namespace orvessa {

using engine::Vector2;
using engine::ui::ContentSizeFitter;
using engine::ui::GridLayoutGroup;
using engine::ui::HorizontalLayoutGroup;
using engine::ui::HorizontalOrVerticalLayoutGroup;
using engine::ui::LayoutElement;
using engine::ui::LayoutGroup;
using engine::ui::LayoutRebuilder;
using engine::ui::LayoutSizes;
using engine::ui::LayoutUtility;
using engine::ui::RectOffset;
using engine::ui::RectTransform;
using engine::ui::VerticalLayoutGroup;
using Axis = engine::ui::RectTransform::Axis;

void RegisterLayoutElement(lua::LuaState& state) {
  // Scripts go through the element's own getters and setters, so a write from a script takes the
  // same path as a call from C++.
  lua::ClassBinder<LayoutElement>(state, "LayoutElement")
      .Property("IgnoreLayout", &LayoutElement::GetIgnoreLayout, &LayoutElement::SetIgnoreLayout)
      .Property("MinWidth", &LayoutElement::GetMinWidth, &LayoutElement::SetMinWidth)
      .Property("MinHeight", &LayoutElement::GetMinHeight, &LayoutElement::SetMinHeight)
      .Property("PreferredWidth", &LayoutElement::GetPreferredWidth,
                &LayoutElement::SetPreferredWidth)
      .Property("PreferredHeight", &LayoutElement::GetPreferredHeight,
                &LayoutElement::SetPreferredHeight)
      .Property("FlexibleWidth", &LayoutElement::GetFlexibleWidth, &LayoutElement::SetFlexibleWidth)
      .Property("FlexibleHeight", &LayoutElement::GetFlexibleHeight,
                &LayoutElement::SetFlexibleHeight);
}

void RegisterLayoutGroup(lua::LuaState& state) {
  // Reading Padding builds a new table, so changing a key in it does not reach the group until the
  // table is assigned back. An assignment sets all four sides: on a group with left 8 and top 4,
  // {left = 2} gives left 2 and top 0.
  lua::ClassBinder<LayoutGroup>(state, "LayoutGroup")
      .Property(
          "Padding", [](const LayoutGroup& g) { return g.GetPadding(); },
          [](LayoutGroup& g, const RectOffset& padding) { g.SetPadding(padding); })
      .Property("ChildAlignment", &LayoutGroup::GetChildAlignment, &LayoutGroup::SetChildAlignment)
      // The axis is RectTransform.Axis.Horizontal (0) or Vertical (1).
      .Method("CalculateSizes",
              [](const LayoutGroup& g, Axis axis) { return g.CalculateSizes(axis); })
      .Method("GetMinSize", [](const LayoutGroup& g, Axis axis) { return g.GetMinSize(axis); })
      .Method("GetPreferredSize",
              [](const LayoutGroup& g, Axis axis) { return g.GetPreferredSize(axis); })
      .Method("GetFlexibleSize",
              [](const LayoutGroup& g, Axis axis) { return g.GetFlexibleSize(axis); })
      .Method("SetLayout", [](LayoutGroup& g, Axis axis) { g.SetLayout(axis); })
      .Method("GetLayoutChildren", [](const LayoutGroup& g) {
        // Wraps the pointers one by one in the order the group reports them. A group without
        // layout children gives an empty list.
        std::vector<lua::Value> children;
        for (RectTransform* child : g.GetLayoutChildren()) children.emplace_back(child);
        return children;
      });
}

void RegisterHorizontalOrVerticalLayoutGroup(lua::LuaState& state) {
  using G = HorizontalOrVerticalLayoutGroup;
  lua::ClassBinder<G>(state, "HorizontalOrVerticalLayoutGroup")
      .Property("Spacing", &G::GetSpacing, &G::SetSpacing)
      .Property("ChildControlWidth", &G::GetChildControlWidth, &G::SetChildControlWidth)
      .Property("ChildControlHeight", &G::GetChildControlHeight, &G::SetChildControlHeight)
      .Property("ChildForceExpandWidth", &G::GetChildForceExpandWidth, &G::SetChildForceExpandWidth)
      .Property("ChildForceExpandHeight", &G::GetChildForceExpandHeight,
                &G::SetChildForceExpandHeight);
  // The row and the column add no members of their own; their tables make them known by name.
  const lua::ClassBinder<HorizontalLayoutGroup> row(state, "HorizontalLayoutGroup");
  // Constructing the binder is all that happens for these two classes; nothing is chained onto it
  // and the variable is not used again.
  const lua::ClassBinder<VerticalLayoutGroup> column(state, "VerticalLayoutGroup");
}

void RegisterGridLayoutGroup(lua::LuaState& state) {
  using G = GridLayoutGroup;
  // Unlike the other properties, CellSize and Spacing are vectors and are returned by value. To
  // change one component, a script assigns a whole vector.
  lua::ClassBinder<G>(state, "GridLayoutGroup")
      .Property(
          "CellSize", [](const G& g) { return g.GetCellSize(); },
          [](G& g, const Vector2& size) { g.SetCellSize(size); })
      .Property(
          "Spacing", [](const G& g) { return g.GetSpacing(); },
          [](G& g, const Vector2& spacing) { g.SetSpacing(spacing); })
      .Property("StartCorner", &G::GetStartCorner, &G::SetStartCorner)
      .Property("StartAxis", &G::GetStartAxis, &G::SetStartAxis)
      .Property("Constraint", &G::GetConstraint, &G::SetConstraint)
      .Property("ConstraintCount", &G::GetConstraintCount, &G::SetConstraintCount);
  lua::BindEnum<G::Corner>(state, "GridLayoutGroup.Corner",
                           {{"UpperLeft", G::Corner::UpperLeft},
                            {"UpperRight", G::Corner::UpperRight},
                            {"LowerLeft", G::Corner::LowerLeft},
                            {"LowerRight", G::Corner::LowerRight}});
  // The script name is Axis although the C++ type is StartAxis. These values belong to the
  // StartAxis property; the layout methods that take an axis use RectTransform.Axis, which is a
  // different enum.
  lua::BindEnum<G::StartAxis>(
      state, "GridLayoutGroup.Axis",
      {{"Horizontal", G::StartAxis::Horizontal}, {"Vertical", G::StartAxis::Vertical}});
  lua::BindEnum<G::Constraint>(state, "GridLayoutGroup.Constraint",
                               {{"Flexible", G::Constraint::Flexible},
                                {"FixedColumnCount", G::Constraint::FixedColumnCount},
                                {"FixedRowCount", G::Constraint::FixedRowCount}});
}

void RegisterContentSizeFitter(lua::LuaState& state) {
  using F = ContentSizeFitter;
  // GetFitAlong and GetFittedSize take the fitter as const, so a script can ask for a size without
  // applying it. SetLayout is the method that takes it as mutable.
  lua::ClassBinder<F>(state, "ContentSizeFitter")
      .Property("HorizontalFit", &F::GetHorizontalFit, &F::SetHorizontalFit)
      .Property("VerticalFit", &F::GetVerticalFit, &F::SetVerticalFit)
      .Method("GetFitAlong", [](const F& f, Axis axis) { return f.GetFitAlong(axis); })
      .Method("GetFittedSize", [](const F& f, Axis axis) { return f.GetFittedSize(axis); })
      .Method("SetLayout", [](F& f, Axis axis) { f.SetLayout(axis); });
  lua::BindEnum<F::FitMode>(state, "ContentSizeFitter.FitMode",
                            {{"Unconstrained", F::FitMode::Unconstrained},
                             {"MinSize", F::FitMode::MinSize},
                             {"PreferredSize", F::FitMode::PreferredSize}});
}

void RegisterLayoutUtility(lua::LuaState& state) {
  // A nil rectangle measures 0 and ignores nothing.
  lua::ClassBinder<>(state, "LayoutUtility")
      .Static("GetLayoutSizes",
              [](RectTransform* rect, Axis axis) {
                // The engine function takes a reference, so the null test has to come before the
                // dereference. LayoutSizes{} is still pushed as a table with its three keys, so a
                // script can index the result without a nil check.
                return rect ? LayoutUtility::GetLayoutSizes(*rect, axis) : LayoutSizes{};
              })
      .Static("GetMinSize",
              [](RectTransform* rect, Axis axis) {
                return rect ? LayoutUtility::GetMinSize(*rect, axis) : 0.0f;
              })
      .Static("GetPreferredSize",
              [](RectTransform* rect, Axis axis) {
                return rect ? LayoutUtility::GetPreferredSize(*rect, axis) : 0.0f;
              })
      .Static("GetFlexibleSize",
              [](RectTransform* rect, Axis axis) {
                return rect ? LayoutUtility::GetFlexibleSize(*rect, axis) : 0.0f;
              })
      .Static("IsIgnoringLayout", [](RectTransform* rect) {
        // A nil rectangle answers false, meaning that it does not opt out of layout.
        return rect ? LayoutUtility::IsIgnoringLayout(*rect) : false;
      });
}

void RegisterLayoutRebuilder(lua::LuaState& state) {
  // The engine function takes a pointer, so the rectangle is handed on as it came; the
  // LayoutUtility calls above test it because they need a reference.
  lua::ClassBinder<>(state, "LayoutRebuilder")
      .Static("ForceRebuildLayoutImmediate",
              [](RectTransform* rect) { LayoutRebuilder::ForceRebuildLayoutImmediate(rect); });
}

}  // namespace orvessa
