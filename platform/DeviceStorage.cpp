/*
 * Reads and atomically replaces named text files under one folder and makes random UUID texts;
 * nothing is cached, so each Read opens the file again.
 */
#include "platform/DeviceStorage.h"

#include <uuid/uuid.h>

#include <fstream>
#include <sstream>

#include "engine/app/Application.h"
#include "platform/AtomicFile.h"

namespace Platform::DeviceStorage {

std::filesystem::path Folder() { return engine::Application::persistentDataPath() / "device"; }

std::optional<std::string> Read(std::string_view name) {
  std::ifstream in(Folder() / name, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

void Write(std::string_view name, std::string_view text) { WriteFileAtomically(Folder() / name, text); }

std::string RandomUuid() {
  uuid_t id;
  uuid_generate_random(id);
  // 36 characters of UUID text plus the terminating null that uuid_unparse_lower writes.
  char text[37];
  uuid_unparse_lower(id, text);
  return text;
}

}  // namespace Platform::DeviceStorage
