#include "game/scenes/GameApp.h"
#include "game/scenes/LegacyScreensScene.h"
#include "game/scenes/TeamSandboxHost.h"

#include <charconv>
#include <csignal>
#include <cstdio>
#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/core/FrameStats.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlPlatform.h"
#include "engine/render/SpriteBatch.h"
#include "engine/ui/UiLocate.h"
#include "engine/platform/PlatformServices.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "game/core/AppInfo.h"
#include "game/core/GameClock.h"
#include "game/core/Core.h"
#include "game/devtools/DevProfiles.h"
#include "game/devtools/DevTools.h"
#include "game/devtools/MatchAutoplay.h"
#include "game/practice/MiniGameRegistry.h"
#include "game/services/Vud.h"
#include "game/core/GameControls.h"

namespace {
volatile std::sig_atomic_t g_stopSignal = 0;
void OnSignal(int) { g_stopSignal = 1; }
}  // namespace

bool PrepareEngine(pw::Engine& engine, const GameOptions& options, std::string& error) {
  if (!options.script.empty()) {
    auto script = std::make_unique<pw::InputScript>();
    if (!script->LoadFile(options.script, error)) return false;
    script->locateObject = pw::ui::LocateUiObject;
    // Headless runs have no picture to take: their screenshot steps are skipped, not failed.
    if (!options.headless)
      script->takeScreenshot = [&engine](const std::filesystem::path& path, std::string& why) {
        auto* render = engine.GetSystem<pw::RenderSystem>();
        if (!render) why = "no renderer";
        return render && render->SaveScreenshot(path, why);
      };
    // A script's pictures go beside the run's trace.
    if (!options.trace.empty()) script->outputDir = std::filesystem::path(options.trace).parent_path();
    engine.SetScript(std::move(script));
  }
  // Windowed runs draw through OpenGL in an SDL window; headless ones keep the null renderer.
  std::unique_ptr<pw::RenderBackend> backend;
  if (!options.headless) {
    pw::WindowOptions window;
    window.title = AppInfo::Name;
    window.fixedStep = options.fixedStep;
    auto platform = pw::SdlPlatform::Create(window, error);
    if (!platform) {
      error += " (use --headless to run without a window)";
      return false;
    }
    auto gl = std::make_unique<pw::GLRenderer>();
    if (!gl->ok()) {
      error = gl->error();
      return false;
    }
    engine.SetPlatform(std::move(platform));
    backend = std::move(gl);
  }
  if (options.headless) engine.AddSystem<pw::AudioSystem>(std::make_unique<pw::NullAudioBackend>());
  else engine.AddSystem<pw::AudioSystem>(std::make_unique<pw::MixerAudioBackend>());
  // Headless, nothing draws: no sprite batch, so the UI builds no meshes or quads for it.
  if (!options.headless) engine.AddSystem<pw::SpriteBatch>();
  engine.AddSystem<pw::RenderSystem>(backend ? std::move(backend) : std::make_unique<pw::NullRenderBackend>());
  // One clock for the game's rules and the device stand-ins.
  GameClock::ServeDeviceServices(engine);
  RegisterGameScenes(engine.scenes());
  GameControls::Register(engine.input().bindings());
  LegacyScreensScene::Request(options.legacyScreen);
  TeamSide overlaySide = TeamSide::Home;
  int overlaySlot = -1;
  if (TeamSandboxHost::ParseOverlayRequest(options.aiOverlay, overlaySide, overlaySlot))
    TeamSandboxHost::RequestOverlay(overlaySide, overlaySlot);
  return true;
}

bool AssetsFolderFound() {
  if (!pw::Resources::Root().empty()) return true;
  std::fprintf(stderr, "pitchwise: no assets folder beside the executable or above it (set PW_ASSETS to one)\n");
  return false;
}

