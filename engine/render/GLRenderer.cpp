/*
 * Draws camera views and 2D quads with OpenGL 3.3 and reads the finished pixels back. For a view,
 * DrawView binds and clears the target, then sends the solid items, the sky and the blended items
 * through DrawItems, which picks a program, sets its uniforms and uploads the mesh if it changed.
 * GPU names are cached on the meshes and textures themselves, marked with this renderer's release
 * queue as owner; BeginFrame deletes what has been queued there. Every method that touches GL
 * needs this renderer's context to be current.
 */
#include "engine/render/GLRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/ShaderLibrary.h"

namespace pw {

namespace {
// Positions arrive in target pixels with the origin at the bottom left. With uScreen = (800, 600),
// the point (400, 300) becomes (0, 0), the middle of clip space, and (800, 600) becomes (1, 1).
const char* kSpriteVertex = R"(
layout(location=0) in vec2 aPos;
layout(location=1) in vec2 aUV;
layout(location=2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUV;
out vec4 vColor;
void main() {
  vUV = aUV;
  vColor = aColor;
  gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";
const char* kSpriteFragment = R"(
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUV) * vColor; }
)";

// Returns 0 on failure, after deleting the shader and putting the driver's log into err, cut to
// the buffer's size. On success err stays untouched and the caller owns the shader.
uint32_t Compile(GLenum type, const std::string& src, std::string& err) {
  GLuint s = glCreateShader(type);
  const char* c = src.c_str();
  glShaderSource(s, 1, &c, nullptr);
  glCompileShader(s);
  GLint okv = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &okv);
  if (!okv) {
    char log[2048];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    err = log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}
}  // namespace

// Uniform names of the built-in shaders, interned once.
namespace U {
const PropertyId ViewProj = PropertyIds::Of("uViewProj"), CameraPos = PropertyIds::Of("uCameraPos"),
                 LightDir = PropertyIds::Of("uLightDir"), LightColor = PropertyIds::Of("uLightColor"),
                 Ambient = PropertyIds::Of("uAmbient"), PointCount = PropertyIds::Of("uPointCount"),
                 MainTex = PropertyIds::Of("_MainTex"), Detail = PropertyIds::Of("_Detail"),
                 TextColor = PropertyIds::Of("_TextColor"), Color = PropertyIds::Of("_Color"), Model = PropertyIds::Of("uModel"),
                 NormalMat = PropertyIds::Of("uNormalMat"), Screen = PropertyIds::Of("uScreen"), Tex = PropertyIds::Of("uTex"),
                 PartModel = PropertyIds::Of("uPartModel"), PartNormal = PropertyIds::Of("uPartNormal"),
                 PartST = PropertyIds::Of("uPartST"), Shininess = PropertyIds::Of("_Shininess"),
                 PartColor = PropertyIds::Of("uPartColor"), PartLook = PropertyIds::Of("uPartLook");
// "uPointPos[i]", "uPointColor[i]", "uPointRange[i]" for each point light.
struct PointNames {
  PropertyId pos[LightData::kMaxPointLights], color[LightData::kMaxPointLights], range[LightData::kMaxPointLights];
  PointNames() {
    for (int i = 0; i < LightData::kMaxPointLights; ++i) {
      std::string idx = "[" + std::to_string(i) + "]";
      pos[i] = PropertyIds::Of("uPointPos" + idx);
      color[i] = PropertyIds::Of("uPointColor" + idx);
      range[i] = PropertyIds::Of("uPointRange" + idx);
    }
  }
};
const PointNames Point;
}  // namespace U

// Looks a location up once per program and name, in a table indexed by the property id: asking for
// id 7 of an empty table grows it to 8 entries. A name the linked program does not use gives -1,
// which the glUniform calls ignore. Locations belong to one linked program, so a rebuilt program
// must start with an empty table.
int GLRenderer::Program::Loc(PropertyId name) {
  if (name >= locations.size()) locations.resize(name + 1, kUnknown);
  int& l = locations[name];
  if (l == kUnknown) l = glGetUniformLocation(id, PropertyIds::Name(name).c_str());
  return l;
}

bool GLRenderer::Build(Program& p, const char* defines, const char* vs, const char* fs) {
  // GLSL wants #version ahead of everything else, so the defines go between it and the source,
  // which must not carry a #version of its own.
  std::string head = std::string("#version 330 core\n") + defines;
  std::string err;
  uint32_t v = Compile(GL_VERTEX_SHADER, head + vs, err);
  uint32_t f = v ? Compile(GL_FRAGMENT_SHADER, head + fs, err) : 0;
  if (!v || !f) {
    error_ = "shader: " + err;
    return false;
  }
  p.id = glCreateProgram();
  glAttachShader(p.id, v);
  glAttachShader(p.id, f);
  glLinkProgram(p.id);
  // An attached shader is merely marked for deletion here and goes away with the program.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint okv = 0;
  glGetProgramiv(p.id, GL_LINK_STATUS, &okv);
  // A failed link returns with p.id still set; Variant deletes it at once, while a custom
  // program's is deleted at its next revision or in the destructor.
  if (!okv) {
    char log[2048];
    glGetProgramInfoLog(p.id, sizeof log, nullptr, log);
    error_ = std::string("shader link: ") + log;
    return false;
  }
  return true;
}

