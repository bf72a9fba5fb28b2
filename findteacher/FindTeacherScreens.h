#pragma once
// Makers of the teacher-finding and teacher-page screens that other subsystems open through
// their keys. The QR card (kTeacherQRViewController: share, name, avatar; a teacher page passes
// its model's share and profile): the caller hosts it in its pop-up
// (TeacherQRViewController::presentCard shows how).

void registerFindTeacherScreens();
