/*
 * Holds the state shared while one object tree is read or written. For reading it maps paths and
 * pre-order indices to objects, caches assets and queues fixups that run once the tree is built.
 * For writing it numbers the tree's objects and keeps a table of objects outside it. Errors are
 * collected with the current location, which nested Scope objects set and restore. Both numberings
 * must visit objects in the same order, or a node index would lead to a different object when read
 * back.
 */
#include "platform/engine/serial/SerializationContext.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/TypeRegistry.h"

namespace engine {

SerializationContext::SerializationContext(std::string sourceName, AssetResolver assetResolver)
    : sourceName_(std::move(sourceName)), resolver_(std::move(assetResolver)) {}

// Starts a fresh location, so a component or field of the enclosing object does not show up in
// this object's errors. Scopes must end in reverse order of creation, as local variables do,
// because each one restores what it saved.
SerializationContext::Scope SerializationContext::AtObject(const std::string& path) {
  Location saved = location_;
  location_ = Location{true, path, {}, {}};
  return Scope(*this, std::move(saved));
}

SerializationContext::Scope SerializationContext::AtComponent(const std::string& typeName) {
  Location saved = location_;
  location_.component = typeName;
  // The field belonged to the previous component or object, so it is cleared along with the
  // change.
  location_.field.clear();
  return Scope(*this, std::move(saved));
}

SerializationContext::Scope SerializationContext::AtField(const std::string& fieldName) {
  Location saved = location_;
  location_.field = fieldName;
  return Scope(*this, std::move(saved));
}

// Builds messages such as "object 'A/B', component 'Type', field 'x': ...". Outside any object the
// text is stored without a prefix.
void SerializationContext::Error(const std::string& what) {
  std::string where;
  if (location_.inObject) {
    where =
        location_.objectPath.empty() ? "the root object" : "object '" + location_.objectPath + "'";
    if (!location_.component.empty()) where += ", component '" + location_.component + "'";
    if (!location_.field.empty()) where += ", field '" + location_.field + "'";
    where += ": ";
  }
  errors_.push_back(where + what);
}

std::string SerializationContext::Summary() const {
  std::string text = sourceName_.empty() ? std::string("data") : sourceName_;
  if (errors_.empty()) return text;
  text += ": " + errors_.front();
  // Three errors give the first one plus "(and 2 more errors)"; two give "(and 1 more error)".
  if (errors_.size() > 1) {
    text += " (and " + std::to_string(errors_.size() - 1) + " more error" +
            (errors_.size() > 2 ? "s" : "") + ")";
  }
  return text;
}

void SerializationContext::AddObject(const std::string& path, SceneObject* object) {
  nodes_.push_back(object);
  byPath_.emplace(path, object);  // the first object of a path keeps it
}

// The whole path is one key, not a walk from name to name. An object below the second of two equal
// siblings can therefore be found by path if no earlier object had that same full path.
SceneObject* SerializationContext::FindObject(const std::string& path) const {
  auto found = byPath_.find(path);
  return found == byPath_.end() ? nullptr : found->second;
}

SceneObject* SerializationContext::FindNode(int index) const {
  if (index < 0 || index >= static_cast<int>(nodes_.size())) return nullptr;
  return nodes_[static_cast<size_t>(index)];
}

const TypeInfo* SerializationContext::FindType(const std::string& name) const {
  if (auto found = types_.find(name); found != types_.end()) return found->second;
  return TypeRegistry::Find(name);
}

Object* SerializationContext::ResolveAsset(const std::string& assetPath) {
  if (auto cached = assets_.find(assetPath); cached != assets_.end()) {
    // A cached asset may have been destroyed since. Its handle then tests false, the resolver is
    // asked again and the entry below is overwritten.
    if (cached->second) return cached->second.Get();
  }
  Object* found = resolver_ ? resolver_(assetPath) : nullptr;
  if (!found) {
    Error("the asset '" + assetPath + "' cannot be found");
    return nullptr;
  }
  assets_[assetPath] = Ref<Object>(found);
  return found;
}

// Stores a copy of the location, because the scopes active now will have ended when the fixup
// runs.
void SerializationContext::Defer(std::function<void()> fixup) {
  deferred_.push_back({location_, std::move(fixup)});
}

void SerializationContext::ResolveDeferred() {
  // Fixups may defer more (a listener's argument after its target); the loop sees them.
  for (size_t i = 0; i < deferred_.size(); ++i) {
    Location saved = location_;
    location_ = deferred_[i].location;
    // The fixup is moved out before it runs: a fixup that defers another can make the vector
    // reallocate, which would move the function while it is executing. The index loop stays valid
    // for the same reason.
    std::function<void()> fixup = std::move(deferred_[i].fixup);
    fixup();
    location_ = std::move(saved);
  }
  deferred_.clear();
}

// Call this in pre-order. If two children of the root are both named "A" and have no children, the
// first gets node 1 and the second node 2; the second emplace fails, so that object is marked
// ambiguous and written with its node.
void SerializationContext::NoteWritten(const SceneObject* object, const std::string& path) {
  WrittenObject entry{path, writtenCount_++, false};
  // Only the first object of a path can be found by it again.
  entry.ambiguous = !writtenPaths_.emplace(path, entry.node).second;
  written_[object] = std::move(entry);
}

const SerializationContext::WrittenObject* SerializationContext::FindWritten(
    const SceneObject* object) const {
  auto found = written_.find(object);
  return found == written_.end() ? nullptr : &found->second;
}

void SerializationContext::NoteType(const TypeInfo& type) {
  types_.emplace(type.Name(), &type);
}

// The index is the object's position in `outside_`, so entries must not be removed or reordered
// while written data refers to them.
int SerializationContext::AddOutside(const Object* object) {
  if (auto found = outsideIndex_.find(object); found != outsideIndex_.end()) return found->second;
  const int index = static_cast<int>(outside_.size());
  outside_.emplace_back(const_cast<Object*>(object));
  outsideIndex_.emplace(object, index);
  return index;
}

bool SerializationContext::GetOutside(int index, Ref<Object>& out) const {
  // A false return means an unknown index. A known index whose object has died returns true with
  // an empty handle.
  if (index < 0 || index >= static_cast<int>(outside_.size())) return false;
  out = outside_[static_cast<size_t>(index)];
  return true;
}

std::string SerializationContext::AssetPathOf(const Object& asset) const {
  return assetPathFinder_ ? assetPathFinder_(asset) : std::string();
}

}  // namespace engine