GLRenderer::GLRenderer() {
  if (epoxy_gl_version() < 33) {
    error_ = "OpenGL 3.3 is needed";
    return;
  }
  struct Variant {
    ShaderKind k;
    const char* defines;
  };
  // These entries are stored under the bare kind number, which is the key Variant computes for no
  // flags and no parts. Variant never builds those keys itself, so a kind missing from this list
  // would draw nothing.
  for (Variant v : {Variant{ShaderKind::Lit, "#define LIT\n"}, Variant{ShaderKind::Unlit, ""},
                    Variant{ShaderKind::Transparent, "#define LIT\n"}, Variant{ShaderKind::Additive, ""},
                    Variant{ShaderKind::UnlitTransparent, ""}, Variant{ShaderKind::Skybox, "#define SKY\n"}}) {
    if (!Build(programs_[static_cast<int>(v.k)], v.defines, ShaderLibrary::StandardVertex(),
               ShaderLibrary::StandardFragment()))
      return;
  }
  if (!Build(sprite_, "", kSpriteVertex, kSpriteFragment)) return;
  glGenVertexArrays(1, &spriteVao_);
  glGenBuffers(1, &spriteVbo_);
  glBindVertexArray(spriteVao_);
  glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
  glEnableVertexAttribArray(0);
  // A sprite vertex is 8 floats, 32 bytes: position at float 0, texture coordinates at 2, colour
  // at 4. DrawSprites must write them in this order. The vertex array remembers the buffer bound
  // at this call.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 8 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<void*>(2 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<void*>(4 * sizeof(float)));
  glBindVertexArray(0);
  // White is bound where no main texture is given, since multiplying by it changes nothing.
  white_ = Texture2D::Create(1, 1, Color::White());
  clear_ = Texture2D::Create(1, 1, Color::Clear());
  skyMesh_ = Mesh::Sphere(1.0f, 24, 12);
  // Reached only when every program above was built; each early return leaves its reason in
  // error_.
  ok_ = true;
}

GLRenderer::~GLRenderer() {
  {
    for (auto& [k, p] : programs_)
      if (p.id) glDeleteProgram(p.id);
    for (auto& [name, c] : custom_)
      if (c.program.id) glDeleteProgram(c.program.id);
    if (sprite_.id) glDeleteProgram(sprite_.id);
    if (spriteVao_) glDeleteVertexArrays(1, &spriteVao_);
    if (spriteVbo_) glDeleteBuffers(1, &spriteVbo_);
    FreeReleased();
  }
}

namespace {
// The texture a draw binds under a name: the overrides' when they name it, else the material's.
const Texture* EffectiveTexture(const Material& m, const PropertySet* overrides, PropertyId name) {
  for (const PropertySet* set : {overrides, static_cast<const PropertySet*>(&m)}) {
    if (!set) continue;
    for (const auto& [id, t] : set->textures())
      if (id == name) return t.get();
  }
  return nullptr;
}
// Returns false and leaves out untouched when neither set names the property.
bool EffectiveFloat(const Material& m, const PropertySet* overrides, PropertyId name, float& out) {
  for (const PropertySet* set : {overrides, static_cast<const PropertySet*>(&m)}) {
    if (!set) continue;
    for (const auto& [id, v] : set->floats())
      if (id == name) {
        out = v;
        return true;
      }
  }
  return false;
}
}  // namespace

int GLRenderer::VariantFlags(const Material& m, const PropertySet* overrides, int pointLights, const Mesh* mesh) {
  // Only what would add exactly nothing is left out: a detail sample of the clear texture
  // (alpha 0), a specular term times a shininess of 0, a loop over no point lights, the white
  // of a mesh without vertex colours (a software renderer sets up and interpolates each
  // varying of every triangle).
  int flags = 0;
  if (!EffectiveTexture(m, overrides, U::Detail)) flags |= kNoDetail;
  // Without a mesh to look at, the vertex colour code is kept.
  if (mesh && mesh->colors.empty()) flags |= kNoVertexColor;
  const bool lit = m.shader == ShaderKind::Lit || m.shader == ShaderKind::Transparent;
  if (lit) {
    float shininess = 0;
    // Specular is dropped only when a shininess of exactly 0 is named; an unset one keeps the
    // code, as the value is then not known here.
    if (EffectiveFloat(m, overrides, U::Shininess, shininess) && shininess == 0.0f) flags |= kNoSpecular;
    if (pointLights == 0) flags |= kNoPointLights;
  }
  return flags;
}

