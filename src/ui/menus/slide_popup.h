// The side menu: slides in from the right with versus, achievements, leaderboards,
// invitations and the sign-in button. It takes 0.2 s each way and ignores closing while it
// slides in.
#pragma once

#include "platform/routine/routine.h"
#include "services/message.h"
#include "ui/framework/ui_screen.h"

class RectTransform;
class Image;
class Text;

class SlidePopup : public UIScreen {
 public:
  static constexpr float SLIDE_SECONDS = 0.2f;

  void awake() override;
  void onEnable() override;
  void update() override;
  /// Slides out, then closes; while sliding in only the sound plays.
  void close() override;
  bool backkey() override;

  void multiplay();
  void showAchievement();
  void showLeaderboards();
  void showInvite();
  void showInvitation();
  void signIn();
  void closePopup();

  RectTransform* _panel = nullptr;
  Text* _imgSignin = nullptr;
  Image* _signInIcon = nullptr;
  /// True from the end of the slide-in to the start of the slide-out.
  bool _closeAble = false;

 private:
  Routine slideIn();
  Routine slideOut();
  void invite(MESSAGE screen);
  float panelWidth() const;
};
