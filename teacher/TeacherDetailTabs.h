#pragma once
// The three tabs of the teacher detail page, in tab-bar order.

#include "teacher/TeacherDetailAlbumViewController.h"
#include "teacher/TeacherDetailCoursesViewController.h"
#include "teacher/TeacherDetailHomeViewController.h"
