/*
 * Picks clips from one sound's list, by position or at random, and answers null rather than
 * reading outside the list.
 */
#include "game/services/GameSound.h"

#include "engine/core/Random.h"

std::shared_ptr<pw::AudioClip> GameSound::GetClip(int index) const {
  if (index < 0 || index >= static_cast<int>(clips.size())) return nullptr;
  return clips[static_cast<size_t>(index)];
}

std::shared_ptr<pw::AudioClip> GameSound::GetRandomClip() const {
  if (clips.empty()) return nullptr;
  if (clips.size() == 1) return clips[0];
  return clips[static_cast<size_t>(pw::Random::Index(static_cast<int>(clips.size())))];
}
