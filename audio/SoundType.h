#pragma once
// The three kinds of sound, each with its own mixer group and settings.
#include <cstdint>

enum class SoundType : std::int32_t { MUSIC = 0, SFX = 1, AMBIENCE = 2 };
