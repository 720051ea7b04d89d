#include "game/services/BackupAds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"

BackupAds* BackupAds::Instance() {
  if (_instance) return _instance.Get();
  if (auto* found = pw::GameObject::FindObjectOfType<BackupAds>()) return found;
  return pw::FindOrCreatePersistent<BackupAds>("BackupAds");
}

void BackupAds::Awake() {
  if (!_instance) _instance = pw::Ref<BackupAds>(this);
  pw::DontDestroyOnLoad(gameObject());
}
