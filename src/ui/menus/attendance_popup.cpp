#include "ui/menus/attendance_popup.h"

#include "profile/player_info.h"
#include "ui/menus/ui_main.h"

void AttendancePopup::awake() {
  onButton("close", [this] { close(); });
}

void AttendancePopup::onEnable() {
  PlayerInfo& profile = PlayerInfo::Instance();
  const int today = UIMain::todayAttendanceDay();
  // Shown twice in one day (a second menu visit before the first popup closed), it pays once.
  if (profile.attendanceDay() >= today) return;
  profile.setAttendanceDay(today);
  profile.setDiamond(profile.diamond() + 1);
}
