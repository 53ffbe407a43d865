/*
 * Cuts the flat sprite arrays of a unit template into frame lists per orientation and animation
 * kind, and stores them in the body and shadow tables. Loading the component and the Convert2Dict
 * message both go through BuildTables, which checks the fields before it touches a table.
 * BuildBlocks then copies the frames into one kind map per block, and StoreBlocks files each map
 * under its orientation and its mirror. The logging helpers only read the result.
 */
#include "formations/TexSheetUnitDefine.h"

#include <memory>
#include <string>

#include "formations/EnumTexOrientation.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

namespace {

using SpriteArray = std::vector<engine::Ref<engine::Sprite>>;

std::string RangeText(const engine::Vector2Int& range) {
  return "(" + std::to_string(range.x) + ", " + std::to_string(range.y) + ")";
}

// A range fits when it is ordered, not negative and inside one block of the array. The
// block check keeps every kind's frames inside its own orientation: a range reaching past
// the block would play the next orientation's frames (and, in the last block, read past the
// end of the array).
bool RangeFits(const engine::Vector2Int& range, int32_t blockSize) {
  // With 40 sprites and 5 orientations a block has 8 frames: (0, 7) fits, (0, 8) does not, and (3,
  // 3) is a valid single frame. A block size of 0 fits no range.
  return range.x >= 0 && range.y >= 0 && range.x <= range.y && range.y < blockSize;
}

// The kind maps of one array, one per block; empty when the array is empty.
std::vector<std::shared_ptr<const TexSheetKindMap>> BuildBlocks(
    const SpriteArray& sprites, const std::vector<engine::Vector2Int>& ranges, int32_t blocks,
    int32_t blockSize) {
  std::vector<std::shared_ptr<const TexSheetKindMap>> built;
  // The shadow array may be empty. No blocks come back then, and StoreBlocks leaves the shadow
  // table as it was.
  if (sprites.empty()) return built;
  for (int32_t block = 0; block < blocks; ++block) {
    auto kinds = std::make_shared<TexSheetKindMap>();
    for (size_t kind = 0; kind < ranges.size(); ++kind) {
      // For block 2 of size 8 and the range (3, 5), the frames are 19 to 21. The range includes
      // its last frame, hence the + 1 on the end iterator below.
      const size_t first = static_cast<size_t>(block) * blockSize + ranges[kind].x;
      const size_t last = static_cast<size_t>(block) * blockSize + ranges[kind].y;
      (*kinds)[static_cast<int32_t>(kind)] =
          TexSheetFrameList(sprites.begin() + static_cast<std::ptrdiff_t>(first),
                            sprites.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    }
    built.push_back(std::move(kinds));
  }
  return built;
}

// Stores block j under its orientation and, when it has one, its mirrored orientation.
void StoreBlocks(const std::vector<std::shared_ptr<const TexSheetKindMap>>& blocks,
                 TexSheetSpriteTable& table) {
  constexpr int32_t kNone = static_cast<int32_t>(EnumTexOrientation::NUM);
  for (size_t j = 0; j < blocks.size(); ++j) {
    // Block 1 goes under 45 and 315 as one shared map; blocks 0 and 4 have no mirror. The
    // assignment replaces a map from an earlier build, while whoever still holds the old map keeps
    // it alive.
    table[TexSheetUnitDefine::arrayOrientation[j]] = blocks[j];
    if (TexSheetUnitDefine::arrayMapping[j] != kNone) {
      table[TexSheetUnitDefine::arrayMapping[j]] = blocks[j];
    }
  }
}

// A null table or a null kind map is logged with a count of 0. Mirrored orientations get their own
// line, so a table built from five blocks reports a count of 8.
void LogTable(const char* title, const TexSheetSpriteTable* table) {
  const size_t count = table ? table->size() : 0;
  std::string text = std::string(title) + " count:" + std::to_string(count) + "\n";
  if (table) {
    for (const auto& [orientation, kinds] : *table) {
      std::string counts;
      if (kinds) {
        for (const auto& entry : *kinds) counts += std::to_string(entry.second.size()) + ",";
      }
      text += "  Orientate:" + std::to_string(orientation) +
              " Count:" + std::to_string(kinds ? kinds->size() : 0) + " " + counts + "\n";
    }
  }
  engine::Debug::Log(text);
}

}  // namespace

const engine::TypeInfo& TexSheetUnitDefine::StaticType() {
  // Built once, on the first call, then shared. The strings are the template's field names, so
  // their spelling has to stay in step with the stored templates. The two built items are not
  // registered, because they are derived from these fields.
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("TexSheetUnitDefine", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<TexSheetUnitDefine>(); });
    using D = TexSheetUnitDefine;
    info.AddField(engine::MakeField("numOrientation", &D::numOrientation))
        .AddField(engine::MakeField("spritesNomal", &D::spritesNomal))
        .AddField(engine::MakeField("spritesShdow", &D::spritesShdow))
        .AddField(engine::MakeField("animationDefine", &D::animationDefine))
        .AddField(engine::MakeField("simpleShadow", &D::simpleShadow))
        .AddField(engine::MakeField("simpleShadowSprite", &D::simpleShadowSprite))
        .AddMessage("Convert2Dict", &D::Convert2Dict)
        .AddMessage("PrintTexSheetInfo",
                    [](engine::Component& component, const engine::MessageArg&) {
                      static_cast<const D&>(component).PrintTexSheetInfo();
                    });
    return info;
  }();
  return type;
}

