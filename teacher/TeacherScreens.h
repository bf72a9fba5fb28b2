#pragma once
// Makers of the teacher detail screens that other subsystems open by name.

void registerTeacherScreens();
