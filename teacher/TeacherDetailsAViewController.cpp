#include "teacher/TeacherDetailsAViewController.h"

#include "ui/widgets/controls/FlowButton.h"

#include <cmath>

#include "account/share/ShareTool.h"
#include "media/PictureBrowser/VXPicture.h"
#include "network/api/APIClient+Course.h"
#include "network/api/APIClient+Teacher.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/UIScreen.h"
#include "routing/BaseWebViewController.h"
#include "ui/widgets/AsynImageView.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/controls/UIActivityIndicatorView.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/bars/UINavigationBar.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "teacher/Model/TeacherDetailHomeModel.h"
#include "teacher/TeacherDetailTabs.h"
#include "teacher/View/head/TeacherDetailsConsultationView.h"
#include "chat/OpenChat.h"
#include "chat/model/VXChatInfo.h"
#include "app/Base/UserDefaultTool.h"
#include "foundation/statistics/VXLogStat.h"
#include "im/core/Models/User.h"
#include "im/core/Service/VXIMManager.h"
#include "routing/bridge/WebPageServices.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/widgets/controls/LineSegmentControl.h"
#include "ui/widgets/categories/UIImage+utils.h"

namespace {
constexpr double kToolBarHeight = 44;
constexpr double kStuck = TeacherDetailBHeadView::kStuckOffset;
}  // namespace

TeacherDetailsAViewController::~TeacherDetailsAViewController() {
    NSNotificationCenter::defaultCenter()->removeObserver(this);
    if (op_) APIClient::cancelWithObject(op_);
}

std::vector<std::string> TeacherDetailsAViewController::tabKinds(const Ref<TeacherDetailHomeModel>& model) {
    std::vector<std::string> kinds{"home"};
    if (model && (model->canOrderCourseCount() != 0 || model->totalCourseCount() != 0)) kinds.push_back("courses");
    if (model && model->hasMedia()) kinds.push_back("album");
    return kinds;
}

Ref<TeacherDetailBHeadView> TeacherDetailsAViewController::teacherDetailHeadView() {
    if (!headView_) {
        double h = TeacherDetailBHeadView::headHeight();
        headView_ = make<TeacherDetailBHeadView>(CGRect{0, -h, view()->bounds().size.width, h});
    }
    return headView_;
}

void TeacherDetailsAViewController::customNavigationBar() {
    if (!navigationController()) return;
    double w = view()->bounds().size.width;
    auto bar = make<UINavigationBar>(CGRect{0, 0, w, 64});
    bar->autoresizingMask = UIViewAutoresizing(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleBottomMargin);
    customNavBar = bar;
    auto item = make<UINavigationItem>();
    setCustomNavigationItem(item);
    bar->pushNavigationItem(item, false);
    bar->setBackgroundImage(
        UIImage_utils::buttonImageFromColor(UIColor::colorWithRed(248 / 255.0, 248 / 255.0, 249 / 255.0, 1), {0, 0, w, 64}),
        UIBarMetricsDefault);
    view()->addSubview(bar);
}

void TeacherDetailsAViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    if (customNavBar) customNavBar->translucent = true;
    preStatusBarStyle_ = UIApplication::sharedApplication()->statusBarStyle();
    setUpView();
    NSNotificationCenter::defaultCenter()->addObserver(self<TeacherDetailsAViewController>(),
                                                       &TeacherDetailsAViewController::teacherDetailRefreshAction,
                                                       kAppTeacherDetailRefreshNotification);
}

void TeacherDetailsAViewController::setUpView() {
    double w = view()->bounds().size.width, h = view()->bounds().size.height, head = TeacherDetailBHeadView::headHeight();
    constainView = make<UIScrollView>(CGRect{0, 0, w, h});
    constainView->setContentInset({head, 0, 0, 0});
    constainView->setClipsToBounds(true);
    constainView->setContentSize({w, h - kToolBarHeight - head});
    constainView->scrollEnabled = false;
    view()->addSubview(constainView);
    indicatorView = make<UIActivityIndicatorView>(UIActivityIndicatorViewStyleGray);
    indicatorView->setFrame({w / 2 - 25, 20, 50, 50});
    constainView->addSubview(indicatorView);
    setUpNavgationBar();
    auto header = teacherDetailHeadView();
    header->delegate = std::dynamic_pointer_cast<TeacherDetailBHeadViewDelegate>(self<TeacherDetailsAViewController>());
    header->setParentConstainView(view());
    constainView->addSubview(header);
    requestServer();
}

