#include "engine/render/GLRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "engine/core/Log.h"

namespace pw {

namespace {
uint32_t g_context = 0;  // the live renderer's context id; handles of older contexts are stale
uint32_t g_nextContext = 0;
std::vector<uint32_t> g_deadTextures, g_deadBuffers, g_deadVaos, g_deadFbos, g_deadRbos;

void ReleaseTexture(Texture& t) {
  if (t.gpuContext != g_context || g_context == 0) return;
  if (t.gpuHandle) g_deadTextures.push_back(t.gpuHandle);
  if (auto* rt = dynamic_cast<RenderTexture*>(&t)) {
    if (rt->gpuFramebuffer) g_deadFbos.push_back(rt->gpuFramebuffer);
    if (rt->gpuDepth) g_deadRbos.push_back(rt->gpuDepth);
  }
}
void ReleaseMesh(Mesh& m) {
  if (m.gpuContext != g_context || g_context == 0) return;
  g_deadVaos.push_back(m.gpuVao);
  g_deadBuffers.push_back(m.gpuVbo);
  g_deadBuffers.push_back(m.gpuIbo);
}

const char* kVertex = R"(
layout(location=0) in vec3 aPos;
layout(location=1) in vec3 aNormal;
layout(location=2) in vec2 aUV;
layout(location=3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
uniform vec4 _MainTex_ST;
uniform vec4 _BallPosition;
uniform float _MoveNet;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUV;
out vec2 vUV2;
out vec4 vColor;
void main() {
  vec3 p = aPos;
#ifdef NET
  // The net bulges around the ball: vertices near the ball's height and width follow its depth.
  vec3 b = _BallPosition.xyz;
  float d = length(p.yz - b.yz);
  float w = _MoveNet * exp(-d * d * 1.2);
  p.x += b.x * w;
#endif
  vec4 world = uModel * vec4(p, 1.0);
  vWorld = world.xyz;
  vNormal = normalize(uNormalMat * aNormal);
  vUV = aUV * _MainTex_ST.xy + _MainTex_ST.zw;
  vUV2 = aUV;
  vColor = aColor;
  gl_Position = uViewProj * world;
}
)";

const char* kFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUV;
in vec2 vUV2;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform sampler2D _Detail;
uniform vec4 _Color;
uniform vec4 _TextColor;
uniform float _Shininess;
uniform vec3 uCameraPos;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uPointCount;
uniform vec3 uPointPos[4];
uniform vec3 uPointColor[4];
uniform float uPointRange[4];
out vec4 fragColor;
void main() {
  vec4 base = texture(_MainTex, vUV) * _Color * vColor;
  vec4 detail = texture(_Detail, vUV2);
  base.rgb = mix(base.rgb, detail.rgb * _TextColor.rgb, detail.a * _TextColor.a);
#ifdef ALPHATEST
  if (base.a < 0.4) discard;
#endif
#ifdef LIT
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 v = normalize(uCameraPos - vWorld);
  vec3 light = uAmbient;
  float nl = max(dot(n, uLightDir), 0.0);
  light += uLightColor * nl;
  vec3 h = normalize(uLightDir + v);
  float specTerm = pow(max(dot(n, h), 0.0), 8.0 + 56.0 * _Shininess) * _Shininess * step(0.0, nl);
  vec3 specular = uLightColor * specTerm * 0.5;
  for (int i = 0; i < uPointCount; ++i) {
    vec3 d = uPointPos[i] - vWorld;
    float dist = length(d);
    float att = clamp(1.0 - dist / uPointRange[i], 0.0, 1.0);
    att *= att;
    light += uPointColor[i] * max(dot(n, d / max(dist, 1e-4)), 0.0) * att;
  }
  fragColor = vec4(base.rgb * light + specular, base.a);
#else
  fragColor = base;
#endif
}
)";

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

int GLRenderer::Program::Loc(const std::string& name) {
  auto it = locations.find(name);
  if (it != locations.end()) return it->second;
  int l = glGetUniformLocation(id, name.c_str());
  locations.emplace(name, l);
  return l;
}

bool GLRenderer::Build(Program& p, const char* defines, const char* vs, const char* fs) {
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
  glDeleteShader(v);
  glDeleteShader(f);
  GLint okv = 0;
  glGetProgramiv(p.id, GL_LINK_STATUS, &okv);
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
  context_ = ++g_nextContext;
  g_context = context_;
  Texture::releaseHook = ReleaseTexture;
  Mesh::releaseHook = ReleaseMesh;
  struct Variant {
    ShaderKind k;
    const char* defines;
  };
  for (Variant v : {Variant{ShaderKind::Lit, "#define LIT\n"}, Variant{ShaderKind::Unlit, ""},
                    Variant{ShaderKind::Transparent, "#define LIT\n"}, Variant{ShaderKind::Additive, ""},
                    Variant{ShaderKind::UnlitTransparent, ""}, Variant{ShaderKind::Skybox, ""},
                    Variant{ShaderKind::Net, "#define LIT\n#define NET\n#define ALPHATEST\n"}}) {
    if (!Build(programs_[static_cast<int>(v.k)], v.defines, kVertex, kFragment)) return;
  }
  if (!Build(sprite_, "", kSpriteVertex, kSpriteFragment)) return;
  glGenVertexArrays(1, &spriteVao_);
  glGenBuffers(1, &spriteVbo_);
  glBindVertexArray(spriteVao_);
  glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 8 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<void*>(2 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<void*>(4 * sizeof(float)));
  glBindVertexArray(0);
  white_ = Texture2D::Create(1, 1, Color::White());
  clear_ = Texture2D::Create(1, 1, Color::Clear());
  skyMesh_ = Mesh::Sphere(1.0f, 24, 12);
  ok_ = true;
}

GLRenderer::~GLRenderer() {
  if (g_context == context_) {
    for (auto& [k, p] : programs_)
      if (p.id) glDeleteProgram(p.id);
    if (sprite_.id) glDeleteProgram(sprite_.id);
    if (spriteVao_) glDeleteVertexArrays(1, &spriteVao_);
    if (spriteVbo_) glDeleteBuffers(1, &spriteVbo_);
    g_context = 0;
    Texture::releaseHook = nullptr;
    Mesh::releaseHook = nullptr;
    g_deadTextures.clear();
    g_deadBuffers.clear();
    g_deadVaos.clear();
    g_deadFbos.clear();
    g_deadRbos.clear();
  }
}

GLRenderer::Program* GLRenderer::ProgramFor(ShaderKind k) {
  auto it = programs_.find(static_cast<int>(k));
  return it == programs_.end() ? nullptr : &it->second;
}

void GLRenderer::Upload(const Mesh& cm) {
  Mesh& m = const_cast<Mesh&>(cm);
  if (m.gpuContext != context_) {
    m.gpuVao = m.gpuVbo = m.gpuIbo = 0;
    m.gpuVersion = 0;
    m.gpuVertexCapacity = m.gpuIndexCapacity = 0;
  }
  if (m.gpuVao && m.gpuVersion == m.version()) return;
  if (!m.gpuVao) {
    glGenVertexArrays(1, &m.gpuVao);
    glGenBuffers(1, &m.gpuVbo);
    glGenBuffers(1, &m.gpuIbo);
    glBindVertexArray(m.gpuVao);
    glBindBuffer(GL_ARRAY_BUFFER, m.gpuVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.gpuIbo);
    const GLsizei stride = 12 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
    m.gpuContext = context_;
  } else {
    glBindVertexArray(m.gpuVao);
    glBindBuffer(GL_ARRAY_BUFFER, m.gpuVbo);
  }
  size_t n = m.vertices.size();
  std::vector<float> data(n * 12);
  for (size_t i = 0; i < n; ++i) {
    float* d = &data[i * 12];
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
  }
  GLenum usage = m.dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW;
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(uint32_t)), m.indices.data(), usage);
  m.gpuVersion = m.version();
}

