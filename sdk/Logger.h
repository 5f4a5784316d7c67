#pragma once
// The game's one logging entry point. A line is the tag, the player's server-issued id in square
// brackets once it is known, and the message, run together without separators:
// "[Ostrak][u-123]Config loaded". Info and warning lines print only in debug builds; important and
// error lines always print.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Object;
}

namespace Ostrak {

class Logger {
 public:
  static constexpr const char* TAG = "[Ostrak]";

  // Answers the player's user id, or "" while the device has none yet.
  using UserIdProvider = std::function<std::string()>;

  // False in the shipped configuration; builds compiled with OSTRAK_LOGGER_DEBUG turn it on.
  static bool _isDebug();

  // context: the scene object the line is about, handed to the log sink with the text.
  static void Info(std::string_view mess, std::string_view tag = TAG, const engine::Object* context = nullptr);
  static void Warning(std::string_view mess, std::string_view tag = TAG, const engine::Object* context = nullptr);
  static void Important(std::string_view mess, std::string_view tag = TAG, const engine::Object* context = nullptr);
  static void Error(std::string_view message, std::string_view tag = TAG, const engine::Object* context = nullptr);

  // Set by the device identity once it exists; an empty provider means no id is known.
  static void SetUserIdProvider(UserIdProvider provider);

  // For tests only: forces _isDebug on or off; std::nullopt returns to the build's setting.
  static void OverrideDebugForTests(std::optional<bool> isDebug);

  // The line as it reaches the sink: tag, "[id]" when an id is known, message.
  static std::string FormatLine(std::string_view message, std::string_view tag);
};

}  // namespace Ostrak
