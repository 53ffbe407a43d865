#pragma once

#include "platform/engine/app/PackageReader.h"
#include "resources/loaders/AbstractResourceLoader.h"
#include "resources/loaders/AssetBundleLoader.h"
#include "resources/loaders/KResourceModule.h"
#include "resources/loaders/KWWWLoader.h"

namespace testing_support {

// Forgets the resource layer's process state: shared loaders, pending downloads, the bundle
// manifest, the resource roots and the package reader's test folders. Fixtures whose code
// reads files through the loaders call it before and after each test, while their player
// lives, so that no loader or root of an earlier test answers for this one's folders.
inline void ForgetLoaderState() {
  engine::PackageReader::UninstallForTesting();
  orvessa::KWWWLoader::ResetStatics();
  orvessa::AssetBundleLoader::ResetStatics();
  orvessa::AbstractResourceLoader::ResetStatics();
  orvessa::KResourceModule::ResetStatics();
}

}  // namespace testing_support
