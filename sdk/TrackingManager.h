#pragma once
#include "sdk/OstrakSDK.h"
// Collects named game events, stamps them (time, session, configuration, application version) and
// posts them in batches of five to the maker's backend. The main queue survives restarts in
// "tracking.bin"; cross-promotion events travel in a second, memory-only queue to their own
// endpoint. Every event is also handed to the social SDK as an app event.
#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "sdk/SingletonPersistentAutoCreate.h"
#include "sdk/TrackingEvent.h"
#include "sdk/Utils.h"

namespace Ostrak {

class GameInfo;

class TrackingManager : public SingletonPersistentAutoCreate<TrackingManager> {
  OSTRAK_OBJECT(TrackingManager)

 public:
  static constexpr std::size_t MAX_EVENTS = 5;
  static constexpr std::size_t MAX_QUEUE = 3000;
  static constexpr float WAITING_TIME = 10.0f;
  static constexpr double MAX_SESSION_INTERRUPTED_TIME = 60.0;
  // Tests put a wall clock of their own; an empty one goes back to the system's.
  static void SetWallClockForTests(std::function<DateTime()> clock);
  static constexpr const char* TRACKING_SAVE = "tracking.bin";
  // The saved queue trails the one in memory by at most this much wall-clock time, so a crash
  // loses at most the events of the last second.
  static constexpr double QUEUE_SAVE_INTERVAL = 1.0;
  static constexpr const char* xPromoEndpoint = "tracking/xpromo";
  static constexpr const char* OSTRAK_SDK_VERSION = OstrakSDK::VERSION;

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  // The desktop can close without a pause first; the queue is kept the same way.
  void OnApplicationQuit() override;

  void Initialize(std::shared_ptr<const GameInfo> info) { SetGameInfo(std::move(info)); }
  void SetGameInfo(std::shared_ptr<const GameInfo> info) { gameInfo = std::move(info); }
  // Releases sending, which waits for the id, and sends both queues.
  void SetOstrakUID(const std::string& uid);
  void SetCFGID(const std::string& configurationId) { cfgId = TrackingEvent::Bounded(configurationId); }

  void SendEvent(const std::string& eventName, const std::string& eventValue = "");
  void SendCrossPromoEvent(const std::string& eventName, const std::string& eventValue = "");
  void SendSocialEvent(const std::string& eventName, const std::string& eventValue = "");
  void SocialAppActive(std::function<void()> callback = {});

  // Sends now when a batch is full (or when forced), else starts the countdown to sending.
  void StartCheckSendEvents(bool forceSendAll = false);
  void StartCheckSendXPromoEvents(bool forceSendAll = false);

  const std::string& SessionId() const { return id; }
  // The main queue, head first (loaded from "tracking.bin" on first use).
  const std::deque<TrackingEvent>& QueuedEvents();
  const std::deque<TrackingEvent>& QueuedCrossPromoEvents() const { return xPromoChannel.queue; }
  bool IsSendingEvent() const { return gameChannel.isSending; }
  bool IsSendingXPromoEvent() const { return xPromoChannel.isSending; }
  bool IsCountingDown() const { return static_cast<bool>(gameChannel.waitingRoutine); }

  // Stamped on every event; the boot controller assigns it when a configuration arrives.
  std::string cfgId;

 private:
  // One queue with its sending routine and countdown; the two queues differ only in the endpoint
  // and in the main queue's size limit and file.
  struct Channel {
    bool isCrossPromo = false;
    std::deque<TrackingEvent> queue;
    std::vector<TrackingEvent> inFlight;  // the batch being posted
    bool isSending = false;
    engine::RoutineHandle waitingRoutine;
  };

  Channel& MainChannel();
  void GenerateUID();
  TrackingEvent MakeEvent(const std::string& eventName, const std::string& eventValue) const;
  void StartCheck(Channel& channel, bool forceSendAll);
  engine::Routine Countdown(Channel& channel);
  engine::Routine SendingRoutine(Channel& channel);
  engine::Routine PostRoutine(Channel& channel);
  void LoadQueue();
  void SaveQueue();
  // Saves now when the last save is a second old, else once it is.
  void QueueChanged();
  engine::Routine SaveWhenDue(std::chrono::steady_clock::time_point due);

  Channel gameChannel;
  Channel xPromoChannel{true};
  bool queueLoaded = false;
  std::chrono::steady_clock::time_point lastQueueSave;
  engine::RoutineHandle pendingSave;
  std::string ostrakUID;
  std::string id;
  std::shared_ptr<const GameInfo> gameInfo;
  // Local wall time of the last pause or new session. The wall clock, not the time since the
  // process started: a machine suspended while the game is paused runs no frames at all.
  DateTime startPauseTime = DateTime(std::chrono::sys_days(std::chrono::year(2000) / 1 / 1));
};

}  // namespace Ostrak
