#pragma once
// Teacher detail screens against the sandbox's teacher routes on loopback, in a shown window
// with a navigation stack: 880001 has everything, 880002 no courses, 880003 no album, 880004
// no students.

#include <memory>
#include <string>

#include "app/Base/UserDefaultTool.h"
#include "network/testing/SandboxUIKitTest.h"
#include "teacher/TeacherDetailTabViewController.h"
#include "teacher/TeacherDetailsAViewController.h"
#include "teacher/TeacherScreens.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/screens/BaseViewController.h"

class TeacherTest : public SandboxUIKitTest {
protected:
    void SetUp() override {
        SandboxUIKitTest::SetUp();
        if (HasFatalFailure()) return;
        showStack<BaseNavigationController, BaseViewController>();
    }

    // Pushes the page for a teacher and waits until its tabs are placed (or it gave up).
    Ref<TeacherDetailsAViewController> open(const std::string& number, long segment = 0) {
        auto page = make<TeacherDetailsAViewController>();
        page->setTeacher_id(number);
        page->setCurrentSeletedSegment(segment);
        nav->pushViewController(page, false);
        runUntil([&] { return page->currentViewController || failedView(page); });
        runUntilIdle();
        return page;
    }
    static Ref<UIView> failedView(const Ref<TeacherDetailsAViewController>& page) {
        if (!page->constainView) return nullptr;
        for (const auto& v : page->constainView->subviews())
            if (v->className() == "LoadFailedView") return v;
        return nullptr;
    }
    static void scrollTo(const Ref<TeacherDetailsAViewController>& page, double y) {
        page->currentViewController->getScrollView()->setContentOffset({0, y});
    }
};