void TeacherDetailsAViewController::setUpNavgationBar() {
    stateBarStyle = 1;
    UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyleLightContent, false);
    setNavBgImage(0);
    auto me = self<TeacherDetailsAViewController>();
    backBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    backBtn->setFrame({0, 0, 44, 33});
    backBtn->setImage(UIImage::imageNamed("ic_back_imgbg_white_n"), UIControlStateNormal);
    backBtn->addTarget(me, &TeacherDetailsAViewController::backAction, UIControlEventTouchUpInside);
    messageBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    messageBtn->setFrame({0, 0, 50, 33});
    messageBtn->setImage(UIImage::imageNamed("ic_msg_imgbg_white_n"), UIControlStateNormal);
    messageBtn->addTarget(self<TeacherDetailsAViewController>(), &TeacherDetailsAViewController::messageBtnAction,
                          UIControlEventTouchUpInside);
    if (auto item = customNavigationItem()) {
        auto space = [] {
            auto s = make<UIBarButtonItem>(UIBarButtonSystemItemFixedSpace);
            s->width = -10;
            return s;
        };
        item->setLeftBarButtonItems({space(), make<UIBarButtonItem>(std::static_pointer_cast<UIView>(backBtn))});
        item->setRightBarButtonItems({space(), make<UIBarButtonItem>(std::static_pointer_cast<UIView>(messageBtn))});
    }
    hideNavgationLine();
}

void TeacherDetailsAViewController::setNavBgImage(double whiteAlpha) {
    navBgAlpha = whiteAlpha;
    navBgImage = UIImage_utils::buttonImageFromColor(
        whiteAlpha > 0 ? UIColor::colorWithWhite(1, whiteAlpha) : UIColor::clearColor(), {0, 0, view()->bounds().size.width, 64});
    if (customNavBar) customNavBar->setBackgroundImage(navBgImage, UIBarMetricsDefault);
}

void TeacherDetailsAViewController::requestServer() {
    if (op_) APIClient::cancelWithObject(op_);
    LoadFailedView::hideFailedViewForView(constainView);
    sendDetailRequest(false);
}

void TeacherDetailsAViewController::sendDetailRequest(bool refresh) {
    indicatorView->startAnimating();
    constainView->bringSubviewToFront(indicatorView);
    auto weak = weakSelf<TeacherDetailsAViewController>();
    Json user = teacher_id ? Json(*teacher_id) : Json();
    Json category = category_id ? Json(*category_id) : Json();
    auto operation = APIClient::networkGetTeacherDetailWithUser_id(
        user, 1, static_cast<long>(view()->bounds().size.width), category,
        [weak, refresh](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            auto page = weak.lock();
            if (!page) return;
            page->indicatorView->stopAnimating();
            bool usable = reply && reply->code == 1 && TeacherDetailHomeModel::initWithDic(reply->result);
            // A refresh keeps what the page shows; a first load that gives no teacher offers a reload.
            if (!usable) return refresh ? void() : page->showFailedView();
            page->resultDic = reply->result;
            refresh ? page->handleBaseDataToRefreshView() : page->handleBaseDataToUpdateView();
        },
        [weak, refresh](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto page = weak.lock();
            if (!page) return;
            page->indicatorView->stopAnimating();
            if (!refresh) page->showFailedView();
        });
    if (!refresh) op_ = operation;
}

void TeacherDetailsAViewController::showFailedView() {
    auto failed = LoadFailedView::showFailedViewOnTeacherDetailAddedTo(
        constainView, {0, 0, constainView->frame().size.width, constainView->contentSize().height + kToolBarHeight});
    auto weak = weakSelf<TeacherDetailsAViewController>();
    failed->reloadBlock = [weak] {
        if (auto page = weak.lock()) page->requestServer();
    };
}

void TeacherDetailsAViewController::buildModel() {
    teacherModel = TeacherDetailHomeModel::initWithDic(resultDic);
    teacherBaseModel = teacherModel ? teacherModel->profile : nullptr;
    share_info = teacherModel ? teacherModel->share : Json();
    ad_info = teacherModel ? teacherModel->ad : Json();
}

