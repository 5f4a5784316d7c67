#pragma once
// The persistent key-value preference store: one SQLite database in the persistent data folder.
// Every key holds one typed value (an integer, a float or a string); reading it as another type
// answers the caller's default. Each write is a transaction of its own, so a write cut short (the
// process killed, the battery pulled) leaves the previous value and never a torn one.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Ostrak {

// The store refused a read or a write (disk full, file unreadable, database locked too long).
class PreferenceStoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PreferenceStore {
 public:
  static constexpr const char* kFileName = "preferences.db";

  // Opens the database file, creating it when missing. A file that is not a readable database is
  // moved aside (to the same name + ".corrupt", for a later look) and a new store started.
  explicit PreferenceStore(const std::filesystem::path& file);
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // The store the game uses, opened on first use in the persistent data folder (or the folder
  // given to UseFolder).
  static PreferenceStore& Shared();
  // Points the shared store at another folder (tests); the open one is closed, and the next use
  // opens the store in that folder, as a new run of the game would. An empty path returns to the
  // persistent data folder.
  static void UseFolder(const std::filesystem::path& folder);

  int GetInt(std::string_view key, int defaultValue) const;
  float GetFloat(std::string_view key, float defaultValue) const;
  std::string GetString(std::string_view key, std::string_view defaultValue) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);

  const std::filesystem::path& file() const { return file_; }

 private:
  struct Database;

  std::filesystem::path file_;
  std::unique_ptr<Database> database_;
};

}  // namespace Ostrak
