#pragma once
// Registers the evaluation screens that other libraries open by name:
// "TeacherCommentListViewController" (teacher number), pushed with the bottom bar hidden.
void registerEvaluationScreens();
