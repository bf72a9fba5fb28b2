#pragma once
// Registers the evaluation screens that other libraries open through their keys:
// "TeacherCommentListViewController" (teacher number), pushed with the bottom bar hidden.
void registerEvaluationScreens();
