/*
 * Keeps the SDK's whole state in one function-local static that the static methods read and
 * change. Initialize checks the key's shape before it touches that state, then stores the options;
 * later user id calls update the same state and log what they did. Reset puts everything back to
 * its defaults.
 */
#include "platform/AdInsightsSdk.h"

#include <cctype>

#include "engine/core/Log.h"

namespace Platform {
namespace {

struct AdInsightsState {
  bool initialized = false;
  AdInsightsOptions options;
  std::vector<std::string> extraUserIds;
};

AdInsightsState& SharedAdInsightsState() {
  static AdInsightsState state;
  return state;
}

// 8-4-4-4-12 hex digits.
bool IsUuidText(const std::string& text) {
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    // The dashes follow 8, 12, 16 and 20 digits, each shifted by the dashes before it: 8, 13, 18,
    // 23.
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    // The cast matters because isxdigit is undefined for negative char values.
    if (dash ? text[i] != '-' : std::isxdigit(static_cast<unsigned char>(text[i])) == 0) return false;
  }
  return true;
}

void Note(const std::string& text) { engine::LogSink::Write(engine::LogSeverity::Info, "[AdInsightsSdk] " + text); }

}  // namespace

bool AdInsightsSdk::Initialize(const AdInsightsOptions& options) {
  if (!IsUuidText(options.appKey)) {
    engine::LogSink::Write(engine::LogSeverity::Error, "[AdInsightsSdk] refused app key: it must be a UUID");
    return false;
  }
  // A refused key returns before this, so an earlier successful start keeps its options. A
  // repeated start replaces the options, user id included, but keeps the extra user ids.
  SharedAdInsightsState().initialized = true;
  SharedAdInsightsState().options = options;
  Note("initialised");
  return true;
}

bool AdInsightsSdk::IsInitialized() { return SharedAdInsightsState().initialized; }

const AdInsightsOptions& AdInsightsSdk::Options() { return SharedAdInsightsState().options; }

void AdInsightsSdk::AddExtraUserId(const std::string& userId) {
  SharedAdInsightsState().extraUserIds.push_back(userId);
  Note("extra user id " + userId);
}

void AdInsightsSdk::ChangeUserId(const std::string& userId) {
  // Written into the options themselves, so Options() and UserId() cannot disagree.
  SharedAdInsightsState().options.userId = userId;
  Note("user id " + userId);
}

const std::vector<std::string>& AdInsightsSdk::ExtraUserIds() { return SharedAdInsightsState().extraUserIds; }

const std::string& AdInsightsSdk::UserId() { return SharedAdInsightsState().options.userId; }

void AdInsightsSdk::Reset() { SharedAdInsightsState() = AdInsightsState{}; }

}  // namespace Platform