// Finds or builds the program for a kind, with or without a part palette, and a set of left-out
// features. GroupByProgram and DrawItems hold on to the returned pointers while further variants
// are added, so programs_ must keep its entries in place.
GLRenderer::Program* GLRenderer::Variant(ShaderKind kind, bool parts, int flags) {
  const int base = static_cast<int>(kind) + (parts ? kPartsVariant : 0);
  // The key is unique as long as kind plus kPartsVariant stays below kFlagsVariant.
  const int key = base + flags * kFlagsVariant;
  auto it = programs_.find(key);
  if (it != programs_.end()) return &it->second;
  if (flags == 0 && !parts) return nullptr;  // the plain kinds are built up front
  // A failed variant is not compiled again. With flags it falls back to the one without, which
  // gives the same picture with more work; without flags there is nothing left to fall back to,
  // and the items are skipped.
  if (std::find(failedVariants_.begin(), failedVariants_.end(), key) != failedVariants_.end())
    return flags ? Variant(kind, parts, 0) : nullptr;
  // Made on first use: runs that draw no figure never compile the parts variants.
  std::string defines = kind == ShaderKind::Lit || kind == ShaderKind::Transparent ? "#define LIT\n" : "";
  if (kind == ShaderKind::Skybox) defines = "#define SKY\n";
  if (parts) defines += "#define PARTS\n";
  if (flags & kNoDetail) defines += "#define NO_DETAIL\n";
  if (flags & kNoSpecular) defines += "#define NO_SPECULAR\n";
  if (flags & kNoPointLights) defines += "#define NO_POINT_LIGHTS\n";
  if (flags & kNoVertexColor) defines += "#define NO_VERTEX_COLOR\n";
  Program& p = programs_[key];
  // error_ is put back after a failure, because a missing variant is logged and survived, unlike a
  // failure in the constructor.
  std::string keep = error_;
  if (!Build(p, defines.c_str(), ShaderLibrary::StandardVertex(), ShaderLibrary::StandardFragment())) {
    Log::Error(std::string(parts ? "merged parts" : "shader") + " program variant: " + error_);
    error_ = keep;
    if (p.id) glDeleteProgram(p.id);
    // The entry goes before the fallback runs; left in place, the lookup above would hand out a
    // program that was never linked.
    programs_.erase(key);
    failedVariants_.push_back(key);
    return flags ? Variant(kind, parts, 0) : nullptr;
  }
  return &p;
}

// Picks the program for one draw and reports through state how to blend and cull, and through
// defaults the values a custom program brings along (null for built-in kinds). A nullptr result
// means the item cannot be drawn and is skipped.
GLRenderer::Program* GLRenderer::ProgramFor(const Material& m, const PropertySet* overrides, int pointLights,
                                            ShaderKind& state, const PropertySet*& defaults, const PartPalette* parts,
                                            const Mesh* mesh) {
  state = m.shader;
  defaults = nullptr;
  if (parts) {
    if (m.shader != ShaderKind::Lit && m.shader != ShaderKind::Unlit) return nullptr;
    // With a palette, shininess is a per-part value, so the palette's shiny decides about specular
    // and not the material. A material with shininess 0 still gets the specular code if the
    // palette says a part shines.
    int flags = VariantFlags(m, overrides, pointLights, mesh) & ~kNoSpecular;
    if (m.shader == ShaderKind::Lit && !parts->shiny) flags |= kNoSpecular;
    return Variant(m.shader, true, flags);
  }
  if (m.shader == ShaderKind::Skybox) return Variant(m.shader, false, 0);
  if (m.shader != ShaderKind::Custom) return Variant(m.shader, false, VariantFlags(m, overrides, pointLights, mesh));
  const ShaderLibrary* library = Engine::HasCurrent() ? Engine::Current().GetSystem<ShaderLibrary>() : nullptr;
  const ShaderProgramSource* src = library ? library->Find(m.program) : nullptr;
  // Checked before custom_ is touched, so an unregistered name leaves no entry behind.
  if (!src) return nullptr;
  CustomProgram& c = custom_[m.program];
  int revision = library->Revision(m.program);
  if (c.revision != revision) {
    // Built on first use and again after the program is registered anew; a broken one is
    // reported once per revision and its materials draw nothing.
    if (c.program.id) glDeleteProgram(c.program.id);
    // A fresh Program also drops the cached uniform locations, which would be wrong for the new
    // link.
    c.program = Program{};
    c.revision = revision;
    std::string keep = error_;
    c.failed = !Build(c.program, src->defines.c_str(), src->vertex.c_str(), src->fragment.c_str());
    if (c.failed) Log::Error("shader program \"" + m.program + "\": " + error_);
    error_ = keep;
  }
  if (c.failed) return nullptr;
  // The material's own kind is just Custom here, so blending, depth writes and culling follow the
  // kind the program was registered with.
  state = src->state;
  defaults = &src->defaults;
  return &c.program;
}

