#pragma once
// The course detail page's test fixture: the sandbox with its course routes, a navigation
// stack to push the page on, the evaluation list standing in as a plain tab.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Base/UserDefaultTool.h"
#include "course/detail/CourseDetailViewModel.h"
#include "course/detail/CourseDetailsBottomControl.h"
#include "course/detail/CourseDetailsViewController.h"
#include "network/testing/SandboxUIKitTest.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/ScreenKeys.h"

inline Ref<CourseDetailViewModel> model(const std::string& json) { return CourseDetailViewModel::initWithDic(Json::parse(json)); }

// The evaluation list of the evaluations screens stands in as a plain tab.
class CommentTab : public UIViewController, public CourseDetailProtocol {
public:
    Ref<UIScrollView> scroller = make<UIScrollView>(CGRectZero);
    Ref<CourseDetailViewModel> m;
    Ref<UIScrollView> getScrollView() override { return scroller; }
    Ref<CourseDetailViewModel> courseDetailModel() const override { return m; }
    void setCourseDetailModel(const Ref<CourseDetailViewModel>& model) override { m = model; }
};

class CourseDetailTest : public SandboxUIKitTest {
protected:
    void SetUp() override {
        SandboxUIKitTest::SetUp();
        // A fatal failure in the base set-up only leaves that function, so without this return the
        // rest would run on a half-built fixture.
        if (HasFatalFailure()) return;
        // The maker writes into the fixture through this, so it must not be called once the test
        // is over.
        kCourseDetailCommentViewController.registerMaker([this](Json, bool teachers) {
            commentTeacherList.push_back(teachers);
            return std::static_pointer_cast<UIViewController>(make<CommentTab>());
        });
        kNewLoginViewController.registerMaker(
            [](ScreenArgs::LoginFields) { return std::static_pointer_cast<UIViewController>(make<BaseViewController>()); });
        showStack<BaseNavigationController, BaseViewController>();
    }
    void logIn() {
        UserDefaultTool::shareInstance()->fillInfoToken("tok-c", "im-c", false,
                                                        Json{{"number", "S1"}, {"mobile", "13800000000"}});
        // Type 0 together with the non-anonymous token above makes an ordinary account, not a
        // visitor.
        NSUserDefaults::standardUserDefaults()->setInteger(0, "accountType");
    }
    Ref<CourseDetailsViewController> open(const std::string& number) {
        auto page = make<CourseDetailsViewController>();
        page->setCourse_id(number);
        nav->pushViewController(page, false);
        // bottomView is null at first, so its presence marks the end of loading.
        runUntil([&] { return page->bottomView != nullptr; });
        advance(0.5);
        runUntilIdle();
        return page;
    }

    // One entry for each evaluation tab made, holding the flag it was asked for with.
    std::vector<bool> commentTeacherList;
};
