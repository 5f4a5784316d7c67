/*
 * Drives a state machine through its stack operations and compares the callbacks the states
 * receive, in order, with expected lists. Recording states write to one shared list, which the
 * fixture clears before a test and the table-driven test clears again between preparing the stack
 * and running the operation. The remaining tests look at which interface object is active, at a
 * state destroyed while lower in the stack, and at how the static instance pointers follow
 * creation, quit and destruction.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "engine/core/World.h"
#include "sdk/StateMachine.h"

namespace {

// The list is static, so it outlives the fixture and its world; without the clear in SetUp, calls
// from an earlier test would show up in the next one.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// The overrides record first and then forward to the base class, so the list keeps the machine's
// calling order and the base behaviour, such as showing the interface, still runs.
class RecordingState : public Ostrak::IState<> {
  OSTRAK_OBJECT(RecordingState)

 public:
  void onSuspend() override {
    Record("onSuspend");
    IState::onSuspend();
  }
  void onResume() override {
    Record("onResume");
    IState::onResume();
  }
  void onEnter() override {
    Record("onEnter");
    IState::onEnter();
  }
  void onExit() override {
    Record("onExit");
    IState::onExit();
  }

 private:
  // An entry joins the object's name and the callback, so object "A" being entered gives
  // "A.onEnter". The expected lists depend on the names chosen in SetUp.
  void Record(const char* call) { Calls().push_back(sceneObject().name() + "." + call); }
};

// Passing itself as the template argument gives this state its own static Instance(), which the
// last test reads.
class MenuState : public Ostrak::IState<MenuState> {
  OSTRAK_OBJECT(MenuState)
};

}  // namespace

OSTRAK_REGISTER(RecordingState, "StateMachineTest.RecordingState") { type.Base<Ostrak::IState<>>(); }
OSTRAK_REGISTER(MenuState, "StateMachineTest.MenuState") { type.Base<Ostrak::IState<MenuState>>(); }

namespace {

using engine::SceneObject;
using Ostrak::StateMachine;

class StateMachineTest : public ::testing::Test {
 protected:
  // The three states exist from the start but none is pushed here, so a test begins with an empty
  // stack.
  void SetUp() override {
    Calls().clear();
    world.CreateScene("Main");
    machine = SceneObject::Create("Machine")->AddComponent<StateMachine>();
    a = MakeState("A");
    b = MakeState("B");
    c = MakeState("C");
  }

  RecordingState* MakeState(const std::string& name) {
    auto* state = SceneObject::Create(name)->AddComponent<RecordingState>();
    state->guiMain = SceneObject::Create(name + "Gui");
    return state;
  }

  // An empty stack has no current state; the word "none" lets that case share the table's column
  // of state names.
  std::string Top() const {
    auto* top = machine->CurrentState();
    return top ? top->sceneObject().name() : "none";
  }

  engine::World world;
  StateMachine* machine = nullptr;
  RecordingState* a = nullptr;
  RecordingState* b = nullptr;
  RecordingState* c = nullptr;
};

TEST_F(StateMachineTest, OperationsTellTheStatesConcernedInOrder) {
  struct Case {
    const char* name;
    int startDepth;  // A, then B, pushed without suspending before the operation
    std::function<void()> operation;
    std::vector<std::string> calls;
    int count;
    const char* top;
  };
  // With A below B, the three ways to bring in C differ: switching suspends and exits B, then A,
  // leaving 1 state; replacing does so for B alone, leaving A and C, so 2; refreshing exits both
  // without suspending them, leaving 1.
  const Case cases[] = {
      {"push suspending", 1, [this] { machine->PushState(b, true); }, {"A.onSuspend", "B.onEnter"}, 2, "B"},
      {"push without suspending", 1, [this] { machine->PushState(b, false); }, {"B.onEnter"}, 2, "B"},
      {"push on an empty stack", 0, [this] { machine->PushState(a, true); }, {"A.onEnter"}, 1, "A"},
      {"pop", 2, [this] { machine->PopState(); }, {"B.onExit", "A.onResume"}, 1, "A"},
      {"pop the last", 1, [this] { machine->PopState(); }, {"A.onExit"}, 0, "none"},
      {"pop an empty stack", 0, [this] { machine->PopState(); }, {}, 0, "none"},
      {"switch",
       2,
       [this] { machine->SwitchState(c); },
       {"B.onSuspend", "B.onExit", "A.onSuspend", "A.onExit", "C.onEnter"},
       1,
       "C"},
      {"switch on an empty stack", 0, [this] { machine->SwitchState(c); }, {"C.onEnter"}, 1, "C"},
      {"replace", 2, [this] { machine->ReplaceState(c); }, {"B.onSuspend", "B.onExit", "C.onEnter"}, 2, "C"},
      {"replace on an empty stack", 0, [this] { machine->ReplaceState(c); }, {"C.onEnter"}, 1, "C"},
      {"refresh", 2, [this] { machine->RefreshWithState(c); }, {"B.onExit", "A.onExit", "C.onEnter"}, 1, "C"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Switching reduces whatever the previous case left to A alone, and the pop then empties the
    // stack. A single pop would not do after a case that ends with 2 states.
    machine->SwitchState(a);
    machine->PopState();
    if (test.startDepth >= 1) machine->PushState(a, false);
    if (test.startDepth >= 2) machine->PushState(b, false);
    // Drops the calls made while preparing the stack, for depth 2 among them A.onEnter and
    // B.onEnter, so only the operation's own calls are compared.
    Calls().clear();
    test.operation();
    EXPECT_EQ(Calls(), test.calls);
    EXPECT_EQ(machine->Count(), test.count);
    EXPECT_EQ(Top(), test.top);
  }
}

TEST_F(StateMachineTest, TheInterfaceOfTheCurrentStateIsShown) {
  machine->PushState(a, false);
  EXPECT_TRUE(a->guiMain->activeSelf());
  machine->PushState(b, true);
  EXPECT_FALSE(a->guiMain->activeSelf());
  EXPECT_TRUE(b->guiMain->activeSelf());
  machine->PopState();
  EXPECT_TRUE(a->guiMain->activeSelf());
  EXPECT_FALSE(b->guiMain->activeSelf());
}

TEST_F(StateMachineTest, AStateDestroyedBelowTheTopIsNotResumed) {
  machine->PushState(a, false);
  machine->PushState(b, true);
  // The object is gone at once, so `a` dangles from here on and must not be used again in this
  // test.
  engine::DestroyImmediate(&a->sceneObject());
  Calls().clear();
  machine->PopState();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"B.onExit"}));
  EXPECT_EQ(machine->CurrentState(), nullptr);
  // The count of 1 shows that the destroyed state's entry does not linger beneath C.
  machine->SwitchState(c);
  EXPECT_EQ(machine->Count(), 1);
  EXPECT_EQ(Top(), "C");
}

TEST_F(StateMachineTest, TheStateMachineIsASceneSingleton) { EXPECT_EQ(StateMachine::Instance(), machine); }

TEST_F(StateMachineTest, AGenericStateKnowsItsInstanceUntilDestroyedOrQuit) {
  auto* menu = SceneObject::Create("Menu")->AddComponent<MenuState>();
  EXPECT_EQ(MenuState::Instance(), menu);
  // Quitting clears the instance although the menu object was not destroyed; a state created
  // afterwards can then take the place.
  world.BroadcastApplicationQuit();
  EXPECT_EQ(MenuState::Instance(), nullptr);

  auto* again = SceneObject::Create("Menu2")->AddComponent<MenuState>();
  EXPECT_EQ(MenuState::Instance(), again);
  engine::Destroy(&again->sceneObject());
  world.RunFrame(1.0 / 60);
  EXPECT_EQ(MenuState::Instance(), nullptr);
}

}  // namespace