int RunGame(const GameOptions& options) {
  if (!AssetsFolderFound()) return 2;
  // Saves and preferences need a folder the game can write; without one it stops here.
  const std::filesystem::path dataDir = pw::ResolveDataFolder(options.dataDir, AppInfo::Name);
  // Held until the run ends: a second game on the folder stops here instead of overwriting saves.
  pw::DataFolderLock folderLock;
  std::string why;
  bool inUse = false;
  if (!pw::PrepareDataFolder(dataDir, why, folderLock, &inUse)) {
    if (inUse) std::fprintf(stderr, "pitchwise: the data folder %s is in use by another running game\n", dataDir.string().c_str());
    else std::fprintf(stderr, "pitchwise: cannot use the data folder %s: %s\n", dataDir.string().c_str(), why.c_str());
    return 2;
  }
  pw::EngineConfig cfg;
  cfg.headless = options.headless;
  cfg.dataDir = dataDir;
  cfg.tracePath = options.trace;
  cfg.seed = options.seed;
  cfg.appName = AppInfo::Name;
  pw::Engine engine(cfg);
  std::string error;
  if (!PrepareEngine(engine, options, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  DevTools::Install(options.devtools);
  if (!options.screenshot.empty() && options.headless)
    pw::Log::Warn("--screenshot needs a window and the renderer (it is not available with --headless); no screenshot will be written");
  if (options.now) GameClock::StartAt(*options.now);
  pw::PlatformServices::Get().SetAdCardTexts([] {
    return pw::AdCardTexts{Vud::Get("ad_card_title", "Advertisement"), Vud::Get("ad_card_rewarded"),
                           Vud::Get("ad_card_continues"), Vud::Get("ad_card_seconds", "s")};
  });
  if (!options.profile.empty() && !DevProfiles::Seed(options.profile, options.dataDir, error)) {
    std::fprintf(stderr, "pitchwise: %s\n", error.c_str());
    return 2;
  }
  if (!ApplyMatchOptions(options, error) || !ApplyPracticeOptions(options, error)) {
    std::fprintf(stderr, "pitchwise: %s\n", error.c_str());
    return 2;
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  int start = options.practice.empty() ? 0 : Core::ScenePratcise;
  if (options.quickMatch) start = Core::SceneMain;
  if (options.autoplay)
    // A script that drives the menu ends the run itself and has the computer play the user's side.
    MatchAutoplay::Start(
        static_cast<int>(options.matches),
        [options] {
          std::string ignored;
          ApplyMatchOptions(options, ignored);
        },
        options.script.empty() ? MatchAutoplay::Ending::QuitAfterLastMatch : MatchAutoplay::Ending::LeftToScript);
  if (!options.startScene.empty()) {
    const std::string& s = options.startScene;
    // A build index when it is all digits (one beyond int reads as no scene), else a name.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), start);
    bool numeric = ec != std::errc::invalid_argument && end == s.data() + s.size();
    if (!numeric) start = engine.scenes().BuildIndexOf(s);
    else if (ec != std::errc()) start = -1;
    if (start < 0 || !engine.scenes().HasScene(start)) {
      std::fprintf(stderr, "pitchwise: --scene: no scene with the name or build index \"%s\"\n", s.c_str());
      return 2;
    }
  }
  pw::FrameStats frameStats;
  if (!options.frameStats.empty()) engine.SetFrameStats(&frameStats);
  pw::SceneManager::LoadScene(start);
  while (!engine.quitRequested() && (options.frames < 0 || engine.time().frameCount < options.frames)) {
    if (g_stopSignal) engine.RequestQuit();
    engine.Frame();
  }
  // A screenshot that was asked for and not written is a failed run, and so is a failed script.
  int code = !options.screenshot.empty() && options.headless ? 1 : engine.exitCode();
  if (!options.screenshot.empty() && !options.headless) {
    std::string shotError;
    if (auto* render = engine.GetSystem<pw::RenderSystem>(); !render || !render->SaveScreenshot(options.screenshot, shotError)) {
      std::fprintf(stderr, "screenshot failed: %s\n", shotError.c_str());
      code = 1;
    }
  }
  if (!options.frameStats.empty()) {
    engine.SetFrameStats(nullptr);
    std::string statsError;
    if (!frameStats.Write(options.frameStats, statsError)) {
      std::fprintf(stderr, "pitchwise: --frame-stats: %s\n", statsError.c_str());
      if (code == 0) code = 1;
    }
  }
  // Preferences that could not be kept end the run as failed, with one line that says so.
  std::string flushError;
  if (!engine.prefs().Flush(&flushError)) {
    std::fprintf(stderr, "pitchwise: the preferences could not be saved: %s\n", flushError.c_str());
    if (code == 0) code = 1;
  }
  MiniGameRegistry::SetOverride(nullptr);
  return code;
}
