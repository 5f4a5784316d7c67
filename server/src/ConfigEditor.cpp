/*
 * Puts edits and rollbacks of the game configuration through one path, Publish. It checks the
 * document against the build's levels, brings it to canonical text, then stores that text as a
 * version and writes it over the served file. Save and Rollback differ only in where the document
 * comes from and the origin recorded. Refusals come back as problems in ConfigChange, while
 * failures to read the level list or write the file are exceptions.
 */
#include "server/src/ConfigEditor.h"

#include "engine/core/JsonParse.h"
#include "server/src/AtomicFile.h"
#include "server/src/BuildLevels.h"
#include "server/src/ConfigValidation.h"
#include "server/src/Content.h"

namespace ostrak::devserver {
namespace {

constexpr int DOCUMENT_INDENT = 2;
constexpr const char* ORIGIN_AS_FOUND = "as found";
constexpr const char* ORIGIN_EDITED = "edited";

// Valid JSON such as a list or a number is refused too, since a configuration has to be an object.
engine::Expected<nlohmann::json> ParseDocument(const std::string& text) {
  auto parsed = engine::ParseJson<nlohmann::json>(text);
  if (parsed && !parsed->is_object()) return engine::Expected<nlohmann::json>::Fail("it is not a JSON object");
  return parsed;
}

}  // namespace

ConfigEditor::ConfigEditor(const Content& content, Database& database, std::filesystem::path buildSettingsFile)
    : content_(content), database_(database), buildSettingsFile_(std::move(buildSettingsFile)) {}

std::vector<std::string> ConfigEditor::KnownLevels() const { return ReadBuildLevels(buildSettingsFile_); }

std::filesystem::path ConfigEditor::DocumentPath() const {
  return content_.Root() / std::string(Content::GAME_CONFIG_DOCUMENT);
}

engine::Expected<nlohmann::json> ConfigEditor::Current() const {
  using Document = engine::Expected<nlohmann::json>;
  const auto text = content_.Read(Content::GAME_CONFIG_DOCUMENT);
  if (!text) return Document::Fail(std::string(Content::GAME_CONFIG_DOCUMENT) + " is missing");
  auto document = ParseDocument(*text);
  if (!document) {
    return Document::Fail(std::string(Content::GAME_CONFIG_DOCUMENT) + " cannot be read: " + document.error());
  }
  return document;
}

ConfigChange ConfigEditor::Save(const nlohmann::json& document) { return Publish(document, ORIGIN_EDITED); }

// History is not rewound: putting version 3 back adds a new version with its own number.
ConfigChange ConfigEditor::Rollback(std::int64_t version) {
  const auto earlier = database_.FindConfigVersion(version);
  if (!earlier) {
    return {std::nullopt, {"there is no version " + std::to_string(version)}};
  }
  const auto document = ParseDocument(earlier->document);
  if (!document) {
    return {std::nullopt, {"version " + std::to_string(version) + " cannot be put back: " + document.error()}};
  }
  // Checked again: the build may have lost a level the earlier version names.
  return Publish(*document, "rollback to version " + std::to_string(version));
}

ConfigChange ConfigEditor::Publish(const nlohmann::json& document, const std::string& origin) {
  ConfigChange change;
  // The level list is read afresh for each change, and if that throws, nothing has been stored
  // yet.
  change.problems = ConfigProblems(document, KnownLevels());
  if (!change.problems.empty()) {
    return change;
  }
  const std::string text = CanonicalConfig(document).dump(DOCUMENT_INDENT) + "\n";
  // Held from the count to the write, so two first saves through this editor cannot both record
  // the found document, and versions and file writes happen in the same order.
  const std::lock_guard<std::mutex> hold(saving_);
  if (database_.ConfigVersionCount() == 0) {
    if (const auto found = content_.Read(Content::GAME_CONFIG_DOCUMENT)) {
      // The file already holds this text, so the write step does nothing. With no document to
      // read, the edit is simply the first version.
      database_.AddConfigVersion(ORIGIN_AS_FOUND, *found, [] {});
    }
  }
  const std::filesystem::path file = DocumentPath();
  // The database and the file get the same text; the write is passed in for AddConfigVersion to
  // run.
  change.version = database_.AddConfigVersion(origin, text, [&] { WriteFileAtomically(file, text); });
  return change;
}

std::vector<ConfigVersion> ConfigEditor::History(std::size_t limit) const {
  return database_.RecentConfigVersions(limit);
}

}  // namespace ostrak::devserver
