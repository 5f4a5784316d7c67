/*
 * Drives event channels end to end: listeners register with a channel as their object becomes
 * active, the channel is raised, and the responses write into a list that the test compares. A
 * typed suite runs the same two tests over nine channel types, each described by a small struct
 * with its types, a sample value and its notification order. The single tests cover listeners that
 * leave, return or register twice, dispatchers that raise a channel when called by name, and a hub
 * with subscriber lists of its own.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "engine/core/World.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture2D.h"
#include "events/AudioClipEvent.h"
#include "events/BasicEvent.h"
#include "events/BoolEvent.h"
#include "events/FloatEvent.h"
#include "events/IntEvent.h"
#include "events/RectEvent.h"
#include "events/StringArrayEvent.h"
#include "events/StringEvent.h"
#include "events/TextureEvent.h"
#include "sdk/EventListener.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

class FlagReceiver : public engine::Component {
  OSTRAK_OBJECT(FlagReceiver)

 public:
  std::vector<bool> flags;
  void SetFlag(bool flag) { flags.push_back(flag); }
};

}  // namespace

// The dispatcher test's scene data refers to these strings as "type" and "method", so they have to
// change together.
OSTRAK_REGISTER(FlagReceiver, "EventChannelTest.FlagReceiver") {
  type.Base<engine::Component>();
  type.Method("SetFlag", &FlagReceiver::SetFlag);
}

namespace {

using engine::SceneObject;

// The static makes each call return the same texture. IsSample compares pointers, so a new texture
// per call would look like a wrong value.
std::shared_ptr<engine::Texture2D> SampleTexture() {
  static const auto texture = std::make_shared<engine::Texture2D>(2, 2);
  return texture;
}

std::shared_ptr<engine::audio::AudioClip> SampleClip() {
  static const auto clip = engine::audio::AudioClip::Create("Click", 4, 1, 8000);
  return clip;
}

// A tiny mono 16-bit PCM sound file: four silent frames at 8 kHz.
std::string SilentWav() {
  const auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  const auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  // The sizes depend on each other: four frames of two bytes make 8 bytes of data, the RIFF size
  // is the 36 header bytes that follow it plus those 8, and 8000 frames of 2 bytes are 16000 bytes
  // a second.
  return "RIFF" + u32(36 + 8) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) + u32(8000) + u32(16000) + u16(2) +
         u16(16) + "data" + u32(8) + std::string(8, '\0');
}

// One entry per member of the family: its types, a value to send, and its notification order.
template <class C, class L, bool Reverse>
struct Family {
  using Channel = C;
  using Listener = L;
  static constexpr bool kLastRegisteredFirst = Reverse;
};

// This channel carries no value, so IsSample takes no argument and fits the empty parameter pack
// in the typed test. In each of these structs, Raise and IsSample must agree on the sample, and
// kName must be the channel's registered type name.
struct BasicFamily : Family<BasicEvent, BasicEventListener, true> {
  static constexpr const char* kName = "BasicEvent";
  static void Raise(BasicEvent& channel) { channel.Raise(); }
  static bool IsSample() { return true; }
};
struct BoolFamily : Family<BoolEvent, BoolEventListener, true> {
  static constexpr const char* kName = "BoolEvent";
  static void Raise(BoolEvent& channel) { channel.Raise(true); }
  static bool IsSample(bool value) { return value; }
};
struct IntFamily : Family<IntEvent, IntEventListener, true> {
  static constexpr const char* kName = "IntEvent";
  static void Raise(IntEvent& channel) { channel.Raise(-7); }
  static bool IsSample(int value) { return value == -7; }
};
struct FloatFamily : Family<FloatEvent, FloatEventListener, true> {
  static constexpr const char* kName = "FloatEvent";
  static void Raise(FloatEvent& channel) { channel.Raise(2.5f); }
  static bool IsSample(float value) { return value == 2.5f; }
};
// The one channel here that notifies in registration order, hence false.
struct StringFamily : Family<StringEvent, StringEventListener, false> {
  static constexpr const char* kName = "StringEvent";
  static void Raise(StringEvent& channel) { channel.Raise("push body"); }
  static bool IsSample(const std::string& value) { return value == "push body"; }
};
struct StringArrayFamily : Family<StringArrayEvent, StringArrayEventListener, true> {
  static constexpr const char* kName = "StringArrayEvent";
  static void Raise(StringArrayEvent& channel) { channel.Raise({"a", "b"}); }
  static bool IsSample(const std::vector<std::string>& value) { return value == std::vector<std::string>{"a", "b"}; }
};
struct RectFamily : Family<RectEvent, RectEventListener, true> {
  static constexpr const char* kName = "RectEvent";
  static void Raise(RectEvent& channel) { channel.Raise(Rect{1, 2, 3, 4}); }
  static bool IsSample(const Rect& value) { return value == Rect{1, 2, 3, 4}; }
};
struct TextureFamily : Family<TextureEvent, TextureEventListener, true> {
  static constexpr const char* kName = "TextureEvent";
  static void Raise(TextureEvent& channel) { channel.Raise(SampleTexture()); }
  static bool IsSample(const std::shared_ptr<engine::Texture2D>& value) { return value == SampleTexture(); }
};
struct AudioClipFamily : Family<AudioClipEvent, AudioClipEventListener, true> {
  static constexpr const char* kName = "AudioClipEvent";
  static void Raise(AudioClipEvent& channel) { channel.Raise(SampleClip()); }
  static bool IsSample(const std::shared_ptr<engine::audio::AudioClip>& value) { return value == SampleClip(); }
};

class ChannelFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Assets::SetRoot(assets.path());
    world.CreateScene("Level");
  }

  // A listener on its own object, registered as the object becomes active.
  template <class Listener, class Channel>
  Listener* AddListener(const std::string& name, const std::shared_ptr<Channel>& channel) {
    SceneObject* object = SceneObject::Create(name);
    // The object stays inactive while Event and Response are filled in. On an active object the
    // new component would be enabled at once and report that it has no Event; activating the
    // object at the end registers the finished listener.
    object->SetActive(false);
    auto* listener = object->AddComponent<Listener>();
    listener->Event = channel;
    // Takes any arguments, even none, so one response serves every channel type. The name is
    // copied because the response outlives this call.
    listener->Response.AddListener([this, name](const auto&...) { heard.push_back(name); });
    object->SetActive(true);
    return listener;
  }

  // Members are destroyed in reverse order, so the folder and the log capture outlive the world.
  testing_support::TempFolder assets;
  testing_support::LogCapture log;
  engine::World world;
  std::vector<std::string> heard;
};

template <class F>
class EventChannelFamilyTest : public ChannelFixture {};

using Families = ::testing::Types<BasicFamily, BoolFamily, IntFamily, FloatFamily, StringFamily, StringArrayFamily,
                                  RectFamily, TextureFamily, AudioClipFamily>;
TYPED_TEST_SUITE(EventChannelFamilyTest, Families);

TYPED_TEST(EventChannelFamilyTest, ListenersHearTheValueInTheMembersOrder) {
  using F = TypeParam;
  auto channel = std::make_shared<typename F::Channel>();
  for (const char* name : {"A", "B", "C"}) {
    auto* listener = this->template AddListener<typename F::Listener>(name, channel);
    // A second response checks the value. A mismatch adds an entry to the same list, so the
    // comparison of names fails.
    listener->Response.AddListener([this](const auto&... value) {
      if (!F::IsSample(value...)) this->heard.push_back("wrong value");
    });
  }
  F::Raise(*channel);
  const std::vector<std::string> expected =
      F::kLastRegisteredFirst ? std::vector<std::string>{"C", "B", "A"} : std::vector<std::string>{"A", "B", "C"};
  EXPECT_EQ(this->heard, expected);
}

TYPED_TEST(EventChannelFamilyTest, TheChannelLoadsAsADataAssetWithNoListeners) {
  using F = TypeParam;
  this->assets.Write("Data/Channel.json", std::string(R"({"type": ")") + F::kName + R"(", "fields": {}})");
  auto channel = engine::Assets::Load<typename F::Channel>("Data/Channel.json");
  ASSERT_NE(channel, nullptr);
  EXPECT_EQ(channel->GetType().Name(), F::kName);
  EXPECT_TRUE(channel->listeners().empty());
  F::Raise(*channel);
  EXPECT_TRUE(this->log.entries.empty());
}

using EventChannelTest = ChannelFixture;

TEST_F(EventChannelTest, AListenerThatDisablesItselfWhileNotifiedSparesTheOthers) {
  auto channel = std::make_shared<BoolEvent>();
  AddListener<BoolEventListener>("A", channel);
  auto* b = AddListener<BoolEventListener>("B", channel);
  AddListener<BoolEventListener>("C", channel);
  // B sits in the middle of the order C, B, A and leaves while it is being called. A is still due
  // then, so a walk upset by the removal could lose it; the second raise shows that B is gone.
  b->Response.AddListener([b](bool) { b->sceneObject().SetActive(false); });
  channel->Raise(true);
  EXPECT_EQ(heard, (std::vector<std::string>{"C", "B", "A"}));
  heard.clear();
  channel->Raise(false);
  EXPECT_EQ(heard, (std::vector<std::string>{"C", "A"}));
}

TEST_F(EventChannelTest, TheTextChannelNotifiesEveryoneEvenWhenAListenerLeavesDuringIt) {
  auto channel = std::make_shared<StringEvent>();
  auto* a = AddListener<StringEventListener>("A", channel);
  AddListener<StringEventListener>("B", channel);
  AddListener<StringEventListener>("C", channel);
  // This channel goes forwards, so the first listener leaving is the hard case: in a plain index
  // walk the others would move down one place and B would be skipped.
  a->Response.AddListener([a](const std::string&) { a->SetEnabled(false); });
  channel->Raise("text");
  EXPECT_EQ(heard, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(EventChannelTest, AListenerEnabledAgainMovesToTheEnd) {
  auto channel = std::make_shared<BoolEvent>();
  auto* a = AddListener<BoolEventListener>("A", channel);
  AddListener<BoolEventListener>("B", channel);
  AddListener<BoolEventListener>("C", channel);
  a->SetEnabled(false);
  // Disabling unregisters and enabling registers anew, which makes the order B, C, A. The last is
  // told first, so A now leads and B comes last.
  a->SetEnabled(true);
  channel->Raise(true);
  EXPECT_EQ(heard, (std::vector<std::string>{"A", "C", "B"}));
}

TEST_F(EventChannelTest, RegisteringTwiceOrUnregisteringAStrangerChangesNothing) {
  auto channel = std::make_shared<IntEvent>();
  auto* a = AddListener<IntEventListener>("A", channel);
  auto* b = AddListener<IntEventListener>("B", channel);
  // A second registration would make A heard twice. The second unregister of b below finds it
  // already gone and has to leave A alone.
  channel->RegisterListener(a);
  channel->UnregisterListener(b);
  channel->UnregisterListener(b);
  channel->Raise(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"A"}));
}

TEST_F(EventChannelTest, AListenerWithoutAChannelSaysSoWhenEnabled) {
  // The object is active, so the component is enabled as it is added, with Event still empty.
  SceneObject::Create("Lonely")->AddComponent<BoolEventListener>();
  EXPECT_EQ(log.Lines(),
            (std::vector<std::string>{"[Ostrak]BoolEventListener on \"Lonely\" has no Event to listen to"}));
}

TEST_F(EventChannelTest, ADispatcherRaisesItsChannelFromABoundCallAndDoesNothingWithoutOne) {
  assets.Write("Data/Flag.json", R"({"type": "BoolEvent", "fields": {}})");
  // Here id 2 belongs to the component, so the response targets the receiver directly. Its entry
  // gives no argument, so the raised value is what reaches SetFlag.
  const auto nodes = engine::Json::parse(R"([
    {"id": 1, "name": "Door", "components": [{"type": "EventChannelTest.FlagReceiver", "id": 2}]},
    {"name": "Listener", "components": [{"type": "BoolEventListener", "fields": {
      "Event": "Data/Flag.json", "Response": [{"target": 2, "method": "SetFlag"}]}}]},
    {"name": "Button", "components": [{"type": "BoolEventDispatcher", "fields": {"RaiseEvent": "Data/Flag.json"}}]},
    {"name": "Unwired", "components": [{"type": "BoolEventDispatcher"}]}])");
  const auto built = engine::BuildObjects(*world.activeScene(), nodes, nullptr, "test scene");
  auto* door = built[0]->GetComponent<FlagReceiver>();
  // Both dispatchers take the call, so both sends give true. If the unwired one raised anything, a
  // false would show up in the flags.
  EXPECT_TRUE(built[2]->SendMessage("OnTriggerEvent", true));
  EXPECT_TRUE(built[3]->SendMessage("OnTriggerEvent", false));
  EXPECT_EQ(door->flags, (std::vector<bool>{true}));
  EXPECT_TRUE(log.entries.empty());
}

TEST_F(EventChannelTest, AnAudioClipDispatcherRaisesTheClipItIsCalledWithAndNothingElse) {
  { std::ofstream(assets.path() / "Click.wav", std::ios::binary) << SilentWav(); }
  assets.Write("Data/Flag.json", R"({"type": "BoolEvent", "fields": {}})");
  auto channel = std::make_shared<AudioClipEvent>();
  auto* listener = AddListener<AudioClipEventListener>("Speaker", channel);
  std::vector<std::shared_ptr<engine::audio::AudioClip>> played;
  listener->Response.AddListener(
      [&](const std::shared_ptr<engine::audio::AudioClip>& clip) { played.push_back(clip); });
  SceneObject* button = SceneObject::Create("Button");
  button->AddComponent<AudioClipEventDispatcher>()->RaiseEvent = channel;

  // The sound file is closed by now, as its stream was a temporary, so the loader sees all the
  // bytes.
  const auto clip = std::dynamic_pointer_cast<engine::audio::AudioClip>(engine::Assets::Load("Click.wav"));
  ASSERT_NE(clip, nullptr);
  // Both sends pass a plain Object pointer, so the dispatcher itself has to find out whether the
  // asset is a clip. The clip arrives as a shared pointer equal to the loaded one; the channel
  // asset is refused with one log line and no raise.
  button->SendMessage("OnTriggerEvent", engine::MessageArg(static_cast<engine::Object*>(clip.get())));
  const auto notAClip = engine::Assets::Load("Data/Flag.json");
  button->SendMessage("OnTriggerEvent", engine::MessageArg(static_cast<engine::Object*>(notAClip.get())));
  EXPECT_EQ(played, (std::vector<std::shared_ptr<engine::audio::AudioClip>>{clip}));
  EXPECT_EQ(log.Lines(),
            (std::vector<std::string>{
                "AudioClipEventDispatcher on \"Button\" was given Data/Flag.json, which is no AudioClip"}));
  log.entries.clear();
}

TEST_F(EventChannelTest, TheHubCallsEverySubscriberOfANotification) {
  auto* hub = SceneObject::Create("Events")->AddComponent<EventListener>();
  EXPECT_EQ(EventListener::Instance(), hub);
  std::vector<std::string> calls;
  hub->LanguageChangedEvents.AddListener([&] { calls.push_back("title"); });
  // AddListener returns a handle, which is what RemoveListener takes to pick out this subscriber.
  const auto hint = hub->LanguageChangedEvents.AddListener([&] { calls.push_back("hint"); });
  hub->DispatchLanguageChanged();
  hub->LanguageChangedEvents.RemoveListener(hint);
  hub->DispatchLanguageChanged();
  // A different notification, which the language subscribers must not hear, so calls stays at
  // three. The send by name below then reaches the remaining subscriber as the fourth.
  hub->DispatchResetButton();
  EXPECT_EQ(calls, (std::vector<std::string>{"title", "hint", "title"}));
  EXPECT_TRUE(hub->sceneObject().SendMessage("DispatchLanguageChanged"));
  EXPECT_EQ(calls.size(), 4u);
}

}  // namespace
