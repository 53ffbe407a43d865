#pragma once

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/Ref.h"

namespace engine {

class SceneObject;
class TypeInfo;

// Finds an asset by the path written in a template or scene; nullptr when there is none.
using AssetResolver = std::function<Object*(const std::string& assetPath)>;
// The path under which an asset can be written into a file; empty when it has none.
using AssetPathFinder = std::function<std::string(const Object& asset)>;

// State shared by the field readers and writers while one object tree is read from or written
// to JSON.
//
// Reading: the objects of the tree by relative path (the root is "", its children "A", their
// children "A/B"; in scene files paths start with the root's name) and by pre-order index;
// references are collected and resolved after the whole tree is built, so they may point
// forward; assets come from the resolver; errors are collected with where they happened.
// When two siblings share a name, the first one answers lookups by path.
//
// Writing: every object of the tree is known with its path before fields are written;
// references to objects outside the tree go into a side table and are written as its index,
// so a copy read back through the same context points at the same outside objects.
class SerializationContext {
 public:
  explicit SerializationContext(std::string sourceName = {}, AssetResolver assetResolver = {});
  SerializationContext(const SerializationContext&) = delete;
  SerializationContext& operator=(const SerializationContext&) = delete;

  // What is being read ("template 'ui/panel.prefab.json'"), for messages.
  const std::string& SourceName() const { return sourceName_; }

  // --- Where we are, for error messages ----------------------------------------------------
  struct Location {
    bool inObject = false;
    std::string objectPath;
    std::string component;
    std::string field;
  };
  // Restores the previous location when it goes.
  class Scope {
   public:
    Scope(SerializationContext& context, Location saved)
        : context_(context), saved_(std::move(saved)) {}
    ~Scope() { context_.location_ = std::move(saved_); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    SerializationContext& context_;
    Location saved_;
  };
  [[nodiscard]] Scope AtObject(const std::string& path);
  [[nodiscard]] Scope AtComponent(const std::string& typeName);
  [[nodiscard]] Scope AtField(const std::string& fieldName);
  const Location& CurrentLocation() const { return location_; }

  // Records an error at the current location; the load fails.
  void Error(const std::string& what);
  bool HasErrors() const { return !errors_.empty(); }
  const std::vector<std::string>& Errors() const { return errors_; }
  // "<source>: <first error>", plus how many more there were: the one log line of a failed
  // load.
  std::string Summary() const;

  // --- Reading ------------------------------------------------------------------------------
  // Registers a freshly built object under its path; the next pre-order index goes with it.
  void AddObject(const std::string& path, SceneObject* object);
  SceneObject* FindObject(const std::string& path) const;
  SceneObject* FindNode(int index) const;
  int ObjectCount() const { return static_cast<int>(nodes_.size()); }

  // A component type by name: types met while writing through this context first (so a copy
  // never depends on the type being registered), then the registry.
  const TypeInfo* FindType(const std::string& name) const;

  // The asset at `assetPath`; records an error and returns nullptr when it cannot be found.
  // Each path is asked for once.
  Object* ResolveAsset(const std::string& assetPath);
  const std::map<std::string, Ref<Object>>& ResolvedAssets() const { return assets_; }
  const AssetResolver& GetAssetResolver() const { return resolver_; }

  // Runs `fixup` once the whole tree is built, with the location it was deferred at.
  void Defer(std::function<void()> fixup);
  // Runs the deferred fixups in the order they were deferred.
  void ResolveDeferred();

  // --- Writing ------------------------------------------------------------------------------
  // Registers an object of the tree being written; the next pre-order index goes with it.
  void NoteWritten(const SceneObject* object, const std::string& path);
  struct WrittenObject {
    std::string path;
    int node = -1;
    // Another object of the tree has the same path (an earlier sibling of the same name), so
    // the reference must be written by node index to come back to this object.
    bool ambiguous = false;
  };
  // nullptr for objects outside the tree being written.
  const WrittenObject* FindWritten(const SceneObject* object) const;
  void NoteType(const TypeInfo& type);

  // Outside references: an index into the side table (the same object keeps its index).
  int AddOutside(const Object* object);
  // False when the index was never handed out; `out` reads as none when the object is gone.
  bool GetOutside(int index, Ref<Object>& out) const;

  void SetAssetPathFinder(AssetPathFinder finder) { assetPathFinder_ = std::move(finder); }
  // Empty when there is no finder or the asset has no path.
  std::string AssetPathOf(const Object& asset) const;

 private:
  struct Deferred {
    Location location;
    std::function<void()> fixup;
  };

  std::string sourceName_;
  AssetResolver resolver_;
  AssetPathFinder assetPathFinder_;
  Location location_;
  std::vector<std::string> errors_;

  std::unordered_map<std::string, SceneObject*> byPath_;
  std::vector<SceneObject*> nodes_;
  std::map<std::string, Ref<Object>> assets_;
  std::vector<Deferred> deferred_;

  std::unordered_map<const SceneObject*, WrittenObject> written_;
  std::unordered_map<std::string, int> writtenPaths_;
  int writtenCount_ = 0;
  std::map<std::string, const TypeInfo*> types_;
  std::vector<Ref<Object>> outside_;
  std::unordered_map<const Object*, int> outsideIndex_;
};

}  // namespace engine
