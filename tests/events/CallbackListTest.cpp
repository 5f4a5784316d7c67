/*
 * Checks lists of calls that are bound in data and run by name, together with listeners added in
 * code. Build makes a Target object with a Receiver and a Source object with a Holder whose lists
 * come from JSON; a test invokes a list, the bound calls find their method by its registered name,
 * and the Receiver writes what arrived to got. LogCapture collects messages meanwhile, which tells
 * a quiet skip from a reported one. The last two tests check that bad bindings fail the build and
 * that a copied object binds to its own parts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/CallbackList.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "engine/core/World.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

// Writes each call with its argument as text in order of arrival, so one list shows which method
// ran, when, and with what value after conversion. Take also keeps the pointer.
class Receiver : public engine::Component {
  OSTRAK_OBJECT(Receiver)

 public:
  std::vector<std::string> got;
  engine::Object* taken = nullptr;

  void Ping() { got.push_back("Ping"); }
  void SetNumber(int n) { got.push_back("SetNumber " + std::to_string(n)); }
  // std::to_string prints a float with six decimals, hence "SetAmount 3.000000" for the number 3.
  void SetAmount(float f) { got.push_back("SetAmount " + std::to_string(f)); }
  void SetFlag(bool b) { got.push_back(b ? "SetFlag true" : "SetFlag false"); }
  void SetText(const std::string& text) { got.push_back("SetText " + text); }
  void Take(engine::Object* object) {
    // Kept to compare addresses; the object is not owned.
    taken = object;
    got.push_back("Take");
  }
};

// Covers four shapes of invocation: no argument, a number, a text, and a vector of texts, which a
// call by name cannot carry.
class Holder : public engine::Component {
  OSTRAK_OBJECT(Holder)

 public:
  engine::CallbackList<> onPing;
  engine::CallbackList<int> onNumber;
  engine::CallbackList<std::string> onText;
  engine::CallbackList<std::vector<std::string>> onList;
};

}  // namespace

// Bindings find methods by these strings, so a method missing here would be reported just as
// "Pong" is.
OSTRAK_REGISTER(Receiver, "CallbackListTest.Receiver") {
  type.Base<engine::Component>();
  type.Method("Ping", &Receiver::Ping);
  type.Method("SetNumber", &Receiver::SetNumber);
  type.Method("SetAmount", &Receiver::SetAmount);
  type.Method("SetFlag", &Receiver::SetFlag);
  type.Method("SetText", &Receiver::SetText);
  type.Method("Take", &Receiver::Take);
}

OSTRAK_REGISTER(Holder, "CallbackListTest.Holder") {
  type.Base<engine::Component>();
  type.Field("onPing", &Holder::onPing);
  type.Field("onNumber", &Holder::onNumber);
  type.Field("onText", &Holder::onText);
  type.Field("onList", &Holder::onList);
}

namespace {

using engine::Json;
using engine::SceneObject;

class CallbackListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Serves the bindings whose argument names an asset. The root has to be set before Build runs,
    // because a path without an asset makes the build fail.
    assets.Write("Data/Flag.json", R"({"type": "BoolEvent", "fields": {}})");
    engine::Assets::SetRoot(assets.path());
    scene = &world.CreateScene("Level");
  }

  // Object 1 "Target" carries the Receiver (component 2); object 3 "Source" the Holder whose
  // fields are given.
  Holder* Build(const Json& holderFields) {
    // The triple braces around a component make an array that holds one object of key and value
    // pairs.
    const Json nodes = {
        {{"id", 1}, {"name", "Target"}, {"components", {{{"type", "CallbackListTest.Receiver"}, {"id", 2}}}}},
        {{"id", 3},
         {"name", "Source"},
         {"components", {{{"type", "CallbackListTest.Holder"}, {"fields", holderFields}}}}},
    };
    // The results come in the order of nodes. Each call adds a new pair of objects to the same
    // scene and moves receiver to the newest, so a loop over cases begins with an empty got each
    // time. The ids can repeat from call to call because they count within one set of nodes.
    const auto built = engine::BuildObjects(*scene, nodes, nullptr, "test scene");
    receiver = built[0]->GetComponent<Receiver>();
    return built[1]->GetComponent<Holder>();
  }

  testing_support::TempFolder assets;
  // Declared before world and destroyed after it, so it is still there while the world is torn
  // down.
  testing_support::LogCapture log;
  engine::World world;
  engine::Scene* scene = nullptr;
  Receiver* receiver = nullptr;
};

TEST_F(CallbackListTest, BoundCallsReachTheirTargetWithTheFixedOrTheCallsOwnArgument) {
  const struct {
    const char* name;
    const char* bindings;
    // Takes the holder as a parameter, because no holder exists yet when the table is filled.
    std::function<void(Holder&)> invoke;
    std::vector<std::string> got;
  } cases[] = {
      {"a fixed argument wins",
       R"({"onNumber": [{"target": 2, "method": "SetNumber", "argument": 5}]})",
       [](Holder& h) { h.onNumber.Invoke(9); },
       {"SetNumber 5"}},
      {"without one the call's own goes",
       R"({"onNumber": [{"target": 2, "method": "SetNumber"}]})",
       [](Holder& h) { h.onNumber.Invoke(9); },
       {"SetNumber 9"}},
      {"numbers convert",
       R"({"onNumber": [{"target": 2, "method": "SetAmount"}]})",
       [](Holder& h) { h.onNumber.Invoke(3); },
       {"SetAmount 3.000000"}},
      {"a float argument",
       R"({"onPing": [{"target": 2, "method": "SetAmount", "argument": 0.5}]})",
       [](Holder& h) { h.onPing.Invoke(); },
       {"SetAmount 0.500000"}},
      {"a list without argument calls with a fixed one",
       R"({"onPing": [{"target": 2, "method": "SetFlag", "argument": true}]})",
       [](Holder& h) { h.onPing.Invoke(); },
       {"SetFlag true"}},
      {"an object target answers through its components",
       R"({"onPing": [{"target": 1, "method": "Ping"}]})",
       [](Holder& h) { h.onPing.Invoke(); },
       {"Ping"}},
      {"texts",
       R"({"onText": [{"target": 2, "method": "SetText"}, {"target": 2, "method": "SetText", "argument": "fixed"}]})",
       [](Holder& h) { h.onText.Invoke("own"); },
       {"SetText own", "SetText fixed"}},
      {"values a call by name cannot carry arrive as none",
       R"({"onList": [{"target": 2, "method": "SetText"}]})",
       [](Holder& h) {
         // The vector has no form that a call by name can pass, so SetText still runs but gets an
         // empty text, and nothing is logged.
         h.onList.Invoke({"a", "b"});
       },
       {"SetText "}},
      {"calls run in data order",
       R"({"onPing": [{"target": 2, "method": "Ping"}, {"target": 2, "method": "SetNumber", "argument": 1}]})",
       [](Holder& h) { h.onPing.Invoke(); },
       {"Ping", "SetNumber 1"}},
      {"a null target binds nothing",
       R"({"onPing": [{"target": null, "method": "Ping"}]})",
       [](Holder& h) { h.onPing.Invoke(); },
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Holder* holder = Build(Json::parse(c.bindings));
    c.invoke(*holder);
    EXPECT_EQ(receiver->got, c.got);
    // The log is not cleared between rows, so a message from one row would fail the following rows
    // as well. The null target has to stay quiet too.
    EXPECT_TRUE(log.entries.empty());
  }
}

TEST_F(CallbackListTest, ObjectAndAssetArgumentsArePassedAsObjects) {
  Holder* holder = Build(Json::parse(R"({
    "onPing": [{"target": 2, "method": "Take", "argument": {"object": 1}}],
    "onNumber": [{"target": 2, "method": "Take", "argument": {"asset": "Data/Flag.json"}}]})"));
  // The argument names object 1, so Take gets the SceneObject and not the Receiver on it.
  holder->onPing.Invoke();
  EXPECT_EQ(receiver->taken, &receiver->sceneObject());
  // The 0 does not reach Take, since the binding has a fixed argument.
  holder->onNumber.Invoke(0);
  // Compares addresses: loading the path again has to return the same asset that the binding
  // passed, not a second one.
  EXPECT_EQ(receiver->taken, engine::Assets::Load("Data/Flag.json").get());
}

TEST_F(CallbackListTest, AMissingOperationIsReportedAndTheOtherCallsStillRun) {
  Holder* holder = Build(Json::parse(R"({"onPing": [{"target": 2, "method": "Pong"}, {"target": 1, "method": "Pong"},
                                                   {"target": 2, "method": "Ping"}]})"));
  holder->onPing.Invoke();
  EXPECT_EQ(receiver->got, (std::vector<std::string>{"Ping"}));
  // The messages follow the order of the bindings. Target 2 is a component and is named by type
  // and object; target 1 is an object and is named alone.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                             "a bound call names \"Pong\", which CallbackListTest.Receiver on \"Target\" does not have",
                             "a bound call names \"Pong\", which object \"Target\" does not have"}));
  ASSERT_EQ(log.entries.size(), 2u);
  EXPECT_EQ(log.entries[0].severity, engine::LogSeverity::Error);
  // The context is the object that carries the component, not the component itself.
  EXPECT_EQ(log.entries[0].context, &receiver->sceneObject());
}

TEST_F(CallbackListTest, ADestroyedTargetIsSkippedQuietly) {
  Holder* holder = Build(Json::parse(R"({"onPing": [{"target": 2, "method": "Ping"}]})"));
  // Destroys at once, since no frame runs here that could do it at its end. receiver must not be
  // used after this, while holder sits on the other object and stays valid.
  engine::DestroyImmediate(&receiver->sceneObject());
  holder->onPing.Invoke();
  EXPECT_TRUE(log.entries.empty());
}

TEST_F(CallbackListTest, RunTimeListenersFollowTheBoundCallsAndGoByToken) {
  Holder* holder = Build(Json::parse(R"({"onNumber": [{"target": 2, "method": "SetNumber"}]})"));
  std::vector<std::string> heard;
  // Both tokens are declared ahead of the first listener, which captures them by reference. second
  // gets its value after that listener is added but before Invoke, so the removal inside the call
  // finds the right token.
  engine::ListenerToken second;
  engine::ListenerToken late;
  const engine::ListenerToken first = holder->onNumber.AddListener([&](int n) {
    heard.push_back("first " + std::to_string(n));
    receiver->got.push_back("first");
    holder->onNumber.RemoveListener(second);  // removed before its turn: not called
    late = holder->onNumber.AddListener([&](int) { heard.push_back("late"); });
  });
  second = holder->onNumber.AddListener([&](int) { heard.push_back("second"); });
  holder->onNumber.Invoke(4);
  // The first listener writes to got as well, which makes it visible that the bound call ran
  // before it.
  EXPECT_EQ(receiver->got, (std::vector<std::string>{"SetNumber 4", "first"}));
  EXPECT_EQ(heard, (std::vector<std::string>{"first 4"})) << "a listener added during the call waits for the next";

  // A token works once: the second removal finds nothing and returns false. A default token
  // matches no listener.
  EXPECT_TRUE(holder->onNumber.RemoveListener(first));
  EXPECT_FALSE(holder->onNumber.RemoveListener(first));
  EXPECT_FALSE(holder->onNumber.RemoveListener(engine::ListenerToken{}));
  heard.clear();
  holder->onNumber.Invoke(5);
  EXPECT_EQ(heard, (std::vector<std::string>{"late"}));
  // What remains is the "late" listener added during the first Invoke. The bound call is counted
  // apart from the listeners.
  EXPECT_EQ(holder->onNumber.GetListenerCount(), 1);
  EXPECT_EQ(holder->onNumber.GetPersistentEventCount(), 1);
}

TEST_F(CallbackListTest, UnusableBindingsFailTheLoadNamingTheMember) {
  // where is matched as a part of the message and begins with the path of the faulty member. An
  // empty method name fails like a missing one, and an unknown key such as "when" is refused
  // instead of being passed over. The argument 4000000000 is above 2147483647, the largest 32-bit
  // int.
  const struct {
    const char* bindings;
    const char* where;
  } cases[] = {
      {R"({"onPing": {"target": 2}})", "onPing: expected an array of bound calls"},
      {R"({"onPing": [12]})", "onPing[0]: expected a bound call"},
      {R"({"onPing": [{"method": "Ping"}]})", "onPing[0]: a bound call needs a \"target\""},
      {R"({"onPing": [{"target": 2}]})", "onPing[0].method"},
      {R"({"onPing": [{"target": 2, "method": ""}]})", "onPing[0].method"},
      {R"({"onPing": [{"target": 2, "method": "Ping", "when": "now"}]})", "onPing[0].when"},
      {R"({"onPing": [{"target": 99, "method": "Ping"}]})", "onPing[0].target: refers to object id 99"},
      {R"({"onPing": [{"target": 2, "method": "Ping", "argument": [1, 2]}]})", "onPing[0].argument"},
      {R"({"onPing": [{"target": 2, "method": "Ping", "argument": 4000000000}]})", "onPing[0].argument"},
      {R"({"onPing": [{"target": 2, "method": "Ping", "argument": {"asset": "Data/None.json"}}]})",
       "onPing[0].argument"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bindings);
    try {
      Build(Json::parse(c.bindings));
      // Reached when Build returns normally; without it a binding that was wrongly accepted would
      // pass unnoticed.
      ADD_FAILURE() << "the load should have failed";
    } catch (const engine::AssetError& error) {
      EXPECT_NE(std::string(error.what()).find(c.where), std::string::npos) << error.what();
    }
  }
}

TEST_F(CallbackListTest, ACopyOfAnObjectBindsToItsOwnPartsAndKeepsOutsideTargets) {
  // Widget's list targets its own Receiver, 4, and the one on Outside, 2, so a single copy shows
  // both outcomes.
  const Json nodes = Json::parse(R"([
    {"id": 1, "name": "Outside", "components": [{"type": "CallbackListTest.Receiver", "id": 2}]},
    {"id": 3, "name": "Widget", "components": [
      {"type": "CallbackListTest.Receiver", "id": 4},
      {"type": "CallbackListTest.Holder", "fields": {
        "onPing": [{"target": 4, "method": "Ping"}, {"target": 2, "method": "SetNumber", "argument": 7}]}}]}])");
  const auto built = engine::BuildObjects(*scene, nodes, nullptr, "test scene");
  auto* outside = built[0]->GetComponent<Receiver>();
  SceneObject* copy = engine::Instantiate(*built[1]);
  ASSERT_NE(copy, nullptr);
  copy->GetComponent<Holder>()->onPing.Invoke();
  EXPECT_EQ(copy->GetComponent<Receiver>()->got, (std::vector<std::string>{"Ping"}));
  // The original's Receiver got nothing, so the copied binding has moved from it to the copy's
  // own.
  EXPECT_TRUE(built[1]->GetComponent<Receiver>()->got.empty());
  // Outside is not part of the copied tree, so the copy calls the same Receiver as the original
  // would, with the fixed 7.
  EXPECT_EQ(outside->got, (std::vector<std::string>{"SetNumber 7"}));
}

}  // namespace