void TeacherDetailsAViewController::handleBaseDataToUpdateView() {
    buildModel();
    auto header = teacherDetailHeadView();
    header->setData(teacherModel);
    auto kinds = tabKinds(teacherModel);
    // An opener may ask for a tab this teacher does not have: open on the home tab instead.
    if (currentSeletedSegment_ < 0 || currentSeletedSegment_ >= static_cast<long>(kinds.size())) currentSeletedSegment_ = 0;
    header->setCurrentSegmentSelectIndex(static_cast<unsigned long>(currentSeletedSegment_));
    auto me = self<TeacherDetailsAViewController>();
    dispatch_async(dispatch_get_main_queue(), [me, kinds] {
        if (me->teacherBaseModel && me->teacherBaseModel->name) {
            me->setTitle(*me->teacherBaseModel->name);
            me->titleLabel->setFont(UIFont::boldSystemFontOfSize(17));
            me->titleLabel->sizeToFit();  // the base label is 44 wide: room for the whole name
            me->titleLabel->setHidden(true);
        }
        std::vector<Ref<TeacherDetailTabViewController>> tabs;
        for (const auto& kind : kinds) {
            if (kind == "home") {
                auto home = make<TeacherDetailHomeViewController>();
                home->setHomeModel(me->teacherModel);
                home->setAd_info(me->ad_info);
                tabs.push_back(home);
            } else if (kind == "courses") {
                auto courses = make<TeacherDetailCoursesViewController>();
                courses->setTeacherInfo(me->teacherBaseModel);
                courses->setAd_info(me->ad_info);
                courses->setTeacher_id(me->teacher_id);
                tabs.push_back(courses);
            } else {
                auto album = make<TeacherDetailAlbumViewController>();
                album->setAd_info(me->ad_info);
                album->setTeacherNum(me->teacherBaseModel ? me->teacherBaseModel->number : std::nullopt);
                tabs.push_back(album);
            }
        }
        me->viewControllers = tabs;
        me->loadViewControllers(tabs);
        me->setupToolBarView();
    });
}

void TeacherDetailsAViewController::handleBaseDataToRefreshView() {
    buildModel();
    teacherDetailHeadView()->setData(teacherModel);
    auto me = self<TeacherDetailsAViewController>();
    dispatch_async(dispatch_get_main_queue(), [me] {
        if (me->titleLabel)
            me->titleLabel->setText(me->teacherBaseModel && me->teacherBaseModel->name ? *me->teacherBaseModel->name : "");
        // The tabs stay; each one that is where its kind belongs takes the new data.
        const auto& tabs = me->viewControllers;
        long current = me->currentSeletedSegment_;
        if (!tabs.empty())
            if (auto home = std::dynamic_pointer_cast<TeacherDetailHomeViewController>(tabs[0])) {
                home->setHomeModel(me->teacherModel);
                home->setAd_info(me->ad_info);
                home->reloadData(current == 0);
            }
        if (tabs.size() > 1)
            if (auto courses = std::dynamic_pointer_cast<TeacherDetailCoursesViewController>(tabs[1])) {
                courses->setTeacherInfo(me->teacherBaseModel);
                courses->setAd_info(me->ad_info);
                courses->setTeacher_id(me->teacher_id);
                courses->reloadData(current == 1);
            }
        if (tabs.size() > 2)
            if (auto album = std::dynamic_pointer_cast<TeacherDetailAlbumViewController>(tabs[2])) {
                album->setAd_info(me->ad_info);
                album->setTeacherNum(me->teacherBaseModel ? me->teacherBaseModel->number : std::nullopt);
                album->reloadData(current == 2);
            }
        me->setupToolBarView();
    });
}

void TeacherDetailsAViewController::loadViewControllers(const std::vector<Ref<TeacherDetailTabViewController>>& tabs) {
    auto header = teacherDetailHeadView();
    for (const auto& tab : tabs) {
        tab->setHeadView(header);
        tab->view()->setFrame(constainView->bounds());
        addChildViewController(tab);
    }
    if (tabs.empty()) return;
    currentViewController = tabs[static_cast<size_t>(currentSeletedSegment_)];
    constainView->addSubview(currentViewController->view());
    constainView->scrollEnabled = false;
    changeToViewController(currentViewController);
}

void TeacherDetailsAViewController::changeToViewController(const Ref<TeacherDetailTabViewController>& tab) {
    auto scroll = tab->getScrollView();
    UIEdgeInsets inset = scroll->contentInset();
    inset.bottom = kToolBarHeight;
    scroll->setContentInset(inset);
    UIEdgeInsets indicator = scroll->scrollIndicatorInsets();
    indicator.bottom = kToolBarHeight;
    scroll->setScrollIndicatorInsets(indicator);
    tab->setScrollViewDelgate(std::dynamic_pointer_cast<UIScrollViewDelegate>(self<TeacherDetailsAViewController>()));
    tab->loadHeadView();
    popCheck(scroll);
}