uint32_t GLRenderer::TextureHandle(Texture* t) {
  if (!t) return 0;
  if (t->gpuContext != context_) {
    t->gpuHandle = 0;
    t->gpuVersion = 0;
    if (auto* rt = dynamic_cast<RenderTexture*>(t)) rt->gpuFramebuffer = rt->gpuDepth = 0;
  }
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
      rt->gpuContext = context_;
    }
    return rt->gpuHandle;
  }
  auto* t2 = static_cast<Texture2D*>(t);
  if (t2->gpuHandle && t2->gpuVersion == t2->version()) return t2->gpuHandle;
  if (!t2->gpuHandle) glGenTextures(1, &t2->gpuHandle);
  glBindTexture(GL_TEXTURE_2D, t2->gpuHandle);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t2->width(), t2->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               t2->pixels().empty() ? nullptr : t2->pixels().data());
  filter();
  if (t2->mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  t2->gpuVersion = t2->version();
  t2->gpuContext = context_;
  return t2->gpuHandle;
}

void GLRenderer::BeginFrame(int w, int h) {
  screenW_ = w;
  screenH_ = h;
  if (!g_deadTextures.empty()) glDeleteTextures(static_cast<GLsizei>(g_deadTextures.size()), g_deadTextures.data());
  if (!g_deadBuffers.empty()) glDeleteBuffers(static_cast<GLsizei>(g_deadBuffers.size()), g_deadBuffers.data());
  if (!g_deadVaos.empty()) glDeleteVertexArrays(static_cast<GLsizei>(g_deadVaos.size()), g_deadVaos.data());
  if (!g_deadFbos.empty()) glDeleteFramebuffers(static_cast<GLsizei>(g_deadFbos.size()), g_deadFbos.data());
  if (!g_deadRbos.empty()) glDeleteRenderbuffers(static_cast<GLsizei>(g_deadRbos.size()), g_deadRbos.data());
  g_deadTextures.clear();
  g_deadBuffers.clear();
  g_deadVaos.clear();
  g_deadFbos.clear();
  g_deadRbos.clear();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, w, h);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GLRenderer::BindTarget(RenderTexture* rt) {
  if (rt) {
    TextureHandle(rt);
    glBindFramebuffer(GL_FRAMEBUFFER, rt->gpuFramebuffer);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
}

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
    int unit = name == "_MainTex" ? 0 : (name == "_Detail" ? 1 : nextUnit++);
    if (unit > 7) continue;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, t ? TextureHandle(t.get()) : (unit == 1 ? TextureHandle(clear_.get()) : TextureHandle(white_.get())));
    glUniform1i(l, unit);
  }
}

