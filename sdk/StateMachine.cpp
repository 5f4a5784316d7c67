/*
 * Moves the stack of states through its transitions and tells the affected states in turn. States
 * leave through PopState, SuspendAndExitTop or RefreshWithState and come in through Enter, which
 * the four entering operations share.
 */
#include "sdk/StateMachine.h"

#include "engine/core/TypeRegistration.h"

namespace Ostrak {

OSTRAK_REGISTER(StateMachine, "Ostrak.StateMachine") { type.Base<SingletonComponent<StateMachine>>(); }

void StateMachine::PushState(IState<>* state, bool suspendCurrState) {
  if (suspendCurrState)
    if (IState<>* current = CurrentState()) current->onSuspend();
  Enter(state);
}

void StateMachine::PopState() {
  if (stateStack.empty()) return;
  const engine::Ref<IState<>> top = stateStack.back();
  // Taken off before the callbacks, so onExit already sees the state below as the current one.
  stateStack.pop_back();
  if (top) top->onExit();
  if (IState<>* next = CurrentState()) next->onResume();
}

void StateMachine::SwitchState(IState<>* state) {
  while (!stateStack.empty()) SuspendAndExitTop();
  Enter(state);
}

void StateMachine::ReplaceState(IState<>* state) {
  if (!stateStack.empty()) SuspendAndExitTop();
  Enter(state);
}

void StateMachine::RefreshWithState(IState<>* state) {
  while (!stateStack.empty()) {
    if (IState<>* top = stateStack.back().get()) top->onExit();
    // onExit ran with its state still on the stack and may have emptied it, so the stack is
    // checked again.
    if (!stateStack.empty()) stateStack.pop_back();
  }
  Enter(state);
}

void StateMachine::SuspendAndExitTop() {
  const engine::Ref<IState<>> top = stateStack.back();
  stateStack.pop_back();
  if (top) {
    top->onSuspend();
    top->onExit();
  }
}

void StateMachine::Enter(IState<>* state) {
  if (!state) return;
  stateStack.push_back(state);
  state->onEnter();
}

}  // namespace Ostrak
