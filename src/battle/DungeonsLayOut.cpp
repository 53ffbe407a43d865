/*
 * Places the children of a panel at a list of flat points. The constructor fills a fixed table of
 * point lists, and SetVec picks the source: the caller's list if there is one, otherwise an entry
 * of the table. The choice is copied into Vec and then applied to the children in order, so Vec is
 * both the record of the last choice and the data the moving loop reads. Assigning Vec directly,
 * as the script property does, moves nothing by itself.
 */
#include "battle/DungeonsLayOut.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "core/lua/KEGUITools.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "ui/toolkit/KEGUIToolsLayout.h"

namespace orvessa {

namespace {

using Points = std::initializer_list<std::pair<float, float>>;

// The points carry only x and y, and z is filled with 0, so {318, -208} becomes (318, -208, 0).
// Their order is kept because SetVec pairs position i with child i.
std::vector<engine::Vector3> LayoutOf(Points points) {
  std::vector<engine::Vector3> layout;
  layout.reserve(points.size());
  for (const auto& [x, y] : points) layout.emplace_back(x, y, 0.0f);
  return layout;
}

}  // namespace

const engine::TypeInfo& DungeonsLayOut::StaticType() {
  // A function-local static: the lambda runs on the first call, and later calls return the same
  // object.
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("DungeonsLayOut", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<DungeonsLayOut>(); });
    // Vec is the one field registered here. Vec3Array is const and comes from the constructor, so
    // it is not offered as a field.
    info.AddField(engine::MakeField("Vec", &DungeonsLayOut::Vec));
    return info;
  }();
  return type;
}

// The place of a list in this table is its layout number, so reordering the lists changes what
// callers get for an index. The array has kLayoutCount entries: one list more would not compile,
// while one fewer would leave an empty last layout that moves no child.
DungeonsLayOut::DungeonsLayOut()
    : Vec3Array{
          LayoutOf({{318, -208},
                    {136, -333.4f},
                    {-205, -239},
                    {-376.3f, -80.9f},
                    {-619, -198},
                    {-700, -7},
                    {-520, 305},
                    {-244.1f, 400.3f},
                    {-40.6f, 277.5f},
                    {249.1f, 225.6f},
                    {482.8f, 321.1f},
                    {623.8f, 97.8f}}),
          LayoutOf({{434, -321},
                    {194.5f, -230.5f},
                    {1.8f, -353.8f},
                    {-237.4f, -292.6f},
                    {-790, -149},
                    {-608.2f, -0.6f},
                    {-520, 314},
                    {-214, 264},
                    {26.2f, 348},
                    {297.5f, 297.9f},
                    {484, 62},
                    {652, 238.7f}}),
          LayoutOf({{-33, -293},
                    {-214.1f, -204.3f},
                    {-440.7f, -215.3f},
                    {-703.6f, -118.4f},
                    {-760.4f, 137},
                    {-450.3f, 318},
                    {-362.6f, 65.2f},
                    {-182.9f, 5},
                    {-66.4f, 147.5f},
                    {118.7f, 42.7f},
                    {297, 126.4f},
                    {669.2f, 49.5f}}),
          LayoutOf({{452, -342},
                    {153, -391},
                    {-103.5f, -283.9f},
                    {-461.9f, -245.4f},
                    {-744, -115},
                    {-539, 146.9f},
                    {-193.3f, 19},
                    {-173, 223.3f},
                    {10, 331.6f},
                    {349.1f, 215.7f},
                    {527.1f, 124.7f},
                    {778.9f, 178}}),
          LayoutOf({{524, -236.1f},
                    {290.5f, -214.7f},
                    {25, -342},
                    {-408.7f, -209.1f},
                    {-599, 13},
                    {-636.2f, 283.7f},
                    {-321.6f, 260.3f},
                    {-109.7f, 392.5f},
                    {61.2f, 222.3f},
                    {272.6f, 217.7f},
                    {447, 300.2f},
                    {698.5f, 166.5f}}),
          LayoutOf({{244.7f, -263.9f},
                    {-26, -364.2f},
                    {-237.4f, -213},
                    {-475.5f, -160.2f},
                    {-787, -156.9f},
                    {-647.5f, 178.7f},
                    {-414, 106},
                    {-214.2f, 192.1f},
                    {-15.3f, 284.7f},
                    {249.6f, 225.4f},
                    {482.9f, 321},
                    {723.9f, 258.8f}}),
          LayoutOf({{-400, 139.1f},
                    {-133, 139.1f},
                    {-133, -143.1f},
                    {132.4f, -143.1f},
                    {132.4f, 139.1f},
                    {398.4f, 139.1f}}),
          LayoutOf({{-281, 139}, {-15, 139}, {252, 139}, {333, -144}, {66, -144}, {-200, -144}}),
          LayoutOf({{-363.5f, -49.9f},
                    {-152.6f, 101},
                    {98, 101},
                    {323.2f, -55.8f},
                    {92.2f, -187},
                    {-155, -187}}),
          LayoutOf({{-374, 101}, {-124, 101}, {-35, -187}, {217, -187}, {124, 101}, {375, 101}}),
          LayoutOf({{-222, 93},
                    {-94.4f, -86.6f},
                    {-238.8f, -247},
                    {296, -247},
                    {133.5f, -84.8f},
                    {261.1f, 96.3f}}),
          LayoutOf({{-248, -191.3f},
                    {-180.6f, 40.4f},
                    {3.7f, 172},
                    {1.5f, -190.5f},
                    {252, -190.5f},
                    {185, 43}}),
      } {}

void DungeonsLayOut::SetVec(int32_t index, const std::vector<engine::Vector3>* positions) {
  if (positions) {
    // A given list wins even when the index is valid. An empty one is accepted too: Vec becomes
    // empty, the count below is 0 and no child moves.
    Vec = *positions;
  } else if (index >= 0 && index < kLayoutCount) {
    // This is a copy, so later changes to Vec leave the built-in list as it was. Index 7, for
    // example, selects the eighth list, whose first point (-281, 139) goes to child 0.
    Vec = Vec3Array[static_cast<size_t>(index)];
  } else {
    engine::Debug::LogWarning("DungeonsLayOut.SetVec: no layout " + std::to_string(index) +
                              " and no positions on " + KEGUITools::GetHierarchy(GetSceneObject()));
    // Leaving here keeps Vec as it was, so it still holds the positions applied before the failed
    // call.
    return;
  }
  engine::Transform* panel = GetTransform();
  // The smaller of the two sizes keeps both Vec[i] and GetChild(i) in range. Six positions on a
  // panel with eight children give 6, so children 6 and 7 stay put; on a panel with four children,
  // the last two positions go unused.
  const size_t count = std::min(Vec.size(), static_cast<size_t>(panel->ChildCount()));
  for (size_t i = 0; i < count; ++i) {
    KEGUIToolsLayout::SetRectPos(*panel->GetChild(static_cast<int>(i)), Vec[i]);
  }
}

}  // namespace orvessa
