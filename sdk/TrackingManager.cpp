/*
 * Takes events in, keeps the main queue on disk and posts both queues batch by batch. An event
 * passes from MakeEvent into its channel's queue; StartCheck then starts SendingRoutine at once or
 * through Countdown, and PostRoutine either clears the batch in inFlight or returns it to the
 * queue. The main queue is reached through MainChannel, so that saved events are loaded before it
 * is used. Nothing is posted until SetOstrakUID has given a non-empty id; events raised earlier
 * wait in their queues.
 */
#include "sdk/TrackingManager.h"

#include <uuid/uuid.h>

#include <charconv>
#include <optional>

#include "engine/core/TypeRegistration.h"
#include "engine/net/WebRequest.h"
#include "platform/DeviceFacts.h"
#include "platform/SocialSdk.h"
#include "sdk/DeviceInfo.h"
#include "sdk/GameInfo.h"
#include "sdk/InFlightFlag.h"
#include "sdk/Logger.h"
#include "sdk/OfflineData.h"
#include "sdk/SaveString.h"
#include "sdk/TrackingMessage.h"
#include "sdk/Utils.h"

namespace Ostrak {
namespace {

std::string NewSessionId() {
  uuid_t uuid;
  uuid_generate_random(uuid);
  // 36 characters of text and the terminating zero.
  char text[37];
  uuid_unparse_lower(uuid, text);
  return text;
}

// The whole text must be a number: "12.5" gives 12.5, while "12abc" stops at the "a" and gives
// none, as does a value out of float's range.
std::optional<float> NumericValue(const std::string& text) {
  if (text.empty()) return std::nullopt;
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool IsOnline() { return OstrakSDK::IsInternetConnected(); }

std::function<DateTime()>& WallClockOverride() {
  static std::function<DateTime()> clock;
  return clock;
}

DateTime WallNow() {
  if (const auto& clock = WallClockOverride()) return clock();
  return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

}  // namespace

OSTRAK_REGISTER(TrackingManager, "Ostrak.TrackingManager") {
  type.Base<SingletonPersistentAutoCreate<TrackingManager>>();
}

void TrackingManager::Awake() {
  SingletonPersistentAutoCreate::Awake();
  if (cfgId.empty()) cfgId = OfflineData::GetString(SaveString::CFGID, "localConfig");
  GenerateUID();
}

void TrackingManager::SetWallClockForTests(std::function<DateTime()> clock) { WallClockOverride() = std::move(clock); }

// A pause of up to 60 seconds keeps the session: paused at 12:00:00, a return at 12:01:00 keeps
// the id and one at 12:01:01 gets a new one. The first call finds id empty and makes one whatever
// the time.
void TrackingManager::GenerateUID() {
  const DateTime now = WallNow();
  const std::chrono::duration<double> away = now - startPauseTime;
  if (!id.empty() && away.count() <= MAX_SESSION_INTERRUPTED_TIME) return;
  id = NewSessionId();
  startPauseTime = now;
}

void TrackingManager::OnApplicationPause(bool paused) {
  if (paused) {
    startPauseTime = WallNow();
    SaveQueue();
    return;
  }
  GenerateUID();
  SocialAppActive();
  // Forced, so that fewer than five events left from before the pause go out without a countdown.
  StartCheckSendEvents(true);
  StartCheckSendXPromoEvents(true);
}

void TrackingManager::OnApplicationQuit() { SaveQueue(); }

void TrackingManager::SetOstrakUID(const std::string& uid) {
  ostrakUID = uid;
  StartCheckSendEvents(true);
  StartCheckSendXPromoEvents(true);
}

TrackingEvent TrackingManager::MakeEvent(const std::string& eventName, const std::string& eventValue) const {
  // Without a GameInfo the version stays empty. The session id goes in uncut, since NewSessionId
  // makes it 36 characters long.
  const std::string appVersion = gameInfo ? gameInfo->buildVersion + "-" + gameInfo->buildNumber : std::string();
  return TrackingEvent{TrackingEvent::Bounded(eventName), TrackingEvent::Bounded(eventValue), Utils::GetTimeStamp(), id,
                       TrackingEvent::Bounded(cfgId),     TrackingEvent::Bounded(appVersion)};
}

void TrackingManager::SendEvent(const std::string& eventName, const std::string& eventValue) {
  SendSocialEvent(eventName, eventValue);
  std::deque<TrackingEvent>& queue = MainChannel().queue;
  queue.push_back(MakeEvent(eventName, eventValue));
  // Batches put back after a failed post may have pushed the queue past the limit as well.
  while (queue.size() > MAX_QUEUE) queue.pop_front();
  QueueChanged();
  StartCheckSendEvents(false);
}

void TrackingManager::SendCrossPromoEvent(const std::string& eventName, const std::string& eventValue) {
  SendSocialEvent(eventName, eventValue);
  // This queue has no size limit and is not saved, so QueueChanged is not called.
  xPromoChannel.queue.push_back(MakeEvent(eventName, eventValue));
  StartCheckSendXPromoEvents(false);
}

void TrackingManager::SendSocialEvent(const std::string& eventName, const std::string& eventValue) {
  if (Platform::SocialSdk::IsInitialized()) Platform::SocialSdk::LogAppEvent(eventName, NumericValue(eventValue));
}

void TrackingManager::SocialAppActive(std::function<void()> callback) {
  // The callback runs after activation, whether that happens here or later, when Init calls the
  // closure.
  auto activate = [callback = std::move(callback)] {
    Platform::SocialSdk::ActivateApp();
    if (callback) callback();
  };
  if (Platform::SocialSdk::IsInitialized()) {
    activate();
  } else {
    Platform::SocialSdk::Init(std::move(activate));
  }
}

void TrackingManager::StartCheckSendEvents(bool forceSendAll) { StartCheck(MainChannel(), forceSendAll); }

void TrackingManager::StartCheckSendXPromoEvents(bool forceSendAll) { StartCheck(xPromoChannel, forceSendAll); }

// With four events queued an unforced call starts the countdown; the fifth event stops it and
// sends at once. While a batch is under way a full or forced call just returns, because the
// running SendingRoutine goes on to events added meanwhile.
void TrackingManager::StartCheck(Channel& channel, bool forceSendAll) {
  if (channel.queue.size() >= MAX_EVENTS || forceSendAll) {
    if (channel.isSending) return;
    if (channel.waitingRoutine) {
      StopRoutine(channel.waitingRoutine);
      channel.waitingRoutine.reset();
    }
    StartRoutine(SendingRoutine(channel));
  } else if (!channel.queue.empty() && !channel.waitingRoutine) {
    channel.waitingRoutine = StartRoutine(Countdown(channel));
  }
}

engine::Routine TrackingManager::Countdown(Channel& channel) {
  co_await engine::WaitForSeconds(WAITING_TIME);
  // Cleared before StartCheck, which would otherwise stop the very routine that is calling it.
  channel.waitingRoutine.reset();
  StartCheck(channel, true);
}

engine::Routine TrackingManager::SendingRoutine(Channel& channel) {
  if (ostrakUID.empty()) {
    if (channel.isCrossPromo) Logger::Info("Don't have ostrakUID");
    co_return;
  }
  // Comes after the id check, so a call that has no id leaves isSending alone. The object lives as
  // long as the routine, across its waits.
  const InFlightFlag sending(channel.isSending);
  // Read once: a backend that keeps failing while the device has a network is retried, one batch
  // a second, until a post goes through.
  const bool online = IsOnline();
  if (!online) Logger::Error("Cannot send event when you're offline");
  while (online && !channel.queue.empty()) {
    // PostRoutine leaves inFlight empty, so each batch starts afresh: seven queued events go as
    // five, then two.
    while (channel.inFlight.size() < MAX_EVENTS && !channel.queue.empty()) {
      channel.inFlight.push_back(std::move(channel.queue.front()));
      channel.queue.pop_front();
    }
    co_await PostRoutine(channel);
    if (!channel.queue.empty()) co_await engine::WaitForSeconds(1.0f);
  }
}

engine::Routine TrackingManager::PostRoutine(Channel& channel) {
  if (!gameInfo) {
    Logger::Error("no GameInfo to find the tracking endpoint");
  } else {
    // The id posted is the one DeviceInfo holds; the ostrakUID member only decides whether sending
    // may start.
    DeviceInfo& device = DeviceInfo::Instance();
    // The message copies inFlight, so the batch is still there for SaveQueue during the post and
    // for requeueing after a failure.
    const TrackingMessage message{Platform::DeviceFacts::PackageIdentifier(),
                                  device.Country(),
                                  device.DeviceModel(),
                                  device.Platform(),
                                  device.OstrakUID(),
                                  device.OsVersion(),
                                  OSTRAK_SDK_VERSION,
                                  channel.inFlight};
    const std::string path = channel.isCrossPromo ? std::string(xPromoEndpoint) : gameInfo->trackingEventAPI;
    auto request = Utils::GetRequest(gameInfo->APIAddress(path), "POST", gameInfo->ostrakToken,
                                     Utils::GetBodyRawFromSerializeClass(message));
    request->SendWebRequest();
    co_await request;
    const auto result = request->result();
    const std::string code = std::to_string(request->responseCode());
    if (result == engine::WebRequestResult::ConnectionError || result == engine::WebRequestResult::ProtocolError) {
      Logger::Error(code + " - Send event Error: " + request->error());
    } else {
      // A code other than 200 that is not reported as an error still counts as delivered: a 204 is
      // logged and the batch dropped.
      if (request->responseCode() != 200) Logger::Info("Server response with code : " + code);
      channel.inFlight.clear();
    }
  }
  // Whatever was not delivered goes back to the tail, in batch order.
  const bool delivered = channel.inFlight.empty();
  for (TrackingEvent& event : channel.inFlight) channel.queue.push_back(std::move(event));
  channel.inFlight.clear();
  // Delivered events leave the saved queue too, or a crash would send them again.
  if (delivered && !channel.isCrossPromo) QueueChanged();
}

TrackingManager::Channel& TrackingManager::MainChannel() {
  if (!queueLoaded) LoadQueue();
  return gameChannel;
}

const std::deque<TrackingEvent>& TrackingManager::QueuedEvents() { return MainChannel().queue; }

void TrackingManager::LoadQueue() {
  // Set before reading, so a file that fails to load is logged once and not tried again; the queue
  // then starts empty.
  queueLoaded = true;
  if (!Utils::IsSaveFileExist(TRACKING_SAVE)) return;
  try {
    const auto saved = Utils::LoadFile<std::vector<TrackingEvent>>(TRACKING_SAVE);
    gameChannel.queue.insert(gameChannel.queue.begin(), saved.begin(), saved.end());
  } catch (const std::exception& error) {
    Logger::Error(error.what());
  }
}

void TrackingManager::QueueChanged() {
  // A save already scheduled writes the queue as it stands when due, so later changes ride on it:
  // with a last save at 10.0 s, a change at 10.3 schedules one for 11.0 and a change at 10.6 adds
  // none.
  if (pendingSave && !pendingSave->finished()) return;
  const auto due = lastQueueSave + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                       std::chrono::duration<double>(QUEUE_SAVE_INTERVAL));
  if (std::chrono::steady_clock::now() >= due)
    SaveQueue();
  else
    pendingSave = StartRoutine(SaveWhenDue(due));
}

// Wall-clock time on purpose: headless frames run faster than real time, and a crash happens in
// real time.
engine::Routine TrackingManager::SaveWhenDue(std::chrono::steady_clock::time_point due) {
  co_await engine::WaitUntil([due] { return std::chrono::steady_clock::now() >= due; });
  // Cleared first, so that the next change can schedule a save again.
  pendingSave.reset();
  SaveQueue();
}

// Writes without regard to the interval, which is why pause and quit call it directly; it also
// restarts the interval for QueueChanged.
void TrackingManager::SaveQueue() {
  lastQueueSave = std::chrono::steady_clock::now();
  Channel& channel = MainChannel();
  // A batch still on its way is kept too: if the game ends now, the post never completes.
  std::vector<TrackingEvent> kept(channel.inFlight.begin(), channel.inFlight.end());
  // The batch goes ahead of the queue, as it was taken from the head.
  kept.insert(kept.end(), channel.queue.begin(), channel.queue.end());
  // With nothing left to keep the file is removed, so the next start does not load events already
  // delivered.
  if (kept.empty()) {
    Utils::DeleteSaveFile(TRACKING_SAVE);
  } else if (!Utils::SaveFile(kept, TRACKING_SAVE)) {
    Logger::Error("[TrackingEvents]: the event queue could not be kept");
  }
}

}  // namespace Ostrak
