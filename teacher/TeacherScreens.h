#pragma once
// Makers of the teacher detail screens that other subsystems open through their keys.

void registerTeacherScreens();