// Brings the mesh's GPU copy up to date and returns early when its version is unchanged. The
// vertex array may be left bound or not, so callers bind it themselves before drawing. The
// const_cast is for the cached GPU fields.
void GLRenderer::Upload(const Mesh& cm) {
  Mesh& m = const_cast<Mesh&>(cm);
  // Names made by another renderer mean nothing in this one; they are forgotten, not deleted,
  // since the same numbers may belong to other objects here.
  if (!SameGpuOwner(m.gpuOwner, released_)) {
    m.gpuVao = m.gpuVbo = m.gpuIbo = 0;
    m.gpuVersion = 0;
    m.gpuVertexCapacity = m.gpuIndexCapacity = 0;
  }
  if (m.gpuVao && m.gpuVersion == m.version()) return;
  const bool parts = !m.partIndices.empty();
  // A vertex is position 3, normal 3, texture coordinates 2 and colour 4, which makes 12 floats or
  // 48 bytes. The part index adds a 13th float, for 52 bytes.
  const size_t floats = parts ? 13 : 12;
  if (!m.gpuVao) {
    glGenVertexArrays(1, &m.gpuVao);
    glGenBuffers(1, &m.gpuVbo);
    glGenBuffers(1, &m.gpuIbo);
    glBindVertexArray(m.gpuVao);
    glBindBuffer(GL_ARRAY_BUFFER, m.gpuVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.gpuIbo);
    m.gpuOwner = released_;
  } else {
    // The index buffer needs no binding of its own here: a vertex array remembers it. The plain
    // array buffer binding is not part of that state and has to be set again.
    glBindVertexArray(m.gpuVao);
    glBindBuffer(GL_ARRAY_BUFFER, m.gpuVbo);
  }
  // The layout is set at each upload: a mesh may gain or lose its part indices.
  const auto stride = static_cast<GLsizei>(floats * sizeof(float));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
  if (parts) {
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(12 * sizeof(float)));
  } else {
    // Without this, a mesh that lost its part indices would still have attribute 4 reading with
    // the old layout.
    glDisableVertexAttribArray(4);
  }
  size_t n = m.vertices.size();
  std::vector<float>& data = uploadScratch_;
  data.resize(n * floats);
  // Interleaves the separate arrays. Arrays shorter than the vertex list are filled up with an
  // upward normal, zero texture coordinates, white, and part 0, so a mesh needs no more than
  // positions and indices.
  for (size_t i = 0; i < n; ++i) {
    float* d = &data[i * floats];
    std::memcpy(d, &m.vertices[i], 12);
    Vector3 nr = i < m.normals.size() ? m.normals[i] : Vec3::Up;
    std::memcpy(d + 3, &nr, 12);
    Vector2 uv = i < m.uvs.size() ? m.uvs[i] : Vector2(0);
    std::memcpy(d + 6, &uv, 8);
    Color c = i < m.colors.size() ? m.colors[i] : Color::White();
    d[8] = c.r;
    d[9] = c.g;
    d[10] = c.b;
    d[11] = c.a;
    if (parts) d[12] = i < m.partIndices.size() ? m.partIndices[i] : 0.0f;
  }
  GLenum usage = m.dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW;
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(uint32_t)), m.indices.data(), usage);
  m.gpuVersion = m.version();
}