void TeacherDetailsAViewController::popCheck(const Ref<UIScrollView>& scrollView) {
    const double y = scrollView->contentOffset().y, h = scrollView->frame().size.height;
    if (y > h - 44 - 64) popButton()->showFlowButton();
    if (y < 40 && popButton_) popButton_->hideFlowButton();
}

Ref<FlowButton> TeacherDetailsAViewController::popButton() {
    if (popButton_) return popButton_;
    const CGRect b = view()->bounds();
    popButton_ = make<FlowButton>(CGRect{b.size.width - 59, b.size.height, 44, 44});
    popButton_->setBackgroundImage(UIImage::imageNamed("ic_top_black_n.png"), UIControlStateNormal);
    popButton_->setTransformY(-103);
    popButton_->addTarget(self<TeacherDetailsAViewController>(), &TeacherDetailsAViewController::popButtonAction,
                          UIControlEventTouchUpInside);
    view()->addSubview(popButton_);
    return popButton_;
}

void TeacherDetailsAViewController::popButtonAction() {
    if (!currentViewController) return;
    auto scroll = currentViewController->getScrollView();
    scroll->setContentOffset({0, -scroll->contentInset().top}, true);
}

void TeacherDetailsAViewController::setCurrentSeletedSegment(long index) {
    if (index == currentSeletedSegment_) return;
    currentSeletedSegment_ = index;
    if (currentViewController) changeCurrentViewController();
}

void TeacherDetailsAViewController::changeCurrentViewController() {
    if (currentSeletedSegment_ < 0 || currentSeletedSegment_ >= static_cast<long>(viewControllers.size())) return;
    auto old = currentViewController;
    sycScrollViewScroll(old->getScrollView());
    currentViewController = viewControllers[static_cast<size_t>(currentSeletedSegment_)];
    changeToViewController(currentViewController);
    transitionFromViewController(old, currentViewController, 0, UIViewAnimationOptions{}, nullptr, nullptr);
}

void TeacherDetailsAViewController::sycScrollViewScroll(const Ref<UIScrollView>& scrollView) {
    CGPoint offset = scrollView->contentOffset();
    for (const auto& tab : viewControllers) {
        auto other = tab->getScrollView();
        if (other == scrollView) continue;
        if (offset.y < kStuck) {
            other->setContentOffset(offset, false);
            tab->setScrollViewOffsetY(offset.y);
        } else if (other->contentOffset().y < kStuck) {
            other->setContentOffset({offset.x, kStuck}, false);
            tab->setScrollViewOffsetY(kStuck);
        }
    }
}

void TeacherDetailsAViewController::teacherDetailBHeadViewSegemntControlSeleted(const Ref<LineSegmentControl>& control) {
    setCurrentSeletedSegment(control->currentIndex());
}

void TeacherDetailsAViewController::scrollViewDidScroll(const Ref<UIScrollView>& scrollView) {
    teacherDetailHeadView()->scrollViewDidScroll(scrollView);
    popCheck(scrollView);
    if (!show) return;
    double y = scrollView->contentOffset().y;
    auto app = UIApplication::sharedApplication();
    bool overHeader = y <= -140;
    stateBarStyle = overHeader ? 1 : 0;
    app->setStatusBarStyle(overHeader ? UIStatusBarStyleLightContent : UIStatusBarStyleDefault, true);
    if (overHeader) {
        setNavBgImage(0);
        if (titleLabel) titleLabel->setHidden(true);
        backBtn->setImage(UIImage::imageNamed("ic_back_imgbg_white_n"), UIControlStateNormal);
        messageBtn->setImage(UIImage::imageNamed("ic_msg_imgbg_white_n"), UIControlStateNormal);
        hideNavgationLine();
        return;
    }
    // Single precision, as the bar's colour takes it: 0 at −140, 1 at −104.
    float alpha = y > kStuck ? 1.0f : 1.0f - std::fabs(static_cast<float>(y) + 104.0f) / 36.0f;
    setNavBgImage(alpha);
    if (titleLabel) {
        titleLabel->setHidden(false);
        titleLabel->textColor = UIColor::colorWithRed(0.2, 0.2, 0.2, alpha);
    }
    backBtn->setImage(UIImage::imageNamed("ic_back_imgbg_grey_n"), UIControlStateNormal);
    messageBtn->setImage(UIImage::imageNamed("ic_msg_imgbg_grey_n"), UIControlStateNormal);
    showNavgationLine();
}

