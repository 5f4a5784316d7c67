#pragma once
// Plays an animation controller on its scene object: keeps the parameters, advances every layer
// each frame by the scaled frame time, fires clip events as operations called by name on the
// object's components (SendMessage), and writes the clips' curves to the object and those below.
// Headless runs do all of it, so game logic that waits on events runs the same without a window.
//
// Turning the object off forgets the playback (states and parameters start afresh when it plays
// again) unless keepStateOnDisable is set.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Component.h"

namespace engine {

class AnimatorController;
enum class AnimatorParameterType;

class Animator final : public Component {
  OSTRAK_OBJECT(Animator)

 public:
  Animator();
  ~Animator() override;

  // Playback rate: 0 freezes clips, events and blends (transitions on conditions still go, and
  // Play still shows the asked-for frame). Below 0 counts as 0.
  float speed = 1;
  bool keepStateOnDisable = false;

  const std::shared_ptr<AnimatorController>& controller() const { return controller_; }
  // Plays another controller from its default states and parameter values (a model made at run
  // time gets its controller this way). The same controller again changes nothing.
  void SetController(std::shared_ptr<AnimatorController> controller);

  // Parameters by name. A name the controller lacks, or of another type, is reported once and
  // ignored (getters answer 0 / false).
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  int layerCount() const;
  int GetLayerIndex(std::string_view layerName) const;  // -1 when absent
  // Clamped to 0..1. The first layer always counts in full.
  void SetLayerWeight(int layer, float weight);
  float GetLayerWeight(int layer) const;

  // Starts the named state at a normalized time, abandoning any transition; layer -1 means the
  // first layer that has such a state. Its curves show that time on the next evaluation even while
  // frozen; its events from that time on fire as it plays.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
  // The state a layer plays (the source while a transition runs).
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;

  static int32_t StringToHash(std::string_view name) { return AnimatorNameHash(name); }

  void Update() override;
  // Evaluates now by deltaSeconds of game time (speed applied); the per-frame hook calls it.
  void Update(float deltaSeconds);
  void OnDisable() override;

 private:
  struct Playback;

  // The playback of the controller, started on first use; none without a controller.
  Playback* Bound() const;
  void Unbind() const;
  // Index of the parameter if the controller has it with that type; reports it otherwise.
  int ParameterIndex(std::string_view name, AnimatorParameterType type) const;
  bool ValidLayer(int layer) const;
  void WarnOnce(const std::string& key, const std::string& text) const;
  bool DispatchEvent(const std::string& function, const MessageArg& parameter);
  void WritePose(Playback& playback);
  SceneObject* Target(Playback& playback, const std::string& path);

  std::shared_ptr<AnimatorController> controller_;
  // Started lazily, also by queries; counts rebinds so that a frame in progress notices them.
  mutable std::unique_ptr<Playback> playback_;
  mutable unsigned binding_ = 0;
  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