// Returns the GL name for a texture, creating or refreshing it first; null gives 0. It may bind
// the texture on whichever unit is active, so callers select their unit before calling.
uint32_t GLRenderer::TextureHandle(Texture* t) {
  if (!t) return 0;
  if (!SameGpuOwner(t->gpuOwner, released_)) {
    t->gpuHandle = 0;
    t->gpuVersion = 0;
    if (auto* rt = dynamic_cast<RenderTexture*>(t)) rt->gpuFramebuffer = rt->gpuDepth = 0;
  }
  // These settings apply to the bound texture, so it has to run after glBindTexture. Render
  // textures get no mipmap filter, because no mipmaps are made for them and a mipmapped filter
  // would leave the texture incomplete.
  auto filter = [&] {
    GLint f = t->filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint minf = t->mipmaps && !t->isRenderTexture() ? (f == GL_NEAREST ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR) : f;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minf);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    GLint w = t->wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
  };
  if (auto* rt = dynamic_cast<RenderTexture*>(t)) {
    if (!rt->gpuHandle) {
      glGenTextures(1, &rt->gpuHandle);
      glBindTexture(GL_TEXTURE_2D, rt->gpuHandle);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rt->width(), rt->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      filter();
      glGenFramebuffers(1, &rt->gpuFramebuffer);
      glBindFramebuffer(GL_FRAMEBUFFER, rt->gpuFramebuffer);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, rt->gpuHandle, 0);
      if (rt->hasDepth()) {
        glGenRenderbuffers(1, &rt->gpuDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, rt->gpuDepth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, rt->width(), rt->height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, rt->gpuDepth);
      }
      // Start transparent, so a name texture nobody drew yet shows nothing.
      glClearColor(0, 0, 0, 0);
      glClear(GL_COLOR_BUFFER_BIT);
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      rt->gpuOwner = released_;
    }
    return rt->gpuHandle;
  }
  auto* t2 = static_cast<Texture2D*>(t);
  if (t2->gpuHandle && t2->gpuVersion == t2->version()) return t2->gpuHandle;
  // Must be read before MarkUploaded, which comes after the pixels have been sent.
  const Texture2D::ChangedBlock changed = t2->changedSinceUpload();
  const bool whole = !t2->gpuHandle || changed.all;
  if (!t2->gpuHandle) glGenTextures(1, &t2->gpuHandle);
  glBindTexture(GL_TEXTURE_2D, t2->gpuHandle);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (whole) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t2->width(), t2->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 t2->pixels().empty() ? nullptr : t2->pixels().data());
  } else if (changed.w > 0 && changed.h > 0) {
    // Only the changed block, read out of the whole CPU image.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, t2->width());
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, changed.x);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, changed.y);
    glTexSubImage2D(GL_TEXTURE_2D, 0, changed.x, changed.y, changed.w, changed.h, GL_RGBA, GL_UNSIGNED_BYTE,
                    t2->pixels().data());
    // Unpack settings belong to the context, not the texture; left set, they would shift the next
    // full upload.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  }
  t2->MarkUploaded();
  filter();
  // Mipmaps are derived from level 0, so even a small changed block needs them made again.
  if (t2->mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  t2->gpuVersion = t2->version();
  t2->gpuOwner = released_;
  return t2->gpuHandle;
}

// Deletes the GL names queued by released objects. It runs from BeginFrame and the destructor,
// where the context is expected to be current.
void GLRenderer::FreeReleased() {
  GpuReleaseQueue& q = *released_;
  auto count = [](const std::vector<uint32_t>& v) { return static_cast<GLsizei>(v.size()); };
  if (!q.textures.empty()) glDeleteTextures(count(q.textures), q.textures.data());
  if (!q.buffers.empty()) glDeleteBuffers(count(q.buffers), q.buffers.data());
  if (!q.vertexArrays.empty()) glDeleteVertexArrays(count(q.vertexArrays), q.vertexArrays.data());
  if (!q.framebuffers.empty()) glDeleteFramebuffers(count(q.framebuffers), q.framebuffers.data());
  if (!q.renderbuffers.empty()) glDeleteRenderbuffers(count(q.renderbuffers), q.renderbuffers.data());
  // The queue must be emptied: GL may hand a deleted name out again, and a second delete would
  // then hit a living object.
  q = {};
}

void GLRenderer::BeginFrame(int w, int h) {
  screenW_ = w;
  screenH_ = h;
  FreeReleased();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, w, h);
  // glClear respects both the scissor box and the depth mask, so leftovers from earlier drawing
  // are reset before it.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GLRenderer::BindTarget(RenderTexture* rt) {
  if (rt) {
    // Has to come before the bind: on first use it creates the framebuffer and leaves the window's
    // bound.
    TextureHandle(rt);
    glBindFramebuffer(GL_FRAMEBUFFER, rt->gpuFramebuffer);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
}

// Sets the properties the program has and skips the rest. Called for defaults, material and
// overrides in turn, so a later set wins. nextUnit runs on across those calls: a texture given by
// the material on unit 2 and again by the overrides goes to unit 3, and the sampler ends up
// pointing there.
void GLRenderer::ApplyProperties(Program& p, const PropertySet& props, int& nextUnit) {
  for (const auto& [name, v] : props.floats()) {
    int l = p.Loc(name);
    if (l >= 0) glUniform1f(l, v);
  }
  for (const auto& [name, v] : props.vectors()) {
    int l = p.Loc(name);
    if (l >= 0) glUniform4f(l, v.x, v.y, v.z, v.w);
  }
  for (const auto& [name, t] : props.textures()) {
    int l = p.Loc(name);
    if (l < 0) continue;
    int unit = name == U::MainTex ? 0 : (name == U::Detail ? 1 : nextUnit++);
    // Starting from 2, units 2 to 7 leave room for six textures besides the main and detail ones;
    // further ones are not bound.
    if (unit > 7) continue;
    // Selected before TextureHandle is called, because an upload in there binds to the active unit
    // and would otherwise replace another unit's texture.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, t ? TextureHandle(t.get()) : (unit == 1 ? TextureHandle(clear_.get()) : TextureHandle(white_.get())));
    glUniform1i(l, unit);
  }
}

