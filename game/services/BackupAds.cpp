/*
 * Finds or makes the single BackupAds: the registered one, else one in the loaded scenes, else a
 * new persistent object.
 */
#include "game/services/BackupAds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"

BackupAds* BackupAds::Instance() {
  if (BackupAds* stored = pw::SceneInstance<BackupAds>::Instance()) return stored;
  if (auto* found = pw::GameObject::FindObjectOfType<BackupAds>()) return found;
  return pw::FindOrCreatePersistent<BackupAds>("BackupAds");
}

void BackupAds::Awake() {
  RegisterInstanceIfNone(this);
  pw::DontDestroyOnLoad(gameObject());
}
