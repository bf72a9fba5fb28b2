#pragma once
// The pages the offline cache page pushes, made in one place so the page needs none of their
// headers: the running downloads and a course's finished lessons.

#include "platform/uikit/controllers/UIViewController.h"
#include "video/download/VXPDownloadManager.h"

Ref<UIViewController> makeCachingPage();
Ref<UIViewController> makeFinishedLessonsPage(const Ref<VXPDownloadCourseItem>& item);