// Draws the items in the order given. Program, material and blend state are set again only where
// they change, so neighbours that share them cost less.
void GLRenderer::DrawItems(const std::vector<DrawItem>& items, const CameraView& view, const LightData& L) {
  Program* current = nullptr;
  const Material* lastMat = nullptr;
  for (const DrawItem& d : items) {
    if (!d.mesh || !d.material || d.mesh->indices.empty()) continue;
    ShaderKind state;
    const PropertySet* defaults;
    const PartPalette* parts = d.parts && d.parts->count > 0 && !d.mesh->partIndices.empty() ? d.parts : nullptr;
    // An item with a palette that is empty, or whose mesh has no part indices, is dropped; its
    // model matrix is not used as a substitute.
    if (d.parts && !parts) continue;
    Program* p = ProgramFor(*d.material, d.overrides, L.pointCount, state, defaults, parts, d.mesh);
    if (!p) continue;
    // Uniform values are stored per program, so view and lights are sent at each switch, and
    // lastMat is cleared to have the material sent as well.
    if (p != current) {
      current = p;
      lastMat = nullptr;
      glUseProgram(p->id);
      glUniformMatrix4fv(p->Loc(U::ViewProj), 1, GL_FALSE, &view.viewProjection[0][0]);
      glUniform3f(p->Loc(U::CameraPos), view.position.x, view.position.y, view.position.z);
      glUniform3f(p->Loc(U::LightDir), L.directionToLight.x, L.directionToLight.y, L.directionToLight.z);
      glUniform3f(p->Loc(U::LightColor), L.directionalColor.r, L.directionalColor.g, L.directionalColor.b);
      glUniform3f(p->Loc(U::Ambient), L.ambient.r, L.ambient.g, L.ambient.b);
      glUniform1i(p->Loc(U::PointCount), L.pointCount);
      for (int i = 0; i < L.pointCount; ++i) {
        glUniform3f(p->Loc(U::Point.pos[i]), L.pointPosition[i].x, L.pointPosition[i].y, L.pointPosition[i].z);
        glUniform3f(p->Loc(U::Point.color[i]), L.pointColor[i].r, L.pointColor[i].g, L.pointColor[i].b);
        glUniform1f(p->Loc(U::Point.range[i]), std::max(0.01f, L.pointRange[i]));
      }
    }
    const Material& mat = *d.material;
    if (&mat != lastMat || d.overrides) {
      // Defaults for what a material may leave unset, then the material, then the overrides.
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, TextureHandle(white_.get()));
      glUniform1i(p->Loc(U::MainTex), 0);
      glActiveTexture(GL_TEXTURE1);
      glBindTexture(GL_TEXTURE_2D, TextureHandle(clear_.get()));
      glUniform1i(p->Loc(U::Detail), 1);
      glUniform4f(p->Loc(U::TextColor), 1, 1, 1, 1);
      int unit = 2;
      if (defaults) ApplyProperties(*p, *defaults, unit);
      ApplyProperties(*p, mat, unit);
      if (d.overrides) ApplyProperties(*p, *d.overrides, unit);
      // Overrides leave their values in the program. Forgetting the material makes the next item
      // apply its own in full, even if it shares this one.
      lastMat = d.overrides ? nullptr : &mat;
      // The sky sphere is seen from inside, where culling would remove it.
      bool cull = !mat.doubleSided && state != ShaderKind::Skybox;
      if (cull) glEnable(GL_CULL_FACE); else glDisable(GL_CULL_FACE);
      switch (state) {
        case ShaderKind::Transparent:
        case ShaderKind::UnlitTransparent:
          glEnable(GL_BLEND);
          // Alpha gets factors of its own so that a transparent target collects true coverage:
          // alpha 0.5 over 0 gives 0.5, where GL_SRC_ALPHA would give 0.25.
          glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
          // Blended surfaces test depth but do not write it, so one does not hide another drawn
          // after it.
          glDepthMask(GL_FALSE);
          break;
        case ShaderKind::Additive:
          glEnable(GL_BLEND);
          glBlendFunc(GL_SRC_ALPHA, GL_ONE);
          glDepthMask(GL_FALSE);
          break;
        case ShaderKind::Skybox:
          glDisable(GL_BLEND);
          glDepthMask(GL_FALSE);
          break;
        default:
          glDisable(GL_BLEND);
          glDepthMask(GL_TRUE);
      }
    }
    if (parts) {
      // The palette count is capped at kMaxParts, the most the part uniforms are sent for.
      const GLsizei n = std::min(parts->count, PartPalette::kMaxParts);
      glUniformMatrix4fv(p->Loc(U::PartModel), n, GL_FALSE, &parts->models[0][0][0]);
      glUniformMatrix3fv(p->Loc(U::PartNormal), n, GL_FALSE, &parts->normals[0][0][0]);
      glUniform4fv(p->Loc(U::PartST), n, &parts->mainTexST[0][0]);
      // Without per-part values every part shows the material's.
      partColors_.resize(n);
      partLooks_.resize(n);
      const Color c = mat.GetColor(U::Color);
      float shininess = mat.GetFloat(U::Shininess);
      if (d.overrides && d.overrides->HasProperty(U::Shininess)) shininess = d.overrides->GetFloat(U::Shininess);
      Vector4 color(c.r, c.g, c.b, c.a);
      // The same precedence as for single draws: an override's colour replaces the material's, and
      // a palette's per-part colours, if present, replace both.
      if (d.overrides && d.overrides->HasProperty(U::Color)) color = d.overrides->GetVector(U::Color);
      for (GLsizei i = 0; i < n; ++i) {
        partColors_[i] = parts->colors ? parts->colors[i] : color;
        partLooks_[i] = parts->looks ? parts->looks[i] : Vector4(shininess, 1, 0, 0);
      }
      glUniform4fv(p->Loc(U::PartColor), n, &partColors_[0][0]);
      glUniform4fv(p->Loc(U::PartLook), n, &partLooks_[0][0]);
    } else {
      glUniformMatrix4fv(p->Loc(U::Model), 1, GL_FALSE, &d.model[0][0]);
      // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
      // halves a normal's x part. It needs an invertible model matrix.
      glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(d.model)));
      glUniformMatrix3fv(p->Loc(U::NormalMat), 1, GL_FALSE, &nm[0][0]);
    }
    Upload(*d.mesh);
    glBindVertexArray(d.mesh->gpuVao);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.mesh->indices.size()), GL_UNSIGNED_INT, nullptr);
    ++drawCalls;
  }
  glBindVertexArray(0);
  // Depth writes go back on, since a blended last item turned them off and a later depth clear
  // would have no effect.
  glDepthMask(GL_TRUE);
}

