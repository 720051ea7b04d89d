#pragma once
// The help pop-up over the season and user-profile screens: one of two groups of help texts.
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/base/PromptWindow.h"

namespace pw::ui {
class Canvas;
class Image;
class Text;
}  // namespace pw::ui

class IHelpWindowClient {
 public:
  virtual ~IHelpWindowClient() = default;
  virtual void DialogHelpPopupHideCallback() = 0;
};

enum class HelpWindowContext { Unknown = 0, Season = 1, UserProfileSeason = 2, UserProfileTournament = 3 };

class HelpWindow : public PromptWindow {
 public:
  static constexpr pw::Color HelpColor = pw::Color::FromBytes(131, 255, 244);
  static HelpWindow* Instantiate(int sortingOrder);

  void Setup(IHelpWindowClient* client, HelpWindowContext context);
  void Cancel();
  void HideFinished() override;
  void PreSetup() override;
  // Tints the help texts and pictures, each keeping its own alpha.
  void ChangeHelpColors();

  std::vector<pw::Ref<pw::ui::Text>> confirmTexts;
  std::vector<pw::Ref<pw::ui::Image>> confirmImages;
  pw::Ref<pw::ui::Canvas> seasonGroup, userProfileGroup;

 private:
  pw::InterfaceRef<IHelpWindowClient> _client;
};
