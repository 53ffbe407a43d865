#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "PackPlan.h"

namespace orvessa::pack {

// The atlases and sprite sheets of pack.json ("atlases": [{"tag", "pictures", "sheet"}]) and
// the sprite index ("atlasIndex": bundle name), each made from a folder of PNG pictures:
//  - an atlas becomes the bundle "atlas/{tag}.spriteatlas" holding its pictures as textures
//    and the generated atlas asset "atlas/{tag}.spriteatlas" (one sprite per picture, named
//    after the file without ".png", covering the whole picture);
//  - a sheet becomes the bundle "atlas/{tag}.png" holding the sheet texture "atlas/{tag}.png"
//    (the pictures side by side, in file order, written by its size) and one sprite asset per
//    picture, named after it, covering its place on the sheet;
//  - the index bundle holds the generated "aspritedict.txt" listing every atlas and sheet in
//    pack.json order with its sprite names and packed sizes (width * 10000 + height).
// The pictures are the folder's own *.png files, sorted. False with `error` for a tag that
// cannot name a file, a tag given twice, a folder without pictures, a picture that is no PNG,
// or a bundle name already taken.
bool AddAtlasBundles(const PackOptions& options, std::vector<PlannedBundle>& plan,
                     std::string& error);

}  // namespace orvessa::pack
