#pragma once

#include <string>

#include "platform/engine/core/Object.h"

namespace engine {

// Base of every texture: headless, a texture is its size (and, for run-time textures, its
// pixels). Material texture slots hold any texture.
class Texture : public Object {
 public:
  Texture(std::string name, int width, int height)
      : Object(std::move(name)), width_(width), height_(height) {}

  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }

  const char* TypeName() const override { return "Texture"; }

 protected:
  int width_;
  int height_;
};

}  // namespace engine