void TeacherDetailsAViewController::teacherDetailRefreshAction(const NSNotification&) {
    if (!isViewLoaded()) return;
    sendDetailRequest(true);
}

void TeacherDetailsAViewController::backAction(const Ref<NSObject>& sender) {
    if (auto nav = navigationController()) {
        std::vector<Ref<UIViewController>> kept;
        for (const auto& vc : nav->viewControllers())
            if (vc.get() == this || vc->className() != "ScanQRViewController") kept.push_back(vc);
        if (kept.size() != nav->viewControllers().size()) nav->setViewControllers(kept, false);
    }
    BaseViewController::backAction(sender);
}

void TeacherDetailsAViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    show = true;
    AnalyticsSDK::shared()->event("DetailTeacher_PV");
    VXLogStat::event("DetailTeacher_PV", std::nullopt, teacher_id ? Json{{"TeacherId", *teacher_id}} : Json::object());
    UIApplication::sharedApplication()->setStatusBarStyle(
        stateBarStyle == 1 ? UIStatusBarStyleLightContent : UIStatusBarStyleDefault, true);
}

void TeacherDetailsAViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    show = false;
    UIApplication::sharedApplication()->setStatusBarStyle(static_cast<UIStatusBarStyle>(preStatusBarStyle_), true);
    teacherDetailHeadView()->clearAudio();
}

void TeacherDetailsAViewController::viewDidDisappear(bool animated) {
    BaseViewController::viewDidDisappear(animated);
    UIApplication::sharedApplication()->setStatusBarStyle(static_cast<UIStatusBarStyle>(preStatusBarStyle_), true);
}

// --- toolbar

namespace {
bool isLoggedIn() { return !UserDefaultTool::shareInstance()->isAnonymous(); }
}  // namespace

void TeacherDetailsAViewController::setupToolBarView() {
    if (toolBarView) return;
    double w = view()->bounds().size.width, h = view()->bounds().size.height;
    toolBarView = make<UIView>(CGRect{0, h - kToolBarHeight, w, kToolBarHeight});
    view()->addSubview(toolBarView);
    auto me = self<TeacherDetailsAViewController>();
    auto button = [&](int slot, void (TeacherDetailsAViewController::*action)()) {
        auto b = UIButton::buttonWithType(UIButtonTypeCustom);
        b->setFrame({w / 3 * slot, 0, w / 3, kToolBarHeight});
        b->setBackgroundImage(UIImage_utils::buttonImageFromColor(UIColor::colorWithWhite(1, 0.95), {0, 0, w / 3, 44}),
                              UIControlStateNormal);
        b->setBackgroundImage(UIImage_utils::buttonImageFromColor(UIColor_VXCommon::vx_grey_300(), {0, 0, w / 3, 44}),
                              UIControlStateHighlighted);
        b->titleLabel()->setFont(UIFont::systemFontOfSize(13));
        b->imageEdgeInsets = {0, -10, 0, 0};
        b->addTarget(me, action, UIControlEventTouchUpInside);
        toolBarView->addSubview(b);
        return b;
    };
    shareBtn = button(0, &TeacherDetailsAViewController::shareBtnAction);
    shareBtn->setImage(UIImage::imageNamed("ic_detail_share_n"), UIControlStateNormal);
    shareBtn->setTitle(std::string("分享"), UIControlStateNormal);
    shareBtn->setTitleColor(UIColor_VXCommon::vx_grey_500(), UIControlStateNormal);
    auto consult = button(1, &TeacherDetailsAViewController::contactBtnPressed);
    consult->setImage(UIImage::imageNamed("ic_detail_advisory_gray_n"), UIControlStateNormal);
    consult->setTitle(std::string("咨询"), UIControlStateNormal);
    consult->setTitleColor(UIColor_VXCommon::vx_grey_500(), UIControlStateNormal);
    focusedBtn = button(2, &TeacherDetailsAViewController::focuseBtnAction);
    setCustomFocuseBtn();
    auto line = make<UIView>(CGRect{0, toolBarView->frame().origin.y - 0.5, w, 0.5});
    line->setBackgroundColor(UIColor::colorWithRed(241 / 255.0, 241 / 255.0, 241 / 255.0, 1));
    view()->addSubview(line);
}

