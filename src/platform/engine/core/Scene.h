#pragma once

#include <string>
#include <vector>

namespace engine {

class SceneObject;

// A handle to a loaded scene. It stays a small value; once the scene is unloaded the handle
// reads as not valid and its lists are empty.
class Scene {
 public:
  Scene() = default;
  explicit Scene(int handle) : handle_(handle) {}

  int Handle() const { return handle_; }
  bool IsValid() const;
  bool IsLoaded() const;
  const std::string& GetName() const;
  const std::string& GetPath() const;
  int BuildIndex() const;
  // Root objects in their order.
  std::vector<SceneObject*> GetRootObjects() const;
  int RootCount() const;

  bool operator==(const Scene& other) const { return handle_ == other.handle_; }
  bool operator!=(const Scene& other) const { return handle_ != other.handle_; }

 private:
  int handle_ = 0;
};

}  // namespace engine
