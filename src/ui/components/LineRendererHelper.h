#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/lua/LuaTable.h"
#include "platform/ui/UiLineRenderer.h"

namespace orvessa {

// The scripts' setter of the interface line on its own object (taken when enabled). Every
// setter does nothing while there is no line.
class LineRendererHelper : public engine::Behaviour {
  ENGINE_COMPONENT(LineRendererHelper)

 public:
  // The line's sprite by name (the placeholder when no sprite has the name); "" is ignored.
  void SetSprite(const std::string& spriteName);
  void SetWidth(float width);
  void SetLineRendererLineCaps(bool caps);
  // Segments per curve, and the curve by code: 1 Bezier, 2 catenary, 4 quick Bezier,
  // 31 improved Bezier, anything else straight segments.
  void SetLineRendererBezierParams(int segmentsPerCurve, int bezierMode);
  // The resolution, applied per line for mode 2, per segment for mode 1, else not at all.
  void SetLineRendererResoloution(float resoloution, int resoloutionMode);
  void SetLineRendererUseNativeSize(bool nativeSize);
  // Mitred joins for 1, bevelled for any other value.
  void SetLineRendererLineJoins(int joins);
  // One point per entry {x =, y =} of the table (0 for a missing coordinate) in the table's
  // order, as many as its length; entries past the length are left out.
  void SetPoints(const lua::LuaTable& points);

 protected:
  void OnEnable() override;

 private:
  engine::Ref<engine::ui::UiLineRenderer> lineRenderer_;
};

}  // namespace orvessa
