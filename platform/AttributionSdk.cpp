/*
 * Hands out one attribution object per API key from a shared map, creating it on first request.
 * The key's shape is checked before the lookup, so a malformed key never gets an entry. Each
 * Connect adds one to that instance's count of app opens.
 */
#include "platform/AttributionSdk.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/Log.h"

namespace Platform {
namespace {

std::map<std::string, std::unique_ptr<AttributionSdk>>& Instances() {
  static std::map<std::string, std::unique_ptr<AttributionSdk>> instances;
  return instances;
}

}  // namespace

bool AttributionSdk::IsValidApiKey(const std::string& apiKey) {
  return apiKey.size() == API_KEY_LENGTH && std::all_of(apiKey.begin(), apiKey.end(), [](char c) {
           return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
         });
}

AttributionSdk* AttributionSdk::GetInstance(const std::string& apiKey) {
  if (!IsValidApiKey(apiKey)) {
    engine::LogSink::Write(engine::LogSeverity::Error,
                           "[AttributionSdk] refused API key: it must be 32 upper-case letters and digits");
    return nullptr;
  }
  // operator[] inserts an empty slot for a new key, which the next line fills. The map owns the
  // object through a unique_ptr, so returned pointers stay valid as further keys are added.
  auto& instance = Instances()[apiKey];
  if (!instance) instance = std::make_unique<AttributionSdk>(apiKey);
  return instance.get();
}

void AttributionSdk::Connect() {
  ++appOpens_;
  engine::LogSink::Write(engine::LogSeverity::Info, "[AttributionSdk] app open reported");
}

void AttributionSdk::Reset() { Instances().clear(); }

}  // namespace Platform
