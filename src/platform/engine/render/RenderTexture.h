#pragma once

#include <string>

#include "platform/engine/render/Texture.h"

namespace engine {

// A texture a camera draws into instead of the screen, and that an interface raw image can
// show. Headless nothing is drawn: it carries its pixel size and the bits of its depth buffer
// (0 for none), as the renderer would be told them.
class RenderTexture : public Texture {
 public:
  RenderTexture(std::string name, int width, int height, int depth);

  // A render texture in the current store; nullptr (logged) for a size that is not positive.
  static RenderTexture* Create(int width, int height, int depth);

  int GetDepth() const { return depth_; }

  const char* TypeName() const override { return "RenderTexture"; }

 private:
  int depth_;
};

}  // namespace engine
