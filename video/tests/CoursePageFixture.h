#pragma once
// The course page opened by its key, as the app opens it, over the download fixture's sandbox.

#include "platform/uikit/controllers/UINavigationController.h"
#include "routing/RoutingScreens.h"
#include "ui/base/ScreenKeys.h"
#include "video/VideoScreens.h"
#include "video/course/VideoCourseViewController.h"
#include "video/course/VideoLessonListViewController.h"
#include "video/download/tests/DownloadFixture.h"

class CoursePageTest : public DownloadTest {
protected:
    Ref<UINavigationController> nav;
    Ref<VideoCourseViewController> page;

    void TearDown() override {
        if (page) page->playerVC->clearPlayer();
        page.reset();
        nav.reset();
        DownloadTest::TearDown();
    }
    // `lessons`: wait for the lesson list as well as the course.
    void open(const std::string& number, bool lessons = true) {
        registerVideoScreens();
        registerRoutingScreens();
        page = cast<VideoCourseViewController>(kVideoCourseViewController.make(ScreenArgs::Text(number)));
        ASSERT_TRUE(page);
        nav = make<UINavigationController>(make<UIViewController>());
        showWindow(nav);
        nav->pushViewController(page, false);
        ASSERT_TRUE(runUntil(
            [&] { return page->courseModel() != nullptr && (!lessons || !page->lessonListVC->videoLessonList().empty()); }));
    }
};
