/*
 * Checks how the logger builds a line, which severity each level gets and which levels are silent
 * outside debug. The tests open a LogCapture, log through the static Logger calls and compare what
 * was caught. The id provider and the debug switch are state of the Logger as a whole, not
 * arguments of a call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "support/LogCapture.h"
#include "sdk/Logger.h"

namespace {

using engine::LogSeverity;
using Ostrak::Logger;

TEST(LoggerTest, TheShippedBuildIsNotADebugBuild) {
  testing_support::LogCapture log;
  EXPECT_FALSE(Logger::_isDebug());
}

TEST(LoggerTest, LinesRunTagIdAndMessageTogether) {
  const struct {
    const char* tag;
    const char* userId;  // what the device identity answers; "" while it has none
    const char* expected;
  } cases[] = {
      {Logger::TAG, "", "[Ostrak]config loaded"},
      {Logger::TAG, "u-42", "[Ostrak][u-42]config loaded"},
      {"[Boot]", "u-42", "[Boot][u-42]config loaded"},
      {"[DeviceInfo]", "", "[DeviceInfo]config loaded"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    testing_support::LogCapture log;
    const std::string id = c.userId;
    // The provider gets its own copy of the id, because the logger can hold on to it after this
    // round's string is gone.
    Logger::SetUserIdProvider([id] { return id; });
    // Important and Error are used because these two are also written outside debug.
    Logger::Important("config loaded", c.tag);
    Logger::Error("config loaded", c.tag);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{c.expected, c.expected}));
  }
}

TEST(LoggerTest, TheIdAppearsOnceTheDeviceKnowsIt) {
  testing_support::LogCapture log;
  std::string id;
  // Held by reference, so the change below is seen. The provider is asked for every line, not once
  // when it is set.
  Logger::SetUserIdProvider([&id] { return id; });
  Logger::Error("first");
  id = "abc";
  Logger::Error("second");
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"[Ostrak]first", "[Ostrak][abc]second"}));
}

using LogCall = std::function<void(std::string_view, std::string_view, const engine::Object*)>;

TEST(LoggerTest, LevelsMapToSeveritiesAndInfoAndWarningAreSilentOutsideDebug) {
  const struct {
    const char* level;
    LogCall call;
    LogSeverity severity;
    bool silentInShippedBuild;
  } cases[] = {
      {"Info", Logger::Info, LogSeverity::Info, true},
      {"Warning", Logger::Warning, LogSeverity::Warning, true},
      {"Important", Logger::Important, LogSeverity::Info, false},
      {"Error", Logger::Error, LogSeverity::Error, false},
  };
  engine::World world;
  engine::SceneObject* object = engine::SceneObject::Create("Context");
  for (const auto& c : cases) {
    for (const bool debug : {false, true}) {
      SCOPED_TRACE(std::string(c.level) + (debug ? " in debug" : " shipped"));
      testing_support::LogCapture log;
      Logger::OverrideDebugForTests(debug);
      c.call("message", Logger::TAG, object);
      // Silence goes by level, not by severity: Info and Important share one severity, yet only
      // Info is dropped.
      if (!debug && c.silentInShippedBuild) {
        EXPECT_TRUE(log.entries.empty());
        continue;
      }
      ASSERT_EQ(log.entries.size(), 1u);
      EXPECT_EQ(log.entries[0].severity, c.severity);
      EXPECT_EQ(log.entries[0].text, "[Ostrak]message");
      EXPECT_EQ(log.entries[0].context, object);
    }
  }
}

}  // namespace
