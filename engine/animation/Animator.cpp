/*
 * Plays one controller on a scene object. The playback is built by Bound() on the first query,
 * parameter change or frame, and thrown away by Unbind() when the controller changes or the object
 * is disabled without keepStateOnDisable. A frame has two parts: Update advances the layers in
 * order, which moves their playheads and sends clip events, then WritePose samples the curves at
 * the playheads that result. Event handlers run inside the first part and may call back into the
 * animator, so binding_ rises on every bind and unbind and tells the frame in progress that its
 * playback is gone.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/animation/AnimationPose.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorLayerState.h"
#include "engine/animation/AnimatorParameterValues.h"
#include "engine/animation/AnimatorPlan.h"
#include "engine/core/Log.h"
#include "engine/core/QuotedText.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"

namespace engine {

// State of one run of a controller. Layer states keep pointers into the plan, and the parameter
// values are set up from the controller's own list, so controller and plan are declared first and
// are therefore destroyed last.
struct Animator::Playback {
  std::shared_ptr<AnimatorController> controller;
  std::shared_ptr<const AnimatorPlan> plan;
  AnimatorParameterValues parameters;
  std::vector<AnimatorLayerState> layers;
  // Objects that curves animate, by path below the animator's object.
  struct Target {
    std::string path;
    Ref<SceneObject> object;
  };
  // Filled by Target() as curves ask for paths. Because it is part of the playback, a rebind
  // starts with an empty cache.
  std::vector<Target> targets;
};

namespace {

// Maps a playhead's time, which keeps growing, to a time within the clip. At length 2 and time 5 a
// looping state samples at 1, while one that does not loop stays at 2, its last frame.
double ClipTime(const PlannedState& state, double time) {
  return state.loop ? std::fmod(time, static_cast<double>(state.length))
                    : std::min(time, static_cast<double>(state.length));
}

}  // namespace

// Only the settings are registered; playheads and current parameter values belong to the playback
// and are not among the fields.
OSTRAK_REGISTER(Animator, "Animator") {
  type.Base<Component>();
  type.Field("controller", &Animator::controller_);
  type.Field("speed", &Animator::speed);
  type.Field("keepStateOnDisable", &Animator::keepStateOnDisable);
}

// Both are defined here rather than in the header because the unique_ptr to Playback needs the
// complete type to destroy it.
Animator::Animator() = default;
Animator::~Animator() = default;

// Compares pointers, so passing the controller in use keeps its states and parameters running.
// Another one, or null, drops the playback at once; the new one is built by the next call to
// Bound().
void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  if (controller == controller_) return;
  controller_ = std::move(controller);
  Unbind();
}

// Const because getters start the playback too. Returns the existing playback, or null when there
// is no controller; callers must handle null.
Animator::Playback* Animator::Bound() const {
  if (playback_ || !controller_) return playback_.get();
  auto playback = std::make_unique<Playback>();
  playback->controller = controller_;
  playback->plan = controller_->Plan();
  playback->parameters.Reset(&controller_->parameters);
  // Each layer state keeps the address of its planned layer, so the loop must go by reference over
  // the plan that the playback itself holds.
  for (const PlannedLayer& layer : playback->plan->layers) playback->layers.emplace_back(layer);
  playback_ = std::move(playback);
  // A handler that swaps the controller and then sets a parameter raises the count twice, say from
  // 4 to 6; DispatchEvent only tests whether it differs.
  ++binding_;
  return playback_.get();
}

// Destroys the layer states, even while one of them is inside Advance. That works because the
// raised count makes DispatchEvent return false, upon which Advance returns without touching its
// members again.
void Animator::Unbind() const {
  playback_.reset();
  ++binding_;
}

void Animator::OnDisable() {
  if (!keepStateOnDisable) Unbind();
}

// The key decides what counts as the same complaint, the text is only what gets logged. Without
// this, a faulty call made per frame would log per frame.
void Animator::WarnOnce(const std::string& key, const std::string& text) const {
  if (!warned_.insert(key).second) return;
  LogSink::Write(LogSeverity::Warning, "Animator on " + sceneObject().name() + ": " + text, &sceneObject());
}

// Gate for the parameter accessors. A result of 0 or more also means that Bound() succeeded, which
// is why they use playback_ without a null check, but only after this call.
int Animator::ParameterIndex(std::string_view name, AnimatorParameterType type) const {
  Playback* playback = Bound();
  if (!playback) {
    WarnOnce("no controller", "has no controller; parameter " + Quoted(name) + " is ignored");
    return -1;
  }
  const int index = playback->parameters.Find(name);
  if (index < 0) {
    WarnOnce("parameter " + std::string(name), playback->controller->AssetPath() + " has no parameter " + Quoted(name));
    return -1;
  }
  // Types must match exactly, with no conversion: SetFloat on an Int parameter is reported and
  // changes nothing.
  if (playback->parameters.TypeOf(index) != type) {
    WarnOnce("parameter " + std::string(name), "parameter " + Quoted(name) + " is a " +
                                                   std::string(NameOf(playback->parameters.TypeOf(index))) +
                                                   ", not a " + std::string(NameOf(type)));
    return -1;
  }
  return index;
}

// Stores 1, which stays until a transition that tests the trigger consumes it or ResetTrigger
// clears it, so a trigger may be set several frames before it is used.
void Animator::SetTrigger(std::string_view name) {
  if (int i = ParameterIndex(name, AnimatorParameterType::Trigger); i >= 0) playback_->parameters.Set(i, 1);
}

void Animator::ResetTrigger(std::string_view name) {
  if (int i = ParameterIndex(name, AnimatorParameterType::Trigger); i >= 0) playback_->parameters.Set(i, 0);
}

void Animator::SetBool(std::string_view name, bool value) {
  if (int i = ParameterIndex(name, AnimatorParameterType::Bool); i >= 0) playback_->parameters.Set(i, value ? 1 : 0);
}

bool Animator::GetBool(std::string_view name) const {
  const int i = ParameterIndex(name, AnimatorParameterType::Bool);
  return i >= 0 && playback_->parameters.Get(i) != 0;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (int i = ParameterIndex(name, AnimatorParameterType::Int); i >= 0) playback_->parameters.Set(i, value);
}

int Animator::GetInteger(std::string_view name) const {
  const int i = ParameterIndex(name, AnimatorParameterType::Int);
  return i >= 0 ? static_cast<int>(playback_->parameters.Get(i)) : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (int i = ParameterIndex(name, AnimatorParameterType::Float); i >= 0) playback_->parameters.Set(i, value);
}

float Animator::GetFloat(std::string_view name) const {
  const int i = ParameterIndex(name, AnimatorParameterType::Float);
  return i >= 0 ? static_cast<float>(playback_->parameters.Get(i)) : 0.f;
}

int Animator::layerCount() const {
  Playback* playback = Bound();
  return playback ? static_cast<int>(playback->layers.size()) : 0;
}

// The first layer of that name wins. An absent name gives -1 without a warning, so this can be
// used to probe for a layer.
int Animator::GetLayerIndex(std::string_view layerName) const {
  Playback* playback = Bound();
  if (!playback) return -1;
  for (size_t i = 0; i < playback->layers.size(); ++i)
    if (playback->layers[i].plan().name == layerName) return static_cast<int>(i);
  return -1;
}

// The call to layerCount() starts the playback if needed, so true guarantees that playback_ exists
// and the index is in range. Without a controller the count is 0 and no layer is valid.
bool Animator::ValidLayer(int layer) const {
  if (layer >= 0 && layer < layerCount()) return true;
  WarnOnce("layer " + std::to_string(layer), "has no layer " + std::to_string(layer));
  return false;
}

// Layer 0 stores and returns its weight like the others, but WritePose takes 1 for it regardless.
void Animator::SetLayerWeight(int layer, float weight) {
  if (ValidLayer(layer)) playback_->layers[static_cast<size_t>(layer)].SetWeight(std::clamp(weight, 0.f, 1.f));
}

float Animator::GetLayerWeight(int layer) const {
  return ValidLayer(layer) ? playback_->layers[static_cast<size_t>(layer)].weight() : 0.f;
}

// With a negative layer the layers are searched in order and only the first that has the state is
// changed. A given layer is the only candidate, so an index past the end finds nothing and ends in
// the warning.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  Playback* playback = Bound();
  if (!playback) {
    WarnOnce("no controller", "has no controller to play " + Quoted(stateName) + " with");
    return;
  }
  for (size_t i = 0; i < playback->layers.size(); ++i) {
    if (layer >= 0 && static_cast<size_t>(layer) != i) continue;
    const int state = playback->layers[i].plan().FindState(stateName);
    if (state < 0) continue;
    // Also raises the layer's epoch. If an event handler makes this call during that layer's
    // Advance, the rest of its step is dropped and the new state starts moving next frame.
    playback->layers[i].Play(state, normalizedTime);
    return;
  }
  WarnOnce("state " + std::string(stateName), playback->controller->AssetPath() + " has no state " + Quoted(stateName) +
                                                  (layer >= 0 ? " in layer " + std::to_string(layer) : ""));
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (!ValidLayer(layer)) return {};
  const AnimatorLayerState& state = playback_->layers[static_cast<size_t>(layer)];
  const PlannedState* planned = state.StateAt(state.current());
  // A layer without any state to play has no planned state and answers with a default-constructed
  // info.
  if (!planned) return {};
  AnimatorStateInfo info;
  info.name = std::string(planned->name);
  info.nameHash = planned->nameHash;
  // Not wrapped or capped: at time 3 in a state of length 2 this is 1.5, for looping and other
  // states alike, so a value of 1 or more means that the clip has played through once.
  info.normalizedTime = static_cast<float>(state.current().time / planned->length);
  info.length = planned->length;
  info.speed = planned->speed;
  info.loop = planned->loop;
  return info;
}

// A transition of zero duration switches states at once and is never seen here.
bool Animator::IsInTransition(int layer) const {
  return ValidLayer(layer) && playback_->layers[static_cast<size_t>(layer)].inTransition();
}

void Animator::Update() { Update(Time::deltaTime()); }

// Sends one clip event and answers whether the running frame may go on. The handler may destroy
// this animator, so self is tested before any member is read again.
bool Animator::DispatchEvent(const std::string& function, const MessageArg& parameter) {
  const Ref<Animator> self(this);
  const unsigned binding = binding_;
  const bool received = sceneObject().SendMessage(function, parameter);
  if (!self) return false;
  if (!received)
    WarnOnce("event " + function, "animation event " + Quoted(function) + " reaches no component that has it");
  // False when a handler caused a rebind, since the layer that sent the event no longer exists
  // then.
  return binding_ == binding;
}

void Animator::Update(float deltaSeconds) {
  Playback* playback = Bound();
  if (!playback) return;
  // Written as a negated comparison so that NaN also counts as 0. At speed 0.5 a frame of 0.02 s
  // advances the layers by 0.01 s.
  if (!(speed >= 0)) WarnOnce("speed", "speed " + std::to_string(speed) + " plays as 0; clips do not run backwards");
  const double step = static_cast<double>(deltaSeconds) * (speed >= 0 ? speed : 0.f);
  // Event handlers may swap the controller; what this frame still reads stays alive until it ends.
  const std::shared_ptr<AnimatorController> keepAlive = playback->controller;
  const AnimatorLayerState::EventSink sink = [this](const AnimationEvent& event) {
    return DispatchEvent(event.function, event.parameter);
  };
  // The layers share one set of parameters and go in index order, so a trigger consumed by layer 0
  // is no longer set when layer 1 looks at it.
  for (size_t i = 0; i < playback->layers.size(); ++i) {
    switch (playback->layers[i].Advance(step, playback->parameters, sink)) {
      case AnimatorLayerState::Outcome::AnimatorGone:
        // Nothing of this object may be touched here: the animator may be destroyed, and the
        // playback pointer is stale in any case.
        return;
      case AnimatorLayerState::Outcome::RunawayTransitions:
        WarnOnce("runaway " + std::to_string(i), "states of layer " + std::to_string(i) + " of " +
                                                     playback->controller->AssetPath() +
                                                     " hand over to each other without end");
        break;
      case AnimatorLayerState::Outcome::Done:
        break;
    }
  }
  WritePose(*playback);
}

// Resolves a curve's path to an object through the cache. A path that is not found keeps an empty
// entry, so it is searched again on every use, while the warning comes once.
SceneObject* Animator::Target(Playback& playback, const std::string& path) {
  auto cached = std::find_if(playback.targets.begin(), playback.targets.end(),
                             [&](const Playback::Target& t) { return t.path == path; });
  if (cached == playback.targets.end()) cached = playback.targets.insert(playback.targets.end(), {path, nullptr});
  // Objects come and go below a model (a hand-held item, a swapped mesh): look again when the
  // remembered one is gone or has moved out from under the animator.
  SceneObject* object = cached->object.get();
  if (!object || !object->transform().IsChildOf(&transform())) {
    Transform* found = transform().Find(path);
    object = found ? &found->sceneObject() : nullptr;
    cached->object = object;
    if (!object) WarnOnce("path " + path, "no object at " + Quoted(path) + " for a curve to animate");
  }
  return object;
}

// Collects the weighted curve values of the layers in order and applies them together at the end.
// Reads playheads only, so it must follow the Advance calls.
void Animator::WritePose(Playback& playback) {
  AnimationPose pose;
  // A state left this frame goes beneath what the layer plays now.
  auto gather = [&](const AnimatorLayerState& layer, const AnimatorLayerState::Playhead& head, float share, bool left) {
    const PlannedState* state = layer.StateAt(head);
    if (!state || !state->clip) return;
    const AnimationClip& clip = *state->clip;
    const auto& bindings = clip.Bindings();
    const float time = static_cast<float>(ClipTime(*state, head.time));
    for (size_t c = 0; c < clip.curves.size(); ++c) {
      const AnimatedProperties::Binding& binding = bindings[c];
      // A curve without a valid binding has no property to write and is skipped, as is one whose
      // target object is missing.
      if (!binding) continue;
      SceneObject* target = Target(playback, clip.curves[c].path);
      if (!target) continue;
      const glm::vec4 value = clip.curves[c].Sample(time, binding.property->stepped);
      for (int k = 0; k < binding.width(); ++k) {
        // A component of 0 or more names the one to write; a negative one means the whole
        // property, so value k goes to component k.
        const int component = binding.component >= 0 ? binding.component : k;
        if (left)
          pose.AddUnder(*target, *binding.property, component, value[k]);
        else
          pose.Add(*target, *binding.property, component, value[k], share);
      }
    }
  };
  for (size_t i = 0; i < playback.layers.size(); ++i) {
    const AnimatorLayerState& layer = playback.layers[i];
    // The first layer is the base that the others go over, so it always counts in full.
    const float weight = i == 0 ? 1.f : layer.weight();
    if (weight <= 0) continue;
    const float blend = layer.blend();
    // At blend 0.25 the current state gets a share of 0.75 and the next one 0.25. Outside a
    // transition blend is 0 and the current state gets everything.
    gather(layer, layer.current(), 1 - blend, false);
    if (layer.inTransition()) gather(layer, layer.next(), blend, false);
    // Left states are stored oldest first; going backwards adds the most recently left one before
    // those it replaced.
    for (auto left = layer.left().rbegin(); left != layer.left().rend(); ++left) gather(layer, *left, 1, true);
    pose.EndLayer(weight);
  }
  pose.Apply();
}

}  // namespace engine