void TeacherDetailsAViewController::setCustomFocuseBtn() {
    long type = teacherModel && teacherModel->focus_type ? jsonAsLong(Json(*teacherModel->focus_type)).value_or(0) : 0;
    auto set = [this](const char* title, const Ref<UIColor>& colour, const Ref<UIImage>& image) {
        focusedBtn->setTitle(std::string(title), UIControlStateNormal);
        focusedBtn->setTitleColor(colour, UIControlStateNormal);
        focusedBtn->setImage(image, UIControlStateNormal);
    };
    // Any other relation sets nothing: the button keeps no title and no image.
    if (type == 0 || type == 2) set("关注", UIColor_VXCommon::vx_orange(), UIImage::imageNamed("ic_detail_add_attention_n"));
    else if (type == 1) set("已关注", UIColor_VXCommon::vx_grey_500(), UIImage::imageNamed("ic_detail_already_attention_n"));
    else if (type == 3) set("互相关注", UIColor_VXCommon::vx_grey_500(), UIImage::imageNamed("ic_detail_mutual_attention_n"));
}

void TeacherDetailsAViewController::closeCommentPopup() {
    if (popView && popView->isShow()) popView->dismiss();
}

void TeacherDetailsAViewController::shareBtnAction() {
    closeCommentPopup();
    AnalyticsSDK::shared()->endEvent("teacherDetailShare");
    ShareTool::shareMultContent(share_info, self<UIViewController>());
}

void TeacherDetailsAViewController::contactBtnPressed() {
    closeCommentPopup();
    AnalyticsSDK::shared()->endEvent("teacherDetailChat");
    if (!teacherBaseModel) return;
    auto weak = weakSelf<TeacherDetailsAViewController>();
    if (!isLoggedIn()) {
        if (!consultationView) consultationView = make<TeacherDetailsConsultationView>();
        consultationView->showViewWithGotoLoginBlock(
            [weak] {
                auto page = weak.lock();
                if (!page) return;
                page->loginAction([weak] {
                    auto again = weak.lock();
                    if (!again) return;
                    HUDView::showMessage("", again->view(), 0.5);
                    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>(0.4 * NSEC_PER_SEC)),
                                   dispatch_get_main_queue(), [weak] {
                                       if (auto p = weak.lock()) p->contactBtnPressed();
                                   });
                });
            },
            [weak] { WebPageServices::shareInstance()->consultAnonymously(weak.lock()); });
        return;
    }
    AnalyticsSDK::shared()->event("DetailTeacher_Consult");
    VXLogStat::event("DetailTeacher_Consult", std::nullopt, Json{{"TeacherId", teacher_id.value_or("")}});
    const auto& im = teacherBaseModel->im;
    long chatId = im && im->imUserName ? jsonAsLong(Json(*im->imUserName)).value_or(0) : 0;
    // A teacher without IM data has no chat: never open one with user 0.
    if (chatId == 0) return;
    auto nav = navigationController();
    if (!nav) return;
    // The chat with this teacher already open on the stack is the one to go back to.
    for (const auto& vc : nav->viewControllers())
        if (auto open = std::dynamic_pointer_cast<OpenChat>(vc); open && open->chatContactId() == chatId) {
            nav->popToViewController(vc, true);
            return;
        }
    long role = im->imUserRole ? jsonAsLong(Json(*im->imUserRole)).value_or(0) : 0;
    if (auto chat = kChatViewController.make(chatId, role, 0)) nav->pushViewController(chat, true);
}

void TeacherDetailsAViewController::focuseBtnAction() {
    closeCommentPopup();
    if (isLoggedIn()) return;
    auto weak = weakSelf<TeacherDetailsAViewController>();
    loginAction([weak] {
        if (auto page = weak.lock()) page->requestCanOrderCommentList();
    });
}

void TeacherDetailsAViewController::messageBtnAction() {
    auto pushMessages = [](const Ref<TeacherDetailsAViewController>& page) {
        auto messages = kContactViewController.make();
        auto nav = page->navigationController();
        if (!messages || !nav) return;
        messages->hidesBottomBarWhenPushed = true;
        nav->pushViewController(messages, true);
    };
    if (!isLoggedIn()) {
        auto page = self<TeacherDetailsAViewController>();
        loginAction([page, pushMessages] { pushMessages(page); });
        return;
    }
    AnalyticsSDK::shared()->event("PageMineMessage");
    pushMessages(self<TeacherDetailsAViewController>());
}

