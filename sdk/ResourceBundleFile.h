#pragma once
// The file format of the game's resource bundles: assets packed into one file of the packaged
// folder, loaded together and taken out by name (the fonts of the CJK languages and their
// materials).
//
//   bytes 0-7     "OSTRAKRB"
//   bytes 8-11    format version, unsigned 32-bit little endian (1)
//   bytes 12-15   length N of the index, unsigned 32-bit little endian
//   bytes 16..    the index, N bytes of UTF-8 JSON:
//                 {"assets": [{"name": "cjkfont", "type": "Font", "offset": 0, "size": 4033420,
//                              "material": "cjkfont_regular"},
//                             {"name": "cjkfont_outline", "type": "Material", "offset": ..., "size": ...}]}
//   then          the data of the assets; offsets count from the first byte after the index.
//
// A "Font" asset's data is a TrueType or OpenType file; its optional "material" names the bundle
// asset that is the font's own material. The data of any other type is a JSON asset document as
// the assets folder holds them ({"type": "Material", "fields": {...}}), whose "type" must match.
// Names are unique; the bundle tool writes them in lower case.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Expected.h"

struct ResourceBundleEntry {
  std::string name;
  std::string type;
  std::string material;  // fonts only; empty when the font has no material of its own
  std::string data;
};

class ResourceBundleFile {
 public:
  static constexpr std::string_view kMagic = "OSTRAKRB";
  static constexpr uint32_t kVersion = 1;

  ResourceBundleFile() = delete;

  static std::string Write(const std::vector<ResourceBundleEntry>& entries);
  // Reads the entries of a bundle, or says why the bytes are not a whole, readable bundle of this
  // format.
  static engine::Expected<std::vector<ResourceBundleEntry>> Read(std::string_view bytes);
};
