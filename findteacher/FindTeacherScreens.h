#pragma once
// Makers of the teacher-finding and teacher-page screens that other subsystems open by name.

// The QR card: share, name, avatar (a teacher page passes its model's share and profile). The
// caller hosts it in its pop-up (TeacherQRViewController::presentCard shows how).
inline constexpr const char* kTeacherQRScreenName = "TeacherQRViewController";

void registerFindTeacherScreens();
