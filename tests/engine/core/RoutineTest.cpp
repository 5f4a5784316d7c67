/*
 * Starts coroutines on a component, runs frames of 1/60 s and checks in which frame each step
 * happened. The fixture makes the scene and the owning component, and the steps log a label with
 * the current frame number, so one comparison covers both order and timing. Steps that run before
 * the first frame carry the number 0.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistration.h"
#include "engine/core/World.h"

namespace {

class RoutineOwner : public engine::Component {
  OSTRAK_OBJECT(RoutineOwner)
};

}  // namespace

OSTRAK_REGISTER(RoutineOwner, "RoutineTest.RoutineOwner") { type.Base<engine::Component>(); }

namespace {

using engine::Routine;

class RoutineTest : public ::testing::Test {
 public:
  RoutineTest() {
    world.CreateScene("Main");
    owner = engine::SceneObject::Create("Owner")->AddComponent<RoutineOwner>();
  }

  // Frame numbers at which each step of a routine ran.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.RunFrame(1.0 / 60);
  }
  void Mark(const std::string& what) { log.push_back(what + "@" + std::to_string(engine::Time::frameCount())); }

  engine::World world;
  RoutineOwner* owner = nullptr;
  std::vector<std::string> log;
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndResumesOnLaterFrames) {
  Run(1);
  // The lambda captures nothing and takes its data as parameters. Parameters are copied into the
  // coroutine's own frame, while captures would die with the temporary lambda at the end of this
  // statement, before the first resume.
  owner->StartRoutine([](RoutineTest* t) -> Routine {
    t->Mark("start");
    co_await engine::NextFrame();
    t->Mark("next");
    co_await engine::WaitForSeconds(0.1f);  // six frames of 1/60 s
    t->Mark("seconds");
    co_await engine::WaitForEndOfFrame();
    t->Mark("end");
  }(this));
  Run(10);
  // The start is logged at once in frame 1, the next step in frame 2, and six frames later comes
  // 8. The end of the frame is still frame 8.
  EXPECT_EQ(log, (std::vector<std::string>{"start@1", "next@2", "seconds@8", "end@8"}));
}

TEST_F(RoutineTest, NestedRoutinesRunInsideTheirParentAndReturnToItTheSameFrame) {
  auto child = [](RoutineTest* t) -> Routine {
    t->Mark("child");
    co_await engine::NextFrame();
    t->Mark("child done");
  };
  owner->StartRoutine([](RoutineTest* t, auto makeChild) -> Routine {
    t->Mark("parent");
    co_await makeChild(t);
    t->Mark("parent again");
  }(this, child));
  Run(3);
  EXPECT_EQ(log, (std::vector<std::string>{"parent@0", "child@0", "child done@1", "parent again@1"}));
}

TEST_F(RoutineTest, WaitsOnPredicatesAndAsyncOperations) {
  bool ready = false;
  auto operation = std::make_shared<engine::AsyncOperation>();
  owner->StartRoutine([](RoutineTest* t, bool* flag, std::shared_ptr<engine::AsyncOperation> op) -> Routine {
    co_await engine::WaitUntil([flag] { return *flag; });
    t->Mark("until");
    co_await op;
    t->Mark("operation");
  }(this, &ready, operation));
  Run(3);
  EXPECT_TRUE(log.empty());
  // Frames 1 to 3 saw the flag false, so the predicate first holds in frame 4. The operation
  // completes between frames and is noticed in frame 5.
  ready = true;
  Run(1);
  operation->Complete();
  Run(1);
  EXPECT_EQ(log, (std::vector<std::string>{"until@4", "operation@5"}));
}

TEST_F(RoutineTest, StopWithTheirOwnersObjectButNotWithADisabledComponent) {
  int ticks = 0;
  auto counter = [](int* count) -> Routine {
    for (;;) {
      ++*count;
      co_await engine::NextFrame();
    }
  };
  owner->StartRoutine(counter(&ticks));
  Run(2);
  owner->SetEnabled(false);
  Run(2);
  // One tick at the start, two from the first two frames and two more while disabled make 5.
  EXPECT_EQ(ticks, 5) << "disabling the component alone keeps its routines going";
  owner->sceneObject().SetActive(false);
  Run(2);
  EXPECT_EQ(ticks, 5);
  EXPECT_FALSE(owner->HasRoutines());
  owner->sceneObject().SetActive(true);
  // The object is active again, so the null handle comes from the empty routine.
  EXPECT_EQ(owner->StartRoutine(Routine()), nullptr);
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndErrorsEndOnlyTheFailingRoutine) {
  engine::RoutineHandle self;
  int after = 0;
  // The handle is passed by address because the body starts running before StartRoutine has
  // returned it. The first wait makes sure it is assigned before the routine uses it to stop
  // itself.
  self = owner->StartRoutine([](engine::RoutineHandle* me, RoutineOwner* o, int* count) -> Routine {
    co_await engine::NextFrame();
    o->StopRoutine(*me);
    co_await engine::NextFrame();
    ++*count;
  }(&self, owner, &after));
  owner->StartRoutine([]() -> Routine {
    co_await engine::NextFrame();
    // The exception must not leave RunFrame or halt the others: the routine started after this one
    // still counts to 3.
    throw std::runtime_error("boom");
  }());
  int survivor = 0;
  owner->StartRoutine([](int* count) -> Routine {
    for (int i = 0; i < 3; ++i) {
      co_await engine::NextFrame();
      ++*count;
    }
  }(&survivor));
  Run(5);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(survivor, 3);
  EXPECT_FALSE(owner->HasRoutines());
}

TEST_F(RoutineTest, ScaledWaitsFollowTheTimeScaleAndRealtimeWaitsDoNot) {
  // At half speed 0.1 s of scaled time takes 0.2 s, or 12 frames, while the realtime wait still
  // ends after 6.
  engine::Time::SetTimeScale(0.5f);
  owner->StartRoutine([](RoutineTest* t) -> Routine {
    co_await engine::WaitForSeconds(0.1f);
    t->Mark("scaled");
  }(this));
  owner->StartRoutine([](RoutineTest* t) -> Routine {
    co_await engine::WaitForSecondsRealtime(0.1f);
    t->Mark("real");
  }(this));
  Run(15);
  // The scale is static and would otherwise carry over into other tests.
  engine::Time::SetTimeScale(1);
  EXPECT_EQ(log, (std::vector<std::string>{"real@6", "scaled@12"}));
}

}  // namespace