void GLRenderer::DrawItems(const std::vector<DrawItem>& items, const CameraView& view, const LightData& L) {
  Program* current = nullptr;
  const Material* lastMat = nullptr;
  for (const DrawItem& d : items) {
    if (!d.mesh || !d.material || d.mesh->indices.empty()) continue;
    Program* p = ProgramFor(d.material->shader);
    if (!p) continue;
    if (p != current) {
      current = p;
      lastMat = nullptr;
      glUseProgram(p->id);
      glUniformMatrix4fv(p->Loc("uViewProj"), 1, GL_FALSE, &view.viewProjection[0][0]);
      glUniform3f(p->Loc("uCameraPos"), view.position.x, view.position.y, view.position.z);
      glUniform3f(p->Loc("uLightDir"), L.directionToLight.x, L.directionToLight.y, L.directionToLight.z);
      glUniform3f(p->Loc("uLightColor"), L.directionalColor.r, L.directionalColor.g, L.directionalColor.b);
      glUniform3f(p->Loc("uAmbient"), L.ambient.r, L.ambient.g, L.ambient.b);
      glUniform1i(p->Loc("uPointCount"), L.pointCount);
      for (int i = 0; i < L.pointCount; ++i) {
        std::string idx = "[" + std::to_string(i) + "]";
        glUniform3f(p->Loc("uPointPos" + idx), L.pointPosition[i].x, L.pointPosition[i].y, L.pointPosition[i].z);
        glUniform3f(p->Loc("uPointColor" + idx), L.pointColor[i].r, L.pointColor[i].g, L.pointColor[i].b);
        glUniform1f(p->Loc("uPointRange" + idx), std::max(0.01f, L.pointRange[i]));
      }
    }
    const Material& mat = *d.material;
    if (&mat != lastMat || d.overrides) {
      // Defaults for what a material may leave unset, then the material, then the overrides.
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, TextureHandle(white_.get()));
      glUniform1i(p->Loc("_MainTex"), 0);
      glActiveTexture(GL_TEXTURE1);
      glBindTexture(GL_TEXTURE_2D, TextureHandle(clear_.get()));
      glUniform1i(p->Loc("_Detail"), 1);
      glUniform4f(p->Loc("_TextColor"), 1, 1, 1, 1);
      glUniform1f(p->Loc("_MoveNet"), 0);
      int unit = 2;
      ApplyProperties(*p, mat, unit);
      if (d.overrides) ApplyProperties(*p, *d.overrides, unit);
      lastMat = d.overrides ? nullptr : &mat;
      bool cull = !mat.doubleSided && mat.shader != ShaderKind::Skybox;
      if (cull) glEnable(GL_CULL_FACE); else glDisable(GL_CULL_FACE);
      switch (mat.shader) {
        case ShaderKind::Transparent:
        case ShaderKind::UnlitTransparent:
          glEnable(GL_BLEND);
          glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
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
    glUniformMatrix4fv(p->Loc("uModel"), 1, GL_FALSE, &d.model[0][0]);
    glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(d.model)));
    glUniformMatrix3fv(p->Loc("uNormalMat"), 1, GL_FALSE, &nm[0][0]);
    Upload(*d.mesh);
    glBindVertexArray(d.mesh->gpuVao);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.mesh->indices.size()), GL_UNSIGNED_INT, nullptr);
    ++drawCalls;
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

