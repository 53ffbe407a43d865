/*
 * Registers the line's scene fields and guards access to its positions by index. Reading and
 * writing one position both go through IndexFits, which logs a refusal, so a bad index leaves the
 * line unchanged.
 */
#include "platform/engine/render/LineRenderer.h"

#include <memory>
#include <string>

#include "platform/engine/app/Debug.h"
#include "platform/engine/serial/FieldBinding.h"

namespace engine {

const TypeInfo& LineRenderer::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("LineRenderer", &Renderer::StaticType(),
                  [] { return std::make_unique<LineRenderer>(); });
    info.AddField(MakeField("positions", &LineRenderer::positions_));
    info.AddField(MakeField("startColor", &LineRenderer::startColor_));
    info.AddField(MakeField("endColor", &LineRenderer::endColor_));
    return info;
  }();
  return type;
}

void LineRenderer::SetPositionCount(int count) {
  if (count < 0) {
    Debug::LogError("LineRenderer.SetPositionCount: a count of " + std::to_string(count) +
                    " is below 0");
    return;
  }
  // Resizing keeps the positions that remain and cuts from the end: going from 4 to 2 keeps
  // indices 0 and 1, and growing again does not bring the others back.
  positions_.resize(static_cast<size_t>(count));
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (IndexFits(index, "SetPosition")) positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  return IndexFits(index, "GetPosition") ? positions_[static_cast<size_t>(index)] : Vector3{};
}

// Must run before the cast to size_t, which would turn -1 into a huge index. With two positions, 0
// and 1 pass and 2 is refused; `operation` only names the caller in the log.
bool LineRenderer::IndexFits(int index, const char* operation) const {
  if (index >= 0 && index < GetPositionCount()) return true;
  Debug::LogError(std::string("LineRenderer.") + operation + ": index " + std::to_string(index) +
                  " is outside the " + std::to_string(GetPositionCount()) + " positions");
  return false;
}

}  // namespace engine
