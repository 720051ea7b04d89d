#include "engine/platform/PlatformServices.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteBatch.h"

namespace pw {

PlatformServices::PlatformServices(PlatformSettings settings) : settings_(std::move(settings)) {
  Engine& e = Engine::Current();
  // A generator of its own, so ad fill draws never shift the game's random sequence.
  uint64_t seed = e.config().seed ? *e.config().seed ^ 0x5eedad5ULL : e.random().Next();
  ads_ = std::make_unique<AdMediation>(settings_, seed);
  notifications_ = std::make_unique<LocalNotifications>(e.dataDir() / "notifications.json", settings_.notificationsAvailable);
  notifications_->SetLaunchNotificationId(settings_.launchNotificationId);
  analytics_ = std::make_unique<Analytics>(e.dataDir() / "analytics.jsonl");
  store_ = std::make_unique<StoreLinks>(settings_.openUrls && !e.headless());
  connectivity_ = std::make_unique<Connectivity>(settings_.online);
}

PlatformServices& PlatformServices::Get() {
  Engine& e = Engine::Current();
  if (auto* s = e.GetSystem<PlatformServices>()) return *s;
  std::vector<std::string> warnings;
  PlatformSettings settings = PlatformSettings::Load(e.dataDir(), &warnings);
  for (auto& w : warnings) Log::Warn(w);
  return e.AddSystem<PlatformServices>(std::move(settings));
}

void PlatformServices::BeginFrame() {
  Engine& e = Engine::Current();
  ads_->HandleInput(e.input(), static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  ads_->Tick(e.time().unscaledTime);
  connectivity_->Tick();
  app_.Tick();
  if (!e.headless()) app_.PollWindow();
}

void PlatformServices::LateFrame() {
  const AdMediation::Card& card = ads_->card();
  SpriteBatch* batch = SpriteBatch::Current();
  if (!card.showing || !batch) return;
  constexpr int kLayer = 1000000;  // above every game layer
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  batch->DrawRect({0, 0, w, h}, Color::FromBytes(12, 14, 20), nullptr, {0, 0, 1, 1}, kLayer);
  ScreenRect panel{w * 0.15f, h * 0.2f, w * 0.7f, h * 0.6f};
  Color accent = card.rewarded ? Color::FromBytes(255, 200, 40) : Color::FromBytes(80, 160, 255);
  batch->DrawRect(panel, Color::FromBytes(40, 44, 56), nullptr, {0, 0, 1, 1}, kLayer + 1);
  batch->DrawRect({panel.x, panel.yMax() - h * 0.08f, panel.width, h * 0.08f}, accent, nullptr, {0, 0, 1, 1}, kLayer + 2);
  // Countdown: the bar empties as the ad runs.
  float left = card.duration > 0 ? card.secondsLeft / card.duration : 0.0f;
  batch->DrawRect({panel.x, panel.y, panel.width * left, h * 0.02f}, accent, nullptr, {0, 0, 1, 1}, kLayer + 2);
  // Close button: a square with a cross.
  AdMediation::Rect r = AdMediation::CloseButtonRect(w, h);
  batch->DrawRect({r.x, r.y, r.w, r.h}, Color::FromBytes(230, 230, 230), nullptr, {0, 0, 1, 1}, kLayer + 3);
  Vector2 c{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
  float arm = r.w * 0.35f, thick = r.w * 0.08f;
  for (float sign : {1.0f, -1.0f}) {
    Vector2 d = glm::normalize(Vector2(1.0f, sign)) * arm;
    Vector2 n = glm::normalize(Vector2(-sign, 1.0f)) * thick;
    SpriteQuad q;
    q.corners[0] = c - d - n;
    q.corners[1] = c + d - n;
    q.corners[2] = c + d + n;
    q.corners[3] = c - d + n;
    q.uvs[0] = {0, 0};
    q.uvs[1] = {1, 0};
    q.uvs[2] = {1, 1};
    q.uvs[3] = {0, 1};
    q.color = Color::FromBytes(30, 30, 30);
    q.layer = kLayer + 4;
    batch->Draw(q);
  }
}

}  // namespace pw