void GLRenderer::DrawView(const CameraView& view, const LightData& lights, const std::vector<DrawItem>& opaque,
                          const std::vector<DrawItem>& transparent) {
  BindTarget(view.target);
  glViewport(view.x, view.y, view.width, view.height);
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
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CCW);
  glCullFace(GL_BACK);
  if (view.skybox) {
    // A sphere around the eye, drawn without depth so everything else lands in front.
    DrawItem sky;
    sky.mesh = skyMesh_.get();
    sky.material = view.skybox;
    sky.model = glm::translate(Matrix4(1), view.position) * glm::scale(Matrix4(1), Vector3(10.0f));
    glDisable(GL_DEPTH_TEST);
    DrawItems({sky}, view, lights);
    glEnable(GL_DEPTH_TEST);
  }
  DrawItems(opaque, view, lights);
  DrawItems(transparent, view, lights);
  glDisable(GL_BLEND);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GLRenderer::DrawSprites(const std::vector<SpriteQuad>& quads, RenderTexture* target, int w, int h) {
  if (quads.empty()) return;
  BindTarget(target);
  glViewport(0, 0, w, h);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(sprite_.id);
  glUniform2f(sprite_.Loc("uScreen"), static_cast<float>(std::max(1, w)), static_cast<float>(std::max(1, h)));
  glUniform1i(sprite_.Loc("uTex"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(spriteVao_);
  glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
  // One vertex buffer for the frame; a draw call per run of quads sharing texture and clip.
  spriteVerts_.clear();
  spriteVerts_.reserve(quads.size() * 6 * 8);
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

void GLRenderer::EndFrame() { glFlush(); }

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
