/*
 * Maps relative paths to files below one root folder and reads the server's settings from them.
 * Resolve decides which paths are allowed, Read turns an allowed path into bytes, and ReadRequired
 * turns a missing result into a ContentError. StoreBuildNumber and Promotions build on
 * ReadRequired and ParseContentJson, and check the shape of the JSON before they use its values.
 */
#include "server/src/Content.h"

#include "engine/core/JsonParse.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace ostrak::devserver {
namespace {

// Compares whole path components, so with the root /srv/content the path /srv/content-old/a is
// outside although its text begins the same way. Both paths must already be canonical.
bool IsInside(const std::filesystem::path& root, const std::filesystem::path& candidate) {
  const auto [rootEnd, candidateEnd] = std::mismatch(root.begin(), root.end(), candidate.begin(), candidate.end());
  return rootEnd == root.end();
}

nlohmann::json ParseContentJson(const std::string& text, std::string_view file) {
  auto parsed = engine::ParseJson<nlohmann::json>(text);
  if (!parsed) {
    throw ContentError(std::string(file) + " is not valid JSON: " + parsed.error());
  }
  return std::move(parsed).value();
}

std::string PromotionMember(const nlohmann::json& entry, const char* member, std::size_t index) {
  const auto found = entry.find(member);
  if (found == entry.end() || !found->is_string()) {
    // Entry numbers in these messages count from 0.
    throw ContentError(std::string(Content::PROMOTIONS_FILE) + ": entry " + std::to_string(index) +
                       " needs a string \"" + member + "\"");
  }
  return found->get<std::string>();
}

}  // namespace

Content::Content(const std::filesystem::path& root) {
  std::error_code error;
  // Resolve compares canonical paths with root_; if root_ still had a link in it, files below it
  // would look as if they were outside.
  root_ = std::filesystem::canonical(root, error);
  if (error || !std::filesystem::is_directory(root_)) {
    throw ContentError("content folder " + root.string() + " does not exist");
  }
}

std::optional<std::filesystem::path> Content::Resolve(std::string_view relativePath) const {
  if (relativePath.empty() || relativePath.find('\0') != std::string_view::npos ||
      relativePath.find('\\') != std::string_view::npos) {
    return std::nullopt;
  }
  const std::filesystem::path relative(relativePath);
  // Joining an absolute path with operator/ would replace root_ instead of extending it.
  if (relative.has_root_path()) {
    return std::nullopt;
  }
  // Only a whole ".." component is refused; a file name such as a..b.png passes.
  if (std::any_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; })) {
    return std::nullopt;
  }
  // The lexical checks above catch the plain attempts; canonical() catches links that point out.
  std::error_code error;
  const std::filesystem::path resolved = std::filesystem::canonical(root_ / relative, error);
  if (error || !IsInside(root_, resolved) || !std::filesystem::is_regular_file(resolved, error)) {
    return std::nullopt;
  }
  return resolved;
}

std::optional<std::string> Content::Read(std::string_view relativePath) const {
  const auto path = Resolve(relativePath);
  if (!path) {
    return std::nullopt;
  }
  std::ifstream file(*path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  // Tests file, not bytes: copying an empty file sets the fail bit on bytes, yet the empty text is
  // a valid result. A file that could not be opened fails here.
  if (!file) {
    return std::nullopt;
  }
  return std::move(bytes).str();
}

std::string Content::ReadRequired(std::string_view relativePath) const {
  auto text = Read(relativePath);
  if (!text) {
    throw ContentError("content file " + std::string(relativePath) + " is missing");
  }
  return std::move(*text);
}

std::string Content::StoreBuildNumber() const {
  const nlohmann::json document = ParseContentJson(ReadRequired(STORE_BUILD_FILE), STORE_BUILD_FILE);
  const auto build = document.is_object() ? document.find("buildNumber") : document.end();
  // {"buildNumber": 42} gives "42"; -1, 42.0 and the text "42" are refused.
  if (!document.is_object() || build == document.end() || !build->is_number_unsigned()) {
    throw ContentError(std::string(STORE_BUILD_FILE) + " needs {\"buildNumber\": N} with N a whole number");
  }
  return std::to_string(build->get<std::uint64_t>());
}

std::vector<Promotion> Content::Promotions() const {
  const nlohmann::json document = ParseContentJson(ReadRequired(PROMOTIONS_FILE), PROMOTIONS_FILE);
  if (!document.is_array()) {
    throw ContentError(std::string(PROMOTIONS_FILE) + " must be an array of promotions");
  }
  std::vector<Promotion> promotions;
  for (std::size_t i = 0; i < document.size(); ++i) {
    const nlohmann::json& entry = document[i];
    if (!entry.is_object()) {
      throw ContentError(std::string(PROMOTIONS_FILE) + ": entry " + std::to_string(i) + " is not an object");
    }
    // Filled by position, so the order must follow the fields of Promotion; all six are strings,
    // and a swap would compile unnoticed. A bad entry throws, so the caller gets the whole list or
    // none of it.
    promotions.push_back({PromotionMember(entry, "name", i), PromotionMember(entry, "bundleId", i),
                          PromotionMember(entry, "appId", i), PromotionMember(entry, "campaignId", i),
                          PromotionMember(entry, "picture", i), PromotionMember(entry, "resolution", i)});
  }
  return promotions;
}

}  // namespace ostrak::devserver