// Returns items itself when it is already in group order, else grouped_, which the next call
// overwrites.
const std::vector<DrawItem>& GLRenderer::GroupByProgram(const std::vector<DrawItem>& items, const LightData& L) {
  // The solid items come sorted by kind, then front to back; a material's program variant may
  // differ from its neighbour's, and under a software renderer each switch of program costs the
  // calling thread a new shader state. So each queue's items of one program go together, the
  // programs in the order they first appear and front to back within each.
  groupOf_.clear();
  groups_.clear();
  for (const DrawItem& d : items) {
    const Program* p = nullptr;
    if (d.mesh && d.material) {
      ShaderKind state;
      const PropertySet* defaults;
      // This test must match the one in DrawItems, or the items would be grouped by a program
      // other than the one they are drawn with.
      const PartPalette* parts = d.parts && d.parts->count > 0 && !d.mesh->partIndices.empty() ? d.parts : nullptr;
      p = ProgramFor(*d.material, d.overrides, L.pointCount, state, defaults, parts, d.mesh);
    }
    size_t g = 0;
    while (g < groups_.size() && !(groups_[g].first == d.queue && groups_[g].second == p)) ++g;
    if (g == groups_.size()) groups_.emplace_back(d.queue, p);
    groupOf_.push_back(static_cast<int>(g));
  }
  // For programs A, B, A the group numbers are 0, 1, 0, which is not sorted, so the list is
  // rebuilt as A, A, B. One pass per group keeps the order inside it.
  if (std::is_sorted(groupOf_.begin(), groupOf_.end())) return items;
  grouped_.clear();
  for (size_t g = 0; g < groups_.size(); ++g)
    for (size_t i = 0; i < items.size(); ++i)
      if (groupOf_[i] == static_cast<int>(g)) grouped_.push_back(items[i]);
  return grouped_;
}

