/*
 * Loads a course's lessons and feeds them to a full-screen chooser view. `item` has to be set
 * before the view loads, because viewDidLoad ends in requestServer, which does nothing without it.
 * Both reply handlers hold the page weakly, drop the request handle and take the progress
 * indicator off the chooser's table. A failed request puts a retry view over the page and raises
 * the navigation bar above it, and retrying runs requestServer again.
 */
#include "video/cache/VXMyVideoCacheMoreViewController.h"

#include "network/api/APIClient+VideoCourse.h"
#include "platform/uikit/images/UIImage.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/hud/LoadFailedView.h"
#include "video/course/VideoCourseModels.h"
#include "video/download/VXPDownloadManager.h"

VXMyVideoCacheMoreViewController::~VXMyVideoCacheMoreViewController() {
    // `op` is empty once a reply has arrived, so this cancels just a request still running when
    // the page goes away.
    if (op) op->cancel();
}

const Ref<VXMyVideoCacheMoreContentView>& VXMyVideoCacheMoreViewController::contentView() {
    // Built on first use with the bounds the view has at that moment; later calls return the same
    // object, so the reply handlers reach the table that is on screen.
    if (!contentView_)
        contentView_ = make<VXMyVideoCacheMoreContentView>(view()->bounds(), VXMyVideoCacheMoreContentView::kFullScreen);
    return contentView_;
}

void VXMyVideoCacheMoreViewController::viewDidLoad() {
    backButtonItemImage = UIImage::imageNamed("btn_back_pressed");
    BaseViewController::viewDidLoad();
    if (customNavBar) customNavBar->setHidden(true);
    auto me = self<VXMyVideoCacheMoreViewController>();
    addLeftBarButtonItem(make<UIBarButtonItem>(UIImage::imageNamed("btn_back_pressed"), UIBarButtonItemStylePlain, me,
                                               &VXMyVideoCacheMoreViewController::backAction));
    view()->addSubview(contentView());
    // The page owns the chooser and the chooser keeps this block, so a strong capture would keep
    // both alive for good.
    Weak<VXMyVideoCacheMoreViewController> weak = me;
    contentView()->setCloseBtnBlock([weak] {
        if (auto page = weak.lock()) page->dismissViewControllerAnimated(true);
    });
    // The navigation bar only shows over the failed view; keep it above the chooser.
    if (customNavBar) view()->bringSubviewToFront(customNavBar);
    requestServer();
}

void VXMyVideoCacheMoreViewController::backAction(const Ref<NSObject>&) { dismissViewControllerAnimated(true); }

void VXMyVideoCacheMoreViewController::requestServer() {
    if (!item) return;
    CustomProgressHUD::showInView(contentView()->tableView);
    Weak<VXMyVideoCacheMoreViewController> weak = self<VXMyVideoCacheMoreViewController>();
    op = APIClient::networkgetVideoLessonListWithCoueseNumber(
        item->courseNumber,
        [weak](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->op.reset();
            // This handler also runs for replies the server answered with an error code. The retry
            // view and the bar go away before the code is checked, so a refused reload leaves the
            // chooser visible with just the message over it.
            if (me->customNavBar) me->customNavBar->setHidden(true);
            LoadFailedView::hideFailedViewForView(me->view());
            CustomProgressHUD::hideViewForView(me->contentView()->tableView);
            if (r->code != ResponseCodeSuccess) {
                HUDView::showMessage(r->message, me->view(), 1.0);
                return;
            }
            me->contentView()->setDataList(VideoLessonModel::initWithNSArrayDic(r->result));
            // A name or picture the course lacks is left out rather than sent as empty: a course
            // with a name alone gives an object holding just "name".
            Json detail = Json::object();
            if (me->item->courseName) detail["name"] = *me->item->courseName;
            if (me->item->courseImageUrl) detail["portrait"] = *me->item->courseImageUrl;
            me->contentView()->setCourseDetailDict(detail);
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->op.reset();
            CustomProgressHUD::hideViewForView(me->contentView()->tableView);
            auto failed = LoadFailedView::showFailedViewAddedTo(me->view(), me->view()->bounds());
            if (failed) {
                failed->reloadBlock = [weak] {
                    if (auto page = weak.lock()) page->requestServer();
                };
            }
            if (me->customNavBar) {
                me->customNavBar->setHidden(false);
                me->view()->bringSubviewToFront(me->customNavBar);
            }
        });
}

// Stops at the first lesson without a task, and an empty list gives false. A missing or unreadable
// course number is looked up as 0 and a missing section as an empty string. With two lessons of
// which the first has a task and the second has none, the result is true.
bool VXMyVideoCacheMoreViewController::definitionBtnCanClick(const std::vector<Ref<VideoLessonModel>>& lessons) {
    auto manager = VXPDownloadManager::sharedManager();
    for (auto& lesson : lessons) {
        int64_t course = jsonAsLong(Json(lesson->number.value_or("0"))).value_or(0);
        if (!manager->downloadTaskWithCourseNumber(course, lesson->section_id.value_or(""))) return true;
    }
    return false;
}
