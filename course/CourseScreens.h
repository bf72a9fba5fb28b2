#pragma once
// Registers the makers of the course screens that other libraries open through their keys:
// "ClassCategoryViewController" (type, subject id to preselect, third-level-only mode; the
// opener sets the delegate on the made screen) and "CourseDetailsViewController" (course
// number), pushed with the bottom bar hidden; "CourseDetailCommentViewController" (course
// number, whether to show the teacher selector), the course detail's evaluations tab.
void registerCourseScreens();
