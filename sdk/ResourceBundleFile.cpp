/*
 * Packs bundle entries into one byte string and unpacks them again. Write lays the data back to
 * back and records each position in a JSON index; Read checks the header, then the index, then
 * each entry against the data that is present. Read stops at the first fault, so a caller gets all
 * the entries or an error, never a part of them.
 */
#include "sdk/ResourceBundleFile.h"

#include <nlohmann/json.hpp>

#include <set>

#include "engine/core/JsonParse.h"

namespace {

// 8 bytes of magic, 4 of version and 4 of index length; Read's positions 8 and 12 follow from this
// layout.
constexpr size_t kHeaderSize = 16;

// Lowest byte first whatever the machine's own order: 258 is written as 02 01 00 00.
void AppendUint32(std::string& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xFFu));
}

// The caller makes sure that four bytes exist at the position. The cast to unsigned char keeps
// bytes above 0x7F from being sign-extended into the higher bits.
uint32_t ReadUint32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
  return value;
}

using ReadEntries = engine::Expected<std::vector<ResourceBundleEntry>>;

}  // namespace

std::string ResourceBundleFile::Write(const std::vector<ResourceBundleEntry>& entries) {
  nlohmann::ordered_json assets = nlohmann::ordered_json::array();
  uint64_t offset = 0;
  // Offsets are running sums, so data of 10 and 5 bytes gets offsets 0 and 10. The loop that
  // appends the data must keep this same order.
  for (const ResourceBundleEntry& entry : entries) {
    nlohmann::ordered_json item = {
        {"name", entry.name}, {"type", entry.type}, {"offset", offset}, {"size", entry.data.size()}};
    if (!entry.material.empty()) item["material"] = entry.material;
    assets.push_back(std::move(item));
    offset += entry.data.size();
  }
  const std::string index = nlohmann::ordered_json{{"assets", std::move(assets)}}.dump();
  std::string out(kMagic);
  AppendUint32(out, kVersion);
  AppendUint32(out, static_cast<uint32_t>(index.size()));
  out += index;
  for (const ResourceBundleEntry& entry : entries) out += entry.data;
  return out;
}

engine::Expected<std::vector<ResourceBundleEntry>> ResourceBundleFile::Read(std::string_view bytes) {
  if (bytes.size() < kHeaderSize || bytes.substr(0, kMagic.size()) != kMagic)
    return ReadEntries::Fail("not a resource bundle");
  if (const uint32_t version = ReadUint32(bytes, 8); version != kVersion)
    return ReadEntries::Fail("bundle format version " + std::to_string(version) + " is not supported");
  const uint64_t indexSize = ReadUint32(bytes, 12);
  // The subtraction cannot wrap, because the size was checked against the header first.
  if (indexSize > bytes.size() - kHeaderSize) return ReadEntries::Fail("the bundle's index is cut short");
  const auto parsed = engine::ParseJson<nlohmann::json>(bytes.substr(kHeaderSize, indexSize));
  if (!parsed) return ReadEntries::Fail("the bundle's index is not readable");
  const nlohmann::json& index = *parsed;
  if (!index.is_object() || !index.contains("assets") || !index["assets"].is_array())
    return ReadEntries::Fail("the bundle's index is not readable");
  const std::string_view data = bytes.substr(kHeaderSize + indexSize);

  std::vector<ResourceBundleEntry> read;
  std::set<std::string> names;
  for (const auto& item : index["assets"]) {
    const std::string where = "asset " + std::to_string(read.size());
    if (!item.is_object()) return ReadEntries::Fail(where + " is not an object");
    // Null stands for an absent key and for a value of the wrong kind, so one test below covers
    // both.
    const auto text = [&](const char* key) -> const nlohmann::json* {
      auto it = item.find(key);
      return it != item.end() && it->is_string() ? &*it : nullptr;
    };
    // Negative and fractional numbers are refused here, which lets the range check work on
    // unsigned values.
    const auto number = [&](const char* key) -> const nlohmann::json* {
      auto it = item.find(key);
      return it != item.end() && it->is_number_unsigned() ? &*it : nullptr;
    };
    const auto* name = text("name");
    const auto* type = text("type");
    const auto* offset = number("offset");
    const auto* size = number("size");
    if (!name || !type || !offset || !size)
      return ReadEntries::Fail(where + " needs a name, a type, an offset and a size");
    ResourceBundleEntry entry;
    entry.name = name->get<std::string>();
    entry.type = type->get<std::string>();
    if (entry.name.empty() || !names.insert(entry.name).second)
      return ReadEntries::Fail(where + " has an empty or repeated name \"" + entry.name + "\"");
    const uint64_t start = offset->get<uint64_t>();
    const uint64_t length = size->get<uint64_t>();
    // Comparing with the remaining length avoids start + length, which could overflow. With 15
    // bytes of data, start 10 and length 6 fail because 6 > 5; start 15 with length 0 passes as
    // empty data.
    if (start > data.size() || length > data.size() - start)
      return ReadEntries::Fail("asset \"" + entry.name + "\" lies outside the bundle's data");
    // Whether the named material exists is not checked here; ResourceBundle::Make finds out when
    // the font is made.
    if (const auto* material = text("material")) entry.material = material->get<std::string>();
    entry.data = std::string(data.substr(start, length));
    read.push_back(std::move(entry));
  }
  return ReadEntries::Ok(std::move(read));
}
