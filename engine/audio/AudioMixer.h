#pragma once
// A mixer: a tree of groups, each with a level in decibels, and exposed parameters that set those
// levels by name. A source routed to a group sounds at its own volume times the linear gain of
// the group and of every group above it. A JSON data asset:
//
//   {"type": "AudioMixer", "fields": {
//     "groups": [{"name": "Master", "parent": "", "volume": 0},
//                {"name": "Music", "parent": "Master", "volume": 0}, ...],
//     "exposedParameters": [{"name": "MasterVolume", "group": "Master"}, ...]}}
//
// A group's parent is named and must come before it in the list. Sources name a group as
// "<mixer asset path>#<group name>". Levels set at run time live on the loaded asset, so every
// source routed through it hears them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"

namespace engine::audio {

class AudioMixer;

struct AudioMixerGroupSettings {
  OSTRAK_RECORD(AudioMixerGroupSettings)

  std::string name;
  std::string parent;
  float volume = 0;  // dB
};

struct ExposedParameter {
  OSTRAK_RECORD(ExposedParameter)

  std::string name;
  std::string group;  // the group whose level it sets
};

class AudioMixerGroup {
 public:
  const std::string& name() const { return name_; }
  AudioMixer& audioMixer() const { return *mixer_; }
  AudioMixerGroup* parent() const { return parent_; }
  // Current level, dB.
  float volume() const { return volume_; }

 private:
  friend class AudioMixer;
  std::string name_;
  AudioMixer* mixer_ = nullptr;
  AudioMixerGroup* parent_ = nullptr;
  float authoredVolume_ = 0;
  float volume_ = 0;
};

class AudioMixer final : public Asset {
  OSTRAK_OBJECT(AudioMixer)

 public:
  // Replaces the groups and parameters (mixers made in code).
  void Define(std::vector<AudioMixerGroupSettings> groups, std::vector<ExposedParameter> parameters);

  AudioMixerGroup* FindGroup(std::string_view name);
  // A group handle that keeps its mixer alive, as sources hold it.
  static std::shared_ptr<AudioMixerGroup> Group(const std::shared_ptr<AudioMixer>& mixer, std::string_view name);

  // Exposed parameters, in dB; levels are kept within −80 to +20 dB. False for an unknown name.
  bool SetFloat(std::string_view parameter, float decibels);
  bool GetFloat(std::string_view parameter, float& decibels);
  // Back to the level the asset gives the group.
  bool ClearFloat(std::string_view parameter);

  // The group's linear gain including every group above it.
  float Gain(const AudioMixerGroup& group);

 private:
  void Build();
  AudioMixerGroup* GroupOfParameter(std::string_view parameter);

  std::vector<AudioMixerGroupSettings> groups_;
  std::vector<ExposedParameter> exposedParameters_;
  bool built_ = false;
  std::vector<std::unique_ptr<AudioMixerGroup>> tree_;
  std::vector<std::pair<std::string, AudioMixerGroup*>> parameters_;
};

}  // namespace engine::audio
