#pragma once
// The values an animator's layers give its properties in one frame, blended and then written.
// Within a layer, the two states of a transition mix by the blend (a channel only one of them
// animates takes that one's value); each layer then mixes over the layers beneath by its weight.
// Stepped properties ("active") switch instead of mixing, once a weight reaches one half.
#include <vector>

namespace engine {

class SceneObject;
struct AnimatedProperty;

class AnimationPose {
 public:
  // One value (component 0 to 3 of the property) from a state of the layer being gathered, with
  // that state's share of the layer.
  void Add(SceneObject& target, const AnimatedProperty& property, int component, float value, float share);
  // A value from a state the layer has left: it counts only where nothing gathered so far animates
  // the channel.
  void AddUnder(SceneObject& target, const AnimatedProperty& property, int component, float value);
  // Lays the gathered layer over the ones beneath and starts the next layer.
  void EndLayer(float weight);
  // Writes every channel, a vector property once with all its animated components.
  void Apply() const;

 private:
  struct Channel {
    SceneObject* target;
    const AnimatedProperty* property;
    int component;
    float value;
  };
  struct Gathered {
    Channel channel;
    float weightedSum = 0;
    float shareSum = 0;
    float largestShare = -1;  // the value of the state with the largest share, for stepped ones
  };

  static bool SameChannel(const Channel& a, const Channel& b) {
    return a.target == b.target && a.property == b.property && a.component == b.component;
  }

  Gathered* FindGathered(const Channel& channel);

  std::vector<Gathered> layer_;
  std::vector<Channel> pose_;
};

}  // namespace engine
