#pragma once

namespace engine {
class Material;
}

namespace orvessa {

// What the grey effect components answer: switch to grey, switch back, and the grey material
// they use.
class IGrayHandler {
 public:
  virtual ~IGrayHandler() = default;
  virtual void DoAnim() = 0;
  virtual void RevertAnim() = 0;
  virtual void SetGrayMtl(engine::Material* material) = 0;
  virtual engine::Material* GetGrayMtl() = 0;
};

}  // namespace orvessa
