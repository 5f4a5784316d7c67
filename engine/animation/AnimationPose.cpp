/*
 * Gathers the values of one layer, folds them into the pose, and at the end writes the pose to the
 * objects. Add and AddUnder fill layer_, EndLayer merges it into pose_ and empties it, and Apply
 * writes pose_, so layers must be ended from the bottom up and Apply called last.
 */
#include "engine/animation/AnimationPose.h"

#include <glm/glm.hpp>

#include "engine/animation/AnimatedProperties.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

// From 2 to 6 at weight 0.25 gives 3; a stepped property stays at 2 until the weight is 0.5.
float Mix(const AnimatedProperty& property, float below, float above, float weight) {
  if (property.stepped) return weight >= 0.5f ? above : below;
  return glm::mix(below, above, weight);
}

}  // namespace

AnimationPose::Gathered* AnimationPose::FindGathered(const Channel& channel) {
  for (Gathered& g : layer_)
    if (SameChannel(g.channel, channel)) return &g;
  return nullptr;
}

// Call it after the layer's Add calls: a later Add on the same channel would average with this
// value instead of replacing it.
void AnimationPose::AddUnder(SceneObject& target, const AnimatedProperty& property, int component, float value) {
  const Channel channel{&target, &property, component, value};
  if (!FindGathered(channel)) layer_.push_back({channel, value, 1, 1});
}

void AnimationPose::Add(SceneObject& target, const AnimatedProperty& property, int component, float value,
                        float share) {
  const Channel channel{&target, &property, component, value};
  Gathered* gathered = FindGathered(channel);
  if (!gathered) gathered = &layer_.emplace_back(Gathered{channel});
  gathered->weightedSum += value * share;
  gathered->shareSum += share;
  // Later states (the destination of a transition) win ties, so a blend switches half way.
  if (share >= gathered->largestShare) {
    gathered->largestShare = share;
    gathered->channel.value = value;
  }
}

void AnimationPose::EndLayer(float weight) {
  for (const Gathered& g : layer_) {
    Channel channel = g.channel;
    const AnimatedProperty& property = *channel.property;
    // Dividing by the gathered share lets a channel of one state keep its value: 10 at share 0.25
    // sums to 2.5 and gives 10 again. With a share sum of 0 the value stored by Add stands.
    if (!property.stepped && g.shareSum > 0) channel.value = g.weightedSum / g.shareSum;

    Channel* below = nullptr;
    for (Channel& c : pose_)
      if (SameChannel(c, channel)) below = &c;
    if (below) {
      below->value = Mix(property, below->value, channel.value, weight);
    } else if (weight <= 0) {
      // A new channel would make Apply write the property, so a layer without weight adds none.
      continue;
    } else if (weight < 1 && property.get) {
      // Nothing beneath animates it: the layer mixes with the value the property has now.
      channel.value = Mix(property, property.get(*channel.target)[channel.component], channel.value, weight);
      pose_.push_back(channel);
    } else if (!property.stepped || weight >= 0.5f) {
      // With nothing to mix with, a partial weight writes in full.
      pose_.push_back(channel);
    }
  }
  layer_.clear();
}

void AnimationPose::Apply() const {
  std::vector<bool> written(pose_.size(), false);
  for (size_t i = 0; i < pose_.size(); ++i) {
    if (written[i]) continue;
    const Channel& first = pose_[i];
    const AnimatedProperty& property = *first.property;
    // Starts from the present value so that components no curve animates survive: with only y
    // animated, x and z are written back unchanged.
    glm::vec4 value = property.components > 1 && property.get ? property.get(*first.target) : glm::vec4(0);
    for (size_t j = i; j < pose_.size(); ++j) {
      const Channel& c = pose_[j];
      if (c.target != first.target || c.property != first.property) continue;
      value[c.component] = c.value;
      written[j] = true;
    }
    property.set(*first.target, value);
  }
}

}  // namespace engine