TexSheetUnitDefine::TexSheetUnitDefine()
    : sheetAnimNoraml(std::make_shared<TexSheetAnimItem>()),
      sheetAnimShadow(std::make_shared<TexSheetAnimItem>()) {}

// Nothing to prepare: the registered fields are kept as they are, and the tables are rebuilt after
// loading.
void TexSheetUnitDefine::OnBeforeStore() {}

// The result is not needed here: BuildTables has already logged why a template was refused, and
// loading goes on without new tables.
void TexSheetUnitDefine::OnAfterLoad() {
  BuildTables();
}

void TexSheetUnitDefine::Convert2Dict() {
  BuildTables();
  engine::Debug::Log("Write spriteDict successed!\n");
}

void TexSheetUnitDefine::PrintTexSheetInfo() const {
  LogTable("sheetAnimNoraml", sheetAnimNoraml ? sheetAnimNoraml->sprites.get() : nullptr);
  LogTable("sheetAnimShadow", sheetAnimShadow ? sheetAnimShadow->sprites.get() : nullptr);
}

bool TexSheetUnitDefine::BuildTables() {
  // Absent ranges are refused, but an empty list passes and gives each orientation an empty kind
  // map.
  if (!animationDefine) {
    engine::Debug::Log("animationDefine is null or spriteDict is null. \n");
    return false;
  }
  const auto bodyLength = static_cast<int32_t>(spritesNomal.size());
  // Both arrays are cut with the block size taken from the body array, so a shadow array that is
  // present must have the same length.
  if (!spritesShdow.empty() && spritesShdow.size() != spritesNomal.size()) {
    engine::Debug::Log("sprites Length is not same." + std::to_string(bodyLength) + " <-> " +
                       std::to_string(spritesShdow.size()) + "\n");
    return false;
  }
  // More blocks than there are orientations to store them under, or none at all, cannot be
  // laid out (and would divide by zero).
  if (numOrientation < 1 || numOrientation > static_cast<int32_t>(arrayOrientation.size())) {
    engine::Debug::Log("TexSheetUnitDefine: numOrientation " + std::to_string(numOrientation) +
                       " is not between 1 and " + std::to_string(arrayOrientation.size()) +
                       "; no sprite tables built on '" + GetName() + "'\n");
    return false;
  }
  // Integer division: 42 sprites over 5 orientations give blocks of 8, and the last two sprites
  // belong to no block.
  const int32_t blockSize = bodyLength / numOrientation;
  for (const engine::Vector2Int& range : *animationDefine) {
    if (!RangeFits(range, blockSize)) {
      engine::Debug::Log("sprites Length is not same. Len:" + std::to_string(bodyLength) +
                         ", aniArray:" + RangeText(range) + ". \n");
      return false;
    }
  }
  // From here on nothing is refused. The items are public and can have been set to null, so they
  // are created again when needed. Existing tables are filled in place, so holders of a table see
  // the rebuilt frames.
  if (!sheetAnimNoraml) sheetAnimNoraml = std::make_shared<TexSheetAnimItem>();
  if (!sheetAnimShadow) sheetAnimShadow = std::make_shared<TexSheetAnimItem>();
  if (!sheetAnimNoraml->sprites) sheetAnimNoraml->sprites = std::make_shared<TexSheetSpriteTable>();
  if (!sheetAnimShadow->sprites) sheetAnimShadow->sprites = std::make_shared<TexSheetSpriteTable>();
  StoreBlocks(BuildBlocks(spritesNomal, *animationDefine, numOrientation, blockSize),
              *sheetAnimNoraml->sprites);
  StoreBlocks(BuildBlocks(spritesShdow, *animationDefine, numOrientation, blockSize),
              *sheetAnimShadow->sprites);
  return true;
}

}  // namespace orvessa
