#pragma once
// A text graphic. With rich text on (the default) markup tags style the text; plain mode
// shows every character as typed, for names players enter.
#include <string>
#include <string_view>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace pw::ui {

class Text : public Graphic, public ILayoutElement {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string t);
  // The same, keeping the text's buffer: no allocation once it has held a text as long.
  void AssignText(std::string_view t);
  int fontSize() const { return settings_.fontSize; }
  void SetFontSize(int s);
  FontStyle fontStyle() const { return settings_.fontStyle; }
  void SetFontStyle(FontStyle s);
  float lineSpacing() const { return settings_.lineSpacing; }
  void SetLineSpacing(float l);
  TextAnchor alignment() const { return settings_.alignment; }
  void SetAlignment(TextAnchor a);
  bool wrap() const { return settings_.wrap; }
  void SetWrap(bool horizontalWrap);
  bool truncate() const { return settings_.truncate; }
  void SetTruncate(bool verticalTruncate);
  bool bestFit() const { return settings_.bestFit; }
  void SetBestFit(bool on, int minSize, int maxSize);
  bool supportRichText() const { return richText_; }
  void SetSupportRichText(bool r);

  // Size of the whole text unwrapped (width) and wrapped at the current width (height).
  float preferredWidth() override;
  float preferredHeight() override;
  // The last layout (laid out now when out of date).
  const TextLayoutResult& layout();
  // Where the caret before character `index` (code points) sits: x, baseline and line height.
  TextLayoutResult::Caret CaretAt(int index);

  std::shared_ptr<Texture> mainTexture() const override;

 protected:
  void OnPopulateMesh(UiMeshBuilder& mb, const Rect& r, float pixelScale) override;

 private:
  const std::vector<RichSpan>& Spans();
  const TextLayoutResult& EnsureLayout(const Rect& r, float pixelScale);
  float PixelScale() const;
  void Changed();
  std::string text_;
  TextSettings settings_;
  bool richText_ = true;
  std::vector<RichSpan> spans_;
  bool spansDirty_ = true;
  TextLayoutResult layout_;
  Rect layoutRect_{0, 0, -1, -1};
  float layoutScale_ = -1;
  bool layoutDirty_ = true;
};

}  // namespace pw::ui