void TeacherDetailsAViewController::serviceBtnPressed() {
    if (!teacherBaseModel || !teacherBaseModel->im || !teacherBaseModel->im->imUserName) return;
    auto weak = weakSelf<TeacherDetailsAViewController>();
    if (!isLoggedIn()) {
        loginAction([weak] {
            auto page = weak.lock();
            if (!page) return;
            HUDView::showMessage("", page->view(), 0.5);
            dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>(0.4 * NSEC_PER_SEC)), dispatch_get_main_queue(),
                           [weak] {
                               if (auto again = weak.lock()) again->serviceBtnPressed();
                           });
        });
        return;
    }
    auto waiter = VXIMManager::shareInstance()->getCustomWaiter();
    auto nav = navigationController();
    if (!waiter || !nav) return;
    if (auto chat = kChatViewController.make(waiter->userId, waiter->userRole, 0)) {
        chat->hidesBottomBarWhenPushed = true;
        nav->pushViewController(chat, true);
    }
}

void TeacherDetailsAViewController::collectionBtnAction(const Ref<UIButton>& sender) {
    auto weak = weakSelf<TeacherDetailsAViewController>();
    if (!isLoggedIn()) {
        loginAction([weak] {
            if (auto page = weak.lock()) page->collectionBtnAction(page->shareBtn);
        });
        return;
    }
    if (!teacherModel || !sender) return;
    sender->setSelected(!sender->isSelected());
    AnalyticsSDK::shared()->endEvent("teacherDetailCollect");
    bool removing = teacherModel->favorite;
    Weak<UIButton> button = sender;
    auto done = [weak, button, removing](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
        auto page = weak.lock();
        auto b = button.lock();
        if (!page || !b || !page->teacherModel) return;
        long code = reply ? reply->code : 0;
        std::string message = reply ? reply->message : "";
        if (code == 1) {
            page->teacherModel->favorite = !removing;
            HUDView::showSuccess(message, page->view());
        } else if (!removing && code == 3000) {
            // Already a favourite on the server: show it as one.
            b->setSelected(true);
            page->teacherModel->favorite = true;
            HUDView::showError(message, page->view());
        } else {
            b->setSelected(!b->isSelected());
            HUDView::showError(message, page->view());
        }
    };
    auto failed = [button](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
        if (auto b = button.lock()) b->setSelected(!b->isSelected());
    };
    if (removing) APIClient::networkTeacherDelFavouriteTeacher(teacher_id ? Json(*teacher_id) : Json(), done, failed);
    else APIClient::networkTeacherAddFavouriteTeacher(teacher_id ? Json(*teacher_id) : Json(), done, failed);
}

// --- header taps

void TeacherDetailsAViewController::pushWebPage(const std::optional<std::string>& url) {
    auto nav = navigationController();
    if (!nav) return;
    auto page = make<BaseWebViewController>();
    page->setUrl(url);
    nav->pushViewController(page, true);
}

void TeacherDetailsAViewController::teacherDetailBHeadViewGoodCommentBtnAction(const Ref<TeacherDetailBHeadView>&) {
    if (auto nav = navigationController())
        if (auto list = kTeacherCommentListViewController.make(teacher_id)) nav->pushViewController(list, true);
}

void TeacherDetailsAViewController::teacherDetailBHeadViewAvtorTapAction(const Ref<TeacherDetailBHeadView>&) {
    if (!teacherBaseModel || !teacherBaseModel->avatar || teacherBaseModel->avatar->empty()) return;
    const std::string& avatar = *teacherBaseModel->avatar;
    double side = std::trunc(UIScreen::mainScreen()->scale() * 80);
    photos = {VXPicture::photoWithURL(NSURL::URLWithString(avatar))};
    thumbs = {VXPicture::photoWithURL(NSURL::URLWithString(avatar + AsynImageView::aliyunSuffix(1, side, side)))};
    browser = kVXPictueBrowser.make(
        {}, {}, 0UL, {.delegate = weakSelf<TeacherDetailsAViewController>(), .presentIn = self<UIViewController>()});
}

std::optional<unsigned long> TeacherDetailsAViewController::numberOfPhotosInPhotoBrowser(const Ref<VXPictueBrowser>&) {
    return photos.size();
}

Ref<VXPicture> TeacherDetailsAViewController::photoBrowser_photoAtIndex(const Ref<VXPictueBrowser>&, unsigned long index) {
    return index < photos.size() ? photos[index] : nullptr;
}

Ref<VXPicture> TeacherDetailsAViewController::photoBrowser_thumbPhotoAtIndex(const Ref<VXPictueBrowser>&, unsigned long index) {
    return index < thumbs.size() ? thumbs[index] : nullptr;
}

