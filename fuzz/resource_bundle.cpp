// Resource bundles (the CJK font bundle) are read from the packaged folder and may be replaced by a
// download: any bytes are either refused with a reason or give a bundle whose every asset is made
// or reported by name, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/ResourceBundle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto bundle = ResourceBundle::LoadFromMemory(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!bundle) return 0;
  for (const std::string& name : (*bundle)->GetAllAssetNames()) (void)(*bundle)->LoadAsset(name);
  return 0;
}
