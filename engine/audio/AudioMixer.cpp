/*
 * Turns authored lists of groups and exposed parameters into linked groups, then changes levels
 * and works out gains on them. The lists are plain data; the first lookup by name makes Build
 * create the live groups from them. Parameters point straight at groups, so setting, reading and
 * clearing one acts on the group's current level, while the authored level is kept apart for the
 * reset. The codec at the end saves a source's group as text and finds it again through the same
 * lookup.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/audio/AudioMixerGroupCodec.h"
#include "engine/audio/Decibels.h"
#include "engine/core/Log.h"

namespace engine::audio {
namespace {

constexpr float kLoudestDecibels = 20;

// Authored and run-time levels both pass through here, so a request for 30 dB is stored as 20.
float ClampLevel(float decibels) { return std::clamp(decibels, kSilenceDecibels, kLoudestDecibels); }

}  // namespace

OSTRAK_REGISTER(AudioMixerGroupSettings, "AudioMixerGroupSettings") {
  type.Field("name", &AudioMixerGroupSettings::name);
  type.Field("parent", &AudioMixerGroupSettings::parent);
  type.Field("volume", &AudioMixerGroupSettings::volume);
}

OSTRAK_REGISTER(ExposedParameter, "ExposedParameter") {
  type.Field("name", &ExposedParameter::name);
  type.Field("group", &ExposedParameter::group);
}

OSTRAK_REGISTER(AudioMixer, "AudioMixer") {
  type.Base<Asset>();
  type.Field("groups", &AudioMixer::groups_);
  type.Field("exposedParameters", &AudioMixer::exposedParameters_);
}

// Only marks the groups as outdated; the next lookup rebuilds them. Levels set at run time do not
// survive that, since the new groups start from their authored volumes.
void AudioMixer::Define(std::vector<AudioMixerGroupSettings> groups, std::vector<ExposedParameter> parameters) {
  groups_ = std::move(groups);
  exposedParameters_ = std::move(parameters);
  built_ = false;
}

// Built on first use: data assets are filled field by field and have no hook after loading.
void AudioMixer::Build() {
  if (built_) return;
  // Set before the loops because FindGroup, used below, calls Build again; with the flag still
  // false that would recurse without end.
  built_ = true;
  tree_.clear();
  parameters_.clear();
  const std::string where = "audio mixer " + (AssetPath().empty() ? std::string("(made in code)") : AssetPath());
  for (const AudioMixerGroupSettings& settings : groups_) {
    // The tree holds just the groups accepted so far, so of two groups with the same name the
    // first one stays and the later one is logged and skipped.
    if (settings.name.empty() || FindGroup(settings.name)) {
      LogSink::Write(LogSeverity::Error, where + ": group \"" + settings.name + "\" is unnamed or named twice");
      continue;
    }
    // Each group has its own allocation, so the pointers kept by children and parameters stay
    // valid while the vector grows.
    auto group = std::make_unique<AudioMixerGroup>();
    group->name_ = settings.name;
    group->mixer_ = this;
    // Both levels start equal; only volume_ changes afterwards, which lets ClearFloat restore the
    // authored one.
    group->authoredVolume_ = group->volume_ = ClampLevel(settings.volume);
    if (!settings.parent.empty()) {
      // Searching the unfinished tree means a parent can only be an earlier group, never the group
      // itself. That rules out cycles, so the walk in Gain ends. A group whose parent is not found
      // is still added, at the top level.
      group->parent_ = FindGroup(settings.parent);
      if (!group->parent_)
        LogSink::Write(LogSeverity::Error, where + ": group \"" + settings.name + "\" names parent \"" +
                                               settings.parent + "\", which does not come before it");
    }
    tree_.push_back(std::move(group));
  }
  for (const ExposedParameter& parameter : exposedParameters_) {
    AudioMixerGroup* group = FindGroup(parameter.group);
    // As with groups, the first of two parameters with the same name is kept. Several parameters
    // may name one group, and then they share its level.
    const bool duplicate = std::any_of(parameters_.begin(), parameters_.end(),
                                       [&](const auto& entry) { return entry.first == parameter.name; });
    if (!group || duplicate || parameter.name.empty()) {
      LogSink::Write(LogSeverity::Error, where + ": exposed parameter \"" + parameter.name +
                                             "\" is unnamed, named twice or names no group");
      continue;
    }
    parameters_.emplace_back(parameter.name, group);
  }
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) {
  Build();
  for (const auto& group : tree_)
    if (group->name_ == name) return group.get();
  return nullptr;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::Group(const std::shared_ptr<AudioMixer>& mixer, std::string_view name) {
  if (!mixer) return nullptr;
  AudioMixerGroup* group = mixer->FindGroup(name);
  // The aliasing constructor points at the group but shares ownership of the mixer, so holding any
  // one group keeps the mixer, and with it the parent chain, alive.
  return group ? std::shared_ptr<AudioMixerGroup>(mixer, group) : nullptr;
}

AudioMixerGroup* AudioMixer::GroupOfParameter(std::string_view parameter) {
  Build();
  for (const auto& [name, group] : parameters_)
    if (name == parameter) return group;
  return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  AudioMixerGroup* group = GroupOfParameter(parameter);
  if (!group) return false;
  group->volume_ = ClampLevel(decibels);
  return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) {
  AudioMixerGroup* group = GroupOfParameter(parameter);
  if (!group) return false;
  decibels = group->volume_;
  return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
  AudioMixerGroup* group = GroupOfParameter(parameter);
  if (!group) return false;
  group->volume_ = group->authoredVolume_;
  return true;
}

float AudioMixer::Gain(const AudioMixerGroup& group) {
  float gain = 1;
  // Multiplies the linear gains from the group up to the top one, whose null parent ends the loop.
  // It reads current levels, so a change to a parent shows in its children's gain at the next
  // call.
  for (const AudioMixerGroup* level = &group; level; level = level->parent_) gain *= DecibelsToLinear(level->volume_);
  return gain;
}

}  // namespace engine::audio

namespace engine {

void JsonCodec<std::shared_ptr<audio::AudioMixerGroup>>::Read(std::shared_ptr<audio::AudioMixerGroup>& out,
                                                              const Json& value, ReadContext& context) {
  if (value.is_null()) {
    // Null is a valid value and means that no group is set.
    out = nullptr;
    return;
  }
  if (!value.is_string()) ThrowFieldTypeError("\"<mixer asset>#<group>\"", value);
  const std::string text = value.get<std::string>();
  // Splits at the last '#', so an asset path may contain one but a group name may not:
  // "a#b.json#Music" gives the path "a#b.json" and the group "Music".
  const size_t hash = text.rfind('#');
  if (hash == std::string::npos) throw FieldError("", "mixer group \"" + text + "\" is not \"<mixer asset>#<group>\"");
  auto mixer = std::dynamic_pointer_cast<audio::AudioMixer>(
      context.ResolveAsset(Json(text.substr(0, hash)), typeid(audio::AudioMixer)));
  // The cast gives null for an asset of another type as well as for none, so both end in this
  // error.
  if (!mixer) throw FieldError("", "\"" + text.substr(0, hash) + "\" is not an audio mixer");
  // This lookup builds the mixer if nothing has yet, so mistakes in its lists may be logged while
  // a source is being read.
  out = audio::AudioMixer::Group(mixer, text.substr(hash + 1));
  if (!out) throw FieldError("", "the mixer has no group \"" + text.substr(hash + 1) + "\"");
}

void JsonCodec<std::shared_ptr<audio::AudioMixerGroup>>::Write(const std::shared_ptr<audio::AudioMixerGroup>& in,
                                                               Json& value, WriteContext&) {
  // A mixer made in code has no path to refer to, so a reference to one of its groups is written
  // as null and reads back as no group.
  if (!in || in->audioMixer().AssetPath().empty()) {
    value = nullptr;
    return;
  }
  value = in->audioMixer().AssetPath() + "#" + in->name();
}

}  // namespace engine
