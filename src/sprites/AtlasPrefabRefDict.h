#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Internal.h"

namespace orvessa {

// The window atlas table "aprefdict.txt": for each window or template name (the template's
// file name without folder and extension, compared case-sensitively) the atlas tags its
// images use, in file order. Each line is "name:tag|tag|...": lines split at line feeds, a
// line at ':' and the tag list at '|', empty pieces dropped and nothing trimmed, so a carriage
// return before a line feed stays at the end of that line's last tag. Pieces after the tag
// list are ignored, and a later line for a name replaces the earlier one. A line without a
// tag list is skipped with a warning.
//
// The table is one object, made by Init; until then every lookup answers nothing. Tag arrays
// are shared, not copied: a holder keeps its array when the table is read again. Main thread
// only.
class AtlasPrefabRefDict {
 public:
  using Tags = std::shared_ptr<const std::vector<std::string>>;

  static constexpr char DataSplitReturn = '\n';
  static constexpr char DataSplitColon = ':';
  static constexpr char DataSplitVertical = '|';

  // Makes the table when there is none, then reads the file into it (over the entries read
  // before: names the file lists again get the new tags, the others keep theirs).
  static void Init();
  // The table; null until Init.
  ORVESSA_PROPERTY static const std::shared_ptr<AtlasPrefabRefDict>& instatnce() {
    return instatnce_;
  }
  // "aprefdict.txt".
  static std::string GetAtlasPrefabRefDictPath();
  // Null while there is no table; else GetAtlasRef.
  static Tags FindAtlasRef(const std::string& name);
  // The one shared empty array.
  ORVESSA_PROPERTY static const Tags& Empty();

  // Reads the file at once through the resource module. A missing or unreadable file leaves
  // the entries as they were.
  void LoadDict();
  // Empty for an empty name, null for a name the table does not list.
  Tags GetAtlasRef(const std::string& name) const;
  bool HasKey(const std::string& name) const;
  // Forgets every entry.
  void Clear();
  // No table any more. For tests, which share one process.
  static void ResetStatics() { instatnce_.reset(); }

 private:
  void ReadText(const std::string& text);

  std::unordered_map<std::string, Tags> _prefab2atlasDict;

  static inline std::shared_ptr<AtlasPrefabRefDict> instatnce_;
};

}  // namespace orvessa
