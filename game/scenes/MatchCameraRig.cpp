#include "game/scenes/MatchCameraRig.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match/CameraFollowTarget.h"
#include "game/match/CameraMode.h"

CameraFollowTarget* BuildMatchCameraRig() {
  auto* camGo = pw::GameObject::Create("Main Camera");
  camGo->SetActive(false);
  camGo->SetTag("MainCamera");
  auto* c = camGo->AddComponent<pw::Camera>();
  c->nearClipPlane = 0.3f;
  c->farClipPlane = 600.0f;
  c->clearFlags = pw::CameraClearFlags::Skybox;
  auto* anim = camGo->AddComponent<pw::Animator>();
  anim->LoadController("Animations/MatchCamera");
  auto* follow = camGo->AddComponent<CameraFollowTarget>();
  follow->modes = CameraMode::LoadPresets();
  // The lean towards the end the camera is over: at 20 m it held a ball in the attacking third
  // against the picture's side edge, under the stick or the buttons; 8 m still shows more of the
  // goal ahead and keeps the ball in the middle half of the picture.
  follow->tiltMaxDistance = MatchCameraTilt;
  follow->animator = pw::Ref<pw::Animator>(anim);
  // The blur overlay of penalties: a soft veil just in front of the lens, off until asked for.
  auto* blurGo = pw::GameObject::Create("BlurEffect", &camGo->transform());
  blurGo->transform().SetLocalPosition({0.0f, 0.0f, 0.35f});
  auto* blur = blurGo->AddComponent<pw::SpriteRenderer>();
  blur->size = {0.9f, 0.5f};
  blur->color = pw::Color(0.85f, 0.88f, 0.92f, 0.35f);
  blur->SetEnabled(false);
  follow->blurEffect = pw::Ref<pw::SpriteRenderer>(blur);
  camGo->SetActive(true);
  return follow;
}
