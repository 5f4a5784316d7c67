// The shared cast under Resources/Characters: each character's controller, fed the triggers the
// kinds of level use, plays clips that raise the events its catcher passes on, in order, and no
// clip raises an event that reaches nobody.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Assets.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "gameplay/HumanAnimationCatcher.h"
#include "gameplay/SoliderAnimationCatcher.h"
#include "gameplay/ZombieAnimationCatcher.h"
#include "support/LevelHarness.h"
#include "support/LogCapture.h"

namespace {

using Events = std::vector<std::string>;

// Points every callback of whichever catcher the character carries at the record.
void RecordCatcherEvents(engine::SceneObject& character, Events& record) {
  // Makes one callback per event: the outer lambda takes a label, and the closure it returns
  // appends that label to the record. The closure keeps a reference to the record and the bare
  // label pointer, so the record must stay in place while clips can still play, and labels must be
  // string literals.
  const auto note = [&record](const char* name) { return [&record, name] { record.push_back(name); }; };
  // Looked up by the base type, so one call finds whichever derived catcher the character has.
  // Fatal assertions compile only in functions returning void, which is why the record is filled
  // through a parameter rather than returned.
  AnimationCatcher* catcher = character.GetComponent<AnimationCatcher>();
  ASSERT_NE(catcher, nullptr) << character.name() << " has no catcher beside its controller";
  catcher->WinEndEvent = note("WinEnd");
  catcher->LoseEndEvent = note("LoseEnd");
  catcher->SpittingEvent = note("Spitting");
  // The events above belong to the base class; the rest depend on the concrete type. Labels are
  // shared where the events are, so "Throw" reads the same from a soldier's catcher as from a
  // zombie's.
  if (auto* human = dynamic_cast<HumanAnimationCatcher*>(catcher)) {
    human->InfectedStandUpEvent = note("InfectedStandUp");
    human->AttackHitEvent = note("AttackHit");
    human->GiveItemEndEvent = note("GiveItemEnd");
    human->ReceivingEndEvent = note("ReceivingEnd");
    human->StartSlapEvent = note("StartSlap");
    human->SlapHitEvent = note("SlapHit");
    human->EndSlapEvent = note("EndSlap");
    human->WriteEndEvent = note("WriteEnd");
  } else if (auto* soldier = dynamic_cast<SoliderAnimationCatcher*>(catcher)) {
    soldier->DeadEndEvent = note("DeadEnd");
    soldier->ThrowEvent = note("Throw");
    soldier->CatchedEvent = note("Catched");
  } else if (auto* zombie = dynamic_cast<ZombieAnimationCatcher*>(catcher)) {
    zombie->ThrowEvent = note("Throw");
    zombie->AttackHitEvent = note("AttackHit");
    zombie->DeadEndEvent = note("DeadEnd");
    zombie->GiveItemEndEvent = note("GiveItemEnd");
  }
}

// One row of the table: the character names the JSON file to load, and expected is the complete
// list of events after the trigger. An empty list means the clip must raise nothing.
struct CastClip {
  std::string character;
  std::string trigger;
  Events expected;
};

// Gives readable test names such as Guy_receive. They must be unique and hold only letters, digits
// and underscores, so a character and trigger pair may appear once in the table.
std::string NameOfClip(const testing::TestParamInfo<CastClip>& clip) {
  return clip.param.character + "_" + clip.param.trigger;
}

class CastClipEvents : public testing::TestWithParam<CastClip> {};

TEST_P(CastClipEvents, RaiseWhatTheCatcherExpectsInOrder) {
  const CastClip& clip = GetParam();
  testing_support::LevelHarness harness;
  // Starts before the character is loaded, so the check at the end covers the whole run.
  testing_support::LogCapture log;
  auto model = engine::Assets::Load<engine::Template>("Resources/Characters/" + clip.character + ".json");
  ASSERT_TRUE(model);
  engine::SceneObject* character = engine::Instantiate(*model);
  ASSERT_NE(character, nullptr);
  Events record;
  // Hooked up before the first frame, so an event raised by the default state is recorded too.
  RecordCatcherEvents(*character, record);
  auto* animator = character->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  harness.RunFrames(5);
  EXPECT_TRUE(record.empty()) << "the default state raises nothing";
  animator->SetTrigger(clip.trigger);
  // Long enough for the longest one-shot and its way back.
  harness.RunFrames(150);
  // Compares whole lists, so a missing, extra, repeated or swapped event fails. A zombie's
  // "attack" must give AttackHit and then GiveItemEnd, once each.
  EXPECT_EQ(record, clip.expected);
  // An event without a receiver never gets into the record, so only the log can show it. This
  // matters most for rows expecting nothing, such as Guy "die", which would otherwise pass.
  for (const engine::LogEntry& entry : log.entries)
    EXPECT_EQ(entry.text.find("reaches no component"), std::string::npos) << entry.text;
}

// Triggers are spelled as each controller has them: Guy takes "receive" but Bystander "received".
// The same trigger can also raise different events, as "attack" gives AttackHit and GiveItemEnd
// for Zombie but Throw for Thief.
INSTANTIATE_TEST_SUITE_P(
    SharedCast, CastClipEvents,
    testing::Values(
        // The guy, and the bystanders and people who share his controller.
        CastClip{"Guy", "receive", {"ReceivingEnd"}}, CastClip{"Guy", "give", {"GiveItemEnd"}},
        CastClip{"Guy", "attack", {"AttackHit", "GiveItemEnd"}}, CastClip{"Guy", "infect", {"InfectedStandUp"}},
        CastClip{"Guy", "Up", {"InfectedStandUp"}}, CastClip{"Guy", "write", {"WriteEnd"}},
        CastClip{"Guy", "lose", {"LoseEnd"}}, CastClip{"Guy", "finish", {"WinEnd"}}, CastClip{"Guy", "die", {}},
        CastClip{"Bystander", "give", {"GiveItemEnd"}}, CastClip{"Bystander", "received", {"ReceivingEnd"}},
        CastClip{"Girl", "slap", {"StartSlap", "SlapHit", "EndSlap"}}, CastClip{"Girl", "win", {"WinEnd"}},
        CastClip{"Girl", "lose", {"LoseEnd"}}, CastClip{"Girl", "give", {"GiveItemEnd"}},
        CastClip{"Girl", "receive", {}}, CastClip{"Zombie", "attack", {"AttackHit", "GiveItemEnd"}},
        CastClip{"Zombie", "die", {"DeadEnd"}}, CastClip{"Zombie", "throw", {"Throw"}},
        CastClip{"Zombie", "spit", {"Spitting"}}, CastClip{"Zombie", "win", {"WinEnd"}},
        CastClip{"Zombie", "lose", {"LoseEnd"}}, CastClip{"Soldier", "shoot", {"Throw"}},
        CastClip{"Soldier", "lose", {"Spitting", "DeadEnd"}}, CastClip{"Soldier", "die", {"DeadEnd"}},
        CastClip{"Soldier", "win", {"WinEnd"}}, CastClip{"Thief", "attack", {"Throw"}},
        CastClip{"Thief", "catch", {"Catched"}}, CastClip{"Thief", "die", {"DeadEnd"}},
        CastClip{"Thief", "win", {"WinEnd"}}, CastClip{"Knight", "throw", {"Throw"}},
        CastClip{"Knight", "win", {"WinEnd"}}, CastClip{"Knight", "lose", {"LoseEnd"}}),
    NameOfClip);

}  // namespace
