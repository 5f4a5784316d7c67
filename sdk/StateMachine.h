#pragma once
// A stack of interface states; the top one is the current state. Every change tells the states
// concerned through onSuspend, onResume, onEnter and onExit. States that have been destroyed while
// on the stack are skipped.
#include <vector>

#include "engine/core/Object.h"
#include "sdk/IState.h"
#include "sdk/SingletonComponent.h"

namespace Ostrak {

class StateMachine : public SingletonComponent<StateMachine> {
  OSTRAK_OBJECT(StateMachine)

 public:
  int Count() const { return static_cast<int>(stateStack.size()); }
  // The top state, or none.
  IState<>* CurrentState() const { return stateStack.empty() ? nullptr : stateStack.back().get(); }

  void PushState(IState<>* state, bool suspendCurrState);
  void PopState();
  // Suspends and exits every state, then enters the given one.
  void SwitchState(IState<>* state);
  // Suspends and exits the top state, then enters the given one.
  void ReplaceState(IState<>* state);
  // Exits every state (without suspending), then enters the given one.
  void RefreshWithState(IState<>* state);

 private:
  void SuspendAndExitTop();
  // A missing state is not pushed: the stack holds only states that exist.
  void Enter(IState<>* state);

  std::vector<engine::Ref<IState<>>> stateStack;
};

}  // namespace Ostrak