// Draws one camera's view in three passes: solid, sky, blended. The window's framebuffer is bound
// again afterwards.
void GLRenderer::DrawView(const CameraView& view, const LightData& lights, const std::vector<DrawItem>& opaque,
                          const std::vector<DrawItem>& transparent) {
  BindTarget(view.target);
  glViewport(view.x, view.y, view.width, view.height);
  // The viewport does not limit glClear; the scissor box does, so a camera covering part of the
  // target leaves the rest alone.
  glScissor(view.x, view.y, view.width, view.height);
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  GLbitfield clear = 0;
  if (view.clear == CameraClearFlags::SolidColor || view.clear == CameraClearFlags::Skybox) {
    glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
    clear |= GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
  } else if (view.clear == CameraClearFlags::Depth) {
    clear |= GL_DEPTH_BUFFER_BIT;
  }
  if (clear) glClear(clear);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  // Less-or-equal lets the sky pass at the far plane, where its depth equals the cleared value of
  // 1.
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CCW);
  glCullFace(GL_BACK);
  DrawItems(GroupByProgram(opaque, lights), view, lights);
  if (view.skybox) {
    // A sphere around the eye on the far plane, after the solid world and before the blended
    // one: the depth test leaves it only the pixels nothing solid covers, the same picture as
    // drawing it first under everything, without shading the whole screen for it.
    skyItem_.resize(1);
    DrawItem& sky = skyItem_[0];
    sky.mesh = skyMesh_.get();
    sky.material = view.skybox;
    sky.model = glm::translate(Matrix4(1), view.position) * glm::scale(Matrix4(1), Vector3(10.0f));
    DrawItems(skyItem_, view, lights);
  }
  // Not regrouped by program: blending depends on order, so these are drawn as the caller sorted
  // them.
  DrawItems(transparent, view, lights);
  glDisable(GL_BLEND);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Draws quads in list order without a depth test, later ones over earlier ones. w and h are the
// target's size in pixels, the space the corners are given in.
void GLRenderer::DrawSprites(const std::vector<SpriteQuad>& quads, RenderTexture* target, int w, int h) {
  if (quads.empty()) return;
  BindTarget(target);
  glViewport(0, 0, w, h);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(sprite_.id);
  // The shader divides by this size, hence the minimum of 1.
  glUniform2f(sprite_.Loc(U::Screen), static_cast<float>(std::max(1, w)), static_cast<float>(std::max(1, h)));
  glUniform1i(sprite_.Loc(U::Tex), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(spriteVao_);
  glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
  // One vertex buffer for the frame; a draw call per run of quads sharing texture and clip.
  spriteVerts_.clear();
  spriteVerts_.reserve(quads.size() * 6 * 8);
  // Splits a quad into the triangles 0-1-2 and 0-2-3, so the corners have to run around its
  // outline.
  static const int kCorner[6] = {0, 1, 2, 0, 2, 3};
  for (const auto& q : quads)
    for (int c : kCorner)
      spriteVerts_.insert(spriteVerts_.end(), {q.corners[c].x, q.corners[c].y, q.uvs[c].x, q.uvs[c].y, q.color.r,
                                               q.color.g, q.color.b, q.color.a});
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(spriteVerts_.size() * sizeof(float)), spriteVerts_.data(),
               GL_STREAM_DRAW);
  size_t start = 0;
  while (start < quads.size()) {
    size_t end = start + 1;
    // Only neighbours are joined, which keeps the order: textures A, A, B, A take three draws.
    const auto& first = quads[start];
    while (end < quads.size() && quads[end].texture == first.texture && quads[end].clip == first.clip) ++end;
    glBindTexture(GL_TEXTURE_2D, TextureHandle(first.texture ? first.texture.get() : white_.get()));
    if (first.clip) {
      glEnable(GL_SCISSOR_TEST);
      ScreenRect c = *first.clip;
      glScissor(static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)), static_cast<int>(std::ceil(c.width)),
                static_cast<int>(std::ceil(c.height)));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    // Six vertices a quad, so a run starting at quad 2 begins at vertex 12.
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(start * 6), static_cast<GLsizei>((end - start) * 6));
    ++drawCalls;
    start = end;
  }
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Hands the queued commands to the driver without waiting for them; showing the window's image is
// not done here.
void GLRenderer::EndFrame() { glFlush(); }

// Reads a target, or the window if null, as 4 bytes a pixel with the bottom row first. w and h are
// set even when it returns false for an empty size.
bool GLRenderer::ReadPixels(RenderTexture* target, int& w, int& h, std::vector<uint8_t>& rgba) {
  if (target) {
    TextureHandle(target);
    w = target->width();
    h = target->height();
  } else {
    w = screenW_;
    h = screenH_;
  }
  if (w <= 0 || h <= 0) return false;
  while (glGetError() != GL_NO_ERROR) {
  }  // only errors of the read itself count
  BindTarget(target);
  rgba.assign(static_cast<size_t>(w) * h * 4, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!target)
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // the window has no meaningful alpha
  return glGetError() == GL_NO_ERROR;
}

}  // namespace pw
