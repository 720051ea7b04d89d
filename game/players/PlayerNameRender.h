#pragma once
// Prints a footballer's surname and shirt number into a texture that becomes the detail texture
// ("_Detail", tinted by "_TextColor") of his shirt material. The text is drawn on the CPU from the
// UI font, laid out for the back of the figure's torso, so no render camera is needed: the home
// and away "render cameras" of the menu's team screens are the two sides' target textures.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

class PlayerNameRender : public pw::Component {
 public:
  // A shirt material copied from mat, its detail texture holding the name and number.
  std::shared_ptr<pw::Material> GetMaterial(bool home, const std::string& name, int number, pw::Color textColor,
                                            std::shared_ptr<pw::Texture2D>& rt);
  // Drawing happens at once; the switch only records whether the screens asked for it.
  void SetRenderCameraActive(bool active) { _active = active; }
  bool RenderCameraActive() const { return _active; }
  // The side's text goes into this texture from now on.
  void SetTargetTexture(std::shared_ptr<pw::Texture2D> rt, bool home = true);
  // Redraws the side's target texture with a new name and number.
  void UpdatePlayerName(const std::string& pName, const std::string& pNumber, bool home = true);

  // Draws the printed name and number into t (cleared first).
  static void Print(pw::Texture2D& t, const std::string& name, const std::string& number);

  std::shared_ptr<pw::Material> mat;  // the base shirt material; a plain lit one when unset
  int textureWidth = 256, textureHeight = 256;

 private:
  std::shared_ptr<pw::Texture2D> _homeTarget, _awayTarget;
  bool _active = false;
};
