#pragma once
// Base of everything loaded from the assets root and shared by reference: data assets, templates,
// materials, textures, clips, controllers. Held through std::shared_ptr so unused ones can be released.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace engine {

class Asset : public Object {
  OSTRAK_OBJECT(Asset)

 public:
  // The asset path it was loaded from ("Data/GameInfo.json"), empty for assets made at run time.
  const std::string& AssetPath() const { return assetPath_; }
  void SetAssetPath(std::string path) { assetPath_ = std::move(path); }
  // Checks that span several fields, run once a data asset's fields are read. Throws FieldError.
  virtual void AfterRead() {}
  // Starts the slow part of making the asset ready for drawing (decoding a picture) on a worker
  // thread, for a loading level; returns whether that part is done. Most assets have none.
  virtual bool PrepareInBackground() const { return true; }

 private:
  std::string assetPath_;
};

}  // namespace engine
