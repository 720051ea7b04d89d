#pragma once
// OpenGL 3.3 core backend (through libepoxy). Needs a current GL context (SdlPlatform makes one).
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace pw {

class GLRenderer : public RenderBackend {
 public:
  GLRenderer();
  ~GLRenderer() override;
  // False (with a message) when the context lacks what the renderer needs.
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }

  bool drawsFrames() const override { return ok_; }
  void BeginFrame(int w, int h) override;
  void DrawView(const CameraView& view, const LightData& lights, const std::vector<DrawItem>& opaque,
                const std::vector<DrawItem>& transparent) override;
  void DrawSprites(const std::vector<SpriteQuad>& quads, RenderTexture* target, int w, int h) override;
  void EndFrame() override;
  bool ReadPixels(RenderTexture* target, int& w, int& h, std::vector<uint8_t>& rgba) override;

 private:
  struct Program {
    uint32_t id = 0;
    std::vector<int> locations;  // by property id; kUnknown until first asked
    static constexpr int kUnknown = -2;
    int Loc(PropertyId name);
  };
  struct CustomProgram {
    Program program;
    int revision = 0;
    bool failed = false;
  };
  // The program for a material, the built-in kind whose render state it uses and the defaults
  // of a custom program; nullptr when it cannot be drawn.
  // With parts: the variant that places each vertex by its part's palette entry (built-in kinds only).
  // `mesh` is the one drawn: one without vertex colours takes a variant that reads none.
  Program* ProgramFor(const Material& m, const PropertySet* overrides, int pointLights, ShaderKind& state,
                      const PropertySet*& defaults, const PartPalette* parts = nullptr, const Mesh* mesh = nullptr);
  // A built-in kind's program, plain or with parts, leaving out what `flags` name; made on
  // first use. One that fails to build is reported once and the full program draws instead.
  Program* Variant(ShaderKind kind, bool parts, int flags);
  static int VariantFlags(const Material& m, const PropertySet* overrides, int pointLights, const Mesh* mesh);
  bool Build(Program& p, const char* defines, const char* vs, const char* fs);
  void Upload(const Mesh& m);
  uint32_t TextureHandle(Texture* t);
  void BindTarget(RenderTexture* rt);
  void FreeReleased();
  void DrawItems(const std::vector<DrawItem>& items, const CameraView& view, const LightData& lights);
  const std::vector<DrawItem>& GroupByProgram(const std::vector<DrawItem>& items, const LightData& lights);
  void ApplyProperties(Program& p, const PropertySet& props, int& nextUnit);

  bool ok_ = false;
  std::string error_;
  // Names of textures and meshes that died since the last frame (they point at it weakly).
  std::shared_ptr<GpuReleaseQueue> released_ = std::make_shared<GpuReleaseQueue>();
  std::unordered_map<int, Program> programs_;
  static constexpr int kPartsVariant = 100;  // added to a kind's key for its parts variant
  static constexpr int kFlagsVariant = 1000;  // times the flags below, added to the key
  static constexpr int kNoDetail = 1, kNoSpecular = 2, kNoPointLights = 4, kNoVertexColor = 8;
  std::vector<int> failedVariants_;
  std::unordered_map<std::string, CustomProgram> custom_;
  Program sprite_;
  uint32_t spriteVao_ = 0, spriteVbo_ = 0;
  std::vector<float> spriteVerts_;
  std::vector<DrawItem> grouped_;  // the solid items grouped by program, kept between frames
  std::vector<int> groupOf_;
  std::vector<std::pair<int, const Program*>> groups_;  // queue and program, by first appearance
  std::vector<Vector4> partColors_, partLooks_;  // a merged draw's per-part values
  std::vector<float> uploadScratch_;  // vertex data of a mesh upload, kept between uploads
  std::vector<DrawItem> skyItem_;
  std::shared_ptr<Mesh> skyMesh_;
  std::shared_ptr<Texture2D> white_, clear_;
  int screenW_ = 0, screenH_ = 0;
};

}  // namespace pw