void TeacherDetailsAViewController::teacherDetailBHeadViewVideosTapAction(const Ref<TeacherDetailBHeadView>&) {
    const Json& media = teacherModel && teacherModel->album ? teacherModel->album->media_list : Json();
    if (!media.is_array() || media.empty()) return;
    const Json& first = media[0];
    pushWebPage(first.is_object() && first.contains("play_url") ? jsonAsText(first["play_url"]) : std::nullopt);
}

void TeacherDetailsAViewController::teacherDetailBHeadViewCourseTapAction(const Ref<TeacherDetailBHeadView>&) {
    if (viewControllers.size() < 2) return;
    auto courses = std::dynamic_pointer_cast<TeacherDetailCoursesViewController>(viewControllers[1]);
    if (!courses) return;
    courses->setAutoScrollToCourse(true);
    teacherDetailHeadView()->setCurrentSegmentSelectIndex(1);
}

void TeacherDetailsAViewController::teacherDetailBHeadViewTeachTimesTapAction(const Ref<TeacherDetailBHeadView>&) {
    HUDView::showMessage("老师的粉丝暂时保密哦~", nullptr, 1.0);
}

void TeacherDetailsAViewController::teacherDetailBHeadViewStudentsTapAction(const Ref<TeacherDetailBHeadView>&) {
    HUDView::showMessage("暂时还不支持查看哟~", view(), 2.0);
}

void TeacherDetailsAViewController::teacherDetailBHeadViewOrgAction(const Ref<TeacherDetailBHeadView>&) {
    if (teacherBaseModel && teacherBaseModel->organization) pushWebPage(teacherBaseModel->organization->url);
}

void TeacherDetailsAViewController::teacherDetailBHeadViewOrgVIPAction(const Ref<TeacherDetailBHeadView>&) {
    if (teacherBaseModel && teacherBaseModel->organization && teacherBaseModel->organization->member_ship)
        pushWebPage(teacherBaseModel->organization->member_ship->url);
}

// --- evaluation

void TeacherDetailsAViewController::writeCommentAction() {
    if (popView && popView->isShow()) {
        popView->dismiss();
        return;
    }
    auto weak = weakSelf<TeacherDetailsAViewController>();
    if (!isLoggedIn()) {
        loginAction([weak] {
            if (auto page = weak.lock()) page->requestCanOrderCommentList();
        });
        return;
    }
    if (!teacherModel) return;
    const Json& list = teacherModel->can_comment_list;
    size_t n = list.is_array() ? list.size() : 0;
    if (n == 0) {
        HUDView::showMessage("完成课程学习才能评价噢", nullptr, 1.0);
        return;
    }
    auto pushComment = [weak](const Json& entry) {
        auto page = weak.lock();
        if (!page) return;
        ScreenArgs::NewCommentProperties properties;
        properties.purchase_id =
            entry.is_object() && entry.contains("purchase_id") ? jsonAsText(entry["purchase_id"]) : std::nullopt;
        if (auto nav = page->navigationController())
            if (auto screen = kNewCommentViewController.make(properties)) nav->pushViewController(screen, true);
    };
    if (n == 1) {
        pushComment(list[0]);
        return;
    }
    const double width = view()->bounds().size.width, height = view()->bounds().size.height;
    const double bar = toolBarView ? toolBarView->frame().size.height : 0;
    popView =
        make<TeacherDetailSelectCommentPopupView>(self<UIViewController>(), CGPoint{60, height - 5 - bar},
                                                  CGRect{0, 0, width, height - bar}, list, 1, [pushComment](const Json& chosen) {
                                                      if (chosen.is_null()) return;
                                                      AnalyticsSDK::shared()->endEvent("commentClick", "教师主页");
                                                      pushComment(chosen);
                                                  });
    popView->show();
}

void TeacherDetailsAViewController::requestCanOrderCommentList() {
    if (!teacherBaseModel) return;
    auto hud = HUDView::showMessag("", view());
    hud->hide(true, 2.0);  // gone by itself at the latest after 2 s
    auto weak = weakSelf<TeacherDetailsAViewController>();
    APIClient::networkGetCanCommentOrderListWithTeacher_number(
        teacherBaseModel->number ? Json(*teacherBaseModel->number) : Json(),
        [weak, hud](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            hud->hide(true);
            auto page = weak.lock();
            if (!page) return;
            if (reply && reply->code == 1 && page->teacherModel && reply->result.is_object() &&
                reply->result.contains("can_comment_list"))
                page->teacherModel->can_comment_list = reply->result["can_comment_list"];
        },
        [hud](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { hud->hide(true); });
}
