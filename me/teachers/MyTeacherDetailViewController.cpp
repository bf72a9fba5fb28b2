/*
 * Runs a teacher's page: a header with contact buttons and a booking switch above a cursor-paged
 * list of orders. requestServer loads a page of orders; a successful reply goes into resultDic for
 * the header and into dataArray for the rows, and a table reload brings both to the screen. While
 * the list scrolls, the header's content moves between the table and the page, steered by offsetY.
 * Row taps arrive as delegate calls and open the next screen by the order's status. callShown_ and
 * shouldRefresh settle whether a return to the page loads again.
 */
#include "me/teachers/MyTeacherDetailViewController.h"

#include <algorithm>

#include "app/Base/UserDefaultTool.h"
#include "network/api/APIClient+Map.h"
#include "network/api/APIClient+Teacher.h"
#include "network/core/Response.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/coding/Json.h"
#include "platform/net/image/UIButton+WebCache.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/NoRecordView.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"
#include "ui/widgets/categories/UILabel+utils.h"
#include "ui/widgets/categories/UIView+line.h"
#include "wallet/VXPayTool.h"

namespace {
constexpr const char* kCellIdentifier = "cell";
// About 117.6, taken off the room for the teacher's name: a page 375 wide leaves 375 - 50 - 60 -
// 117.6, about 147.
constexpr double kNameLimitOffset = 100 / 0.85;

Ref<UIColor> detailRgb(double r, double g, double b) { return UIColor::colorWithRed(r / 255, g / 255, b / 255, 1); }
Ref<UIColor> listBackground() { return detailRgb(0xEC, 0xF0, 0xF1); }
Ref<UIColor> detailRuleColour() { return detailRgb(0xE5, 0xE5, 0xE5); }
}  // namespace

MyTeacherDetailViewController::~MyTeacherDetailViewController() = default;

void MyTeacherDetailViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    headerRefreshing = false;
    setUpView();
}

void MyTeacherDetailViewController::setUpView() {
    const CGSize size = view()->bounds().size;
    tableView =
        make<UIRefreshTableView>(CGRectMake(0, kNavBarHeight, size.width, size.height - kNavBarHeight), UITableViewStylePlain);
    tableView->setBackgroundColor(listBackground());
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setDataSource(weakSelf<MyTeacherDetailViewController>());
    tableView->setDelegate(self<MyTeacherDetailViewController>());
    tableView->setRefreshDelegate(
        Weak<RefreshDelegate>(std::static_pointer_cast<RefreshDelegate>(self<MyTeacherDetailViewController>())));
    tableView->setCanEnableRefresh(true);
    // Starts off, since no reply has yet said whether there are more orders.
    tableView->setCanEnableLoadMore(false);
    attachList(tableView);
    // Stays hidden until a reply succeeds, so no unfilled header shows during the first load.
    tableView->setHidden(true);
    view()->addSubview(tableView);
    // The header's views have to exist before the table asks for its section header, which fills
    // and returns them.
    buildHeader();
}

void MyTeacherDetailViewController::buildHeader() {
    const double W = UIScreen::mainScreen()->bounds().size.width;
    // headerView keeps the header's place in the table, while headerContentView carries what is
    // seen. Because they are separate, the content can leave for the page during scrolling without
    // changing the list's layout.
    headerView = make<UIView>(CGRectMake(0, 0, W, kHeaderHeight));
    headerContentView = make<UIView>(CGRectMake(0, 0, W, kHeaderHeight));
    headerContentView->setBackgroundColor(UIColor::whiteColor());
    auto me = self<MyTeacherDetailViewController>();

    avatarButton = UIButton::buttonWithType(UIButtonTypeCustom);
    avatarButton->setFrame(CGRectMake(10, 10, 60, 60));
    avatarButton->layer()->cornerRadius = 30;
    avatarButton->setClipsToBounds(true);
    avatarButton->contentMode = UIViewContentModeScaleAspectFit;
    avatarButton->addTarget(me, &MyTeacherDetailViewController::headImgClicked, UIControlEventTouchUpInside);
    // Width 0 until loadheaderViewData has measured the name.
    nameLabel = make<UILabel>(CGRectMake(80, 30, 0, 20));
    nameLabel->textAlignment = NSTextAlignmentCenter;
    nameLabel->setBackgroundColor(UIColor::clearColor());
    sexIcon = make<UIImageView>(CGRectMake(80, 30, 20, 20));
    chatButton = UIButton::buttonWithType(UIButtonTypeCustom);
    chatButton->setFrame(CGRectMake(W - 110, 23, 50, 34));
    chatButton->setImage(UIImage::imageNamed("ic_chat_orange_normal"), UIControlStateNormal);
    chatButton->setImage(UIImage::imageNamed("ic_chat_orange_pressed"), UIControlStateHighlighted);
    chatButton->addTarget(me, &MyTeacherDetailViewController::messageBtnClicked, UIControlEventTouchUpInside);
    auto divider = make<UIView>(CGRectMake(W - 60, 23, 0.5, 34));
    divider->setBackgroundColor(detailRuleColour());
    callButton = UIButton::buttonWithType(UIButtonTypeCustom);
    callButton->setFrame(CGRectMake(W - 59.5, 23, 50, 34));
    callButton->setBackgroundImage(UIImage::imageNamed("ic_telephone_orange_normal"), UIControlStateNormal);
    callButton->setBackgroundImage(UIImage::imageNamed("ic_telephone_orange_pressed"), UIControlStateHighlighted);
    callButton->addTarget(me, &MyTeacherDetailViewController::callBtnClicked, UIControlEventTouchUpInside);
    lightningIcon = make<UIImageView>(CGRectZero);
    tipLabel = make<UILabel>(CGRectZero);
    tipLabel->textColor = detailRgb(0x9C, 0x9C, 0x9C);
    tipLabel->setFont(UIFont::systemFontOfSize(16));
    customSwitch = make<UISwitch>(CGRectMake(W - 84, 87, 64, 35));
    customSwitch->onTintColor = detailRgb(0xFD, 0x8C, 0x00);
    customSwitch->addTarget(me, &MyTeacherDetailViewController::switchChanged, UIControlEventValueChanged);
    for (const Ref<UIView>& v : std::vector<Ref<UIView>>{
             avatarButton, nameLabel, sexIcon, chatButton, divider, callButton,
             UIView_line::lineWithColor(detailRuleColour(), CGRectMake(0, 80, W, 0.5)), lightningIcon, tipLabel, customSwitch})
        headerContentView->addSubview(v);
    // Off until a reply says otherwise. The icon and the label must exist by now, and setLightning
    // derives the label's place from the icon's frame.
    setLightning(false);
    setTipLabelText(false);
}

void MyTeacherDetailViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Makes the next request for the section header take the content back into the table and
    // refill it.
    offsetY = 0;
    // As long as no reply has succeeded, each appearance loads directly. Later ones go through the
    // pull-down header, unless shouldRefresh was cleared for the call screen.
    if (!resultDic) refreshViewDidStartRefreshing(tableView);
    else if (shouldRefresh) UIScrollView_VXRefresh::headerBeginRefreshing(tableView);
}

void MyTeacherDetailViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    // However the call screen was left, later appearances refresh again.
    if (callShown_ && !presentedViewController()) {
        callShown_ = false;
        // viewWillAppear has already run and found the flag cleared, so closing the call screen
        // does not itself reload the list; the next appearance does.
        shouldRefresh = true;
    }
}

void MyTeacherDetailViewController::refreshViewDidStartRefreshing(const Ref<UIScrollView>& view) {
    // Raised before the base call because scrollViewDidScroll reads it during the load.
    // endRefreshing or a handled reply lowers it again.
    headerRefreshing = true;
    ListLoader::refreshViewDidStartRefreshing(view);
}

void MyTeacherDetailViewController::refreshViewViewDidStartLoading(const Ref<UIScrollView>& view) {
    // Loading more raises the same flag, so despite its name it covers both kinds of load.
    headerRefreshing = true;
    ListLoader::refreshViewViewDidStartLoading(view);
}

void MyTeacherDetailViewController::endRefreshing() {
    headerRefreshing = false;
    ListLoader::endRefreshing();
}

void MyTeacherDetailViewController::requestServer() {
    NoRecordView::hideRecordViewForView(tableView);
    // The overlay appears only until a first reply is stored; later loads leave the old content in
    // view.
    if (!resultDic) CustomProgressHUD::showInView(view());
    tableView->scrollEnabled = true;
    // Copied now, because the reply has to be judged by the cursor it was asked with.
    const int64_t sentCursor = cursor();
    // Each request takes the next number. If 5 is sent while 4 is still running, the reply to 4
    // finds requestSerial_ at 5 and is dropped, whichever arrives first.
    const uint64_t serial = ++requestSerial_;
    // The callbacks hold the page weakly, so a running request does not keep a closed page alive,
    // and its reply is ignored.
    Weak<MyTeacherDetailViewController> weak = weakSelf<MyTeacherDetailViewController>();
    APIClient::networkOrder_myTeacherDetailWithTeacher_num(
        teacher_number ? Json(*teacher_number) : Json(), Json(std::to_string(sentCursor)),
        [weak, serial, sentCursor](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            // A newer request is out: this reply is stale and goes.
            if (serial != me->requestSerial_) return;
            CustomProgressHUD::hideViewForView(me->view());
            // A refused request only ends the refresh: rows, header and title stay as they were.
            if (!response || response->code != ResponseCodeSuccess) return me->endRefreshing();
            LoadFailedView::hideFailedViewForView(me->view());
            // Stored before the rows are handled, since the table reload queued there fills the
            // header from resultDic.
            me->resultDic = response->result;
            me->user = UserModel::initWithDic(jsonObject(response->result, "user"));
            me->handleDataToUpdateView(response->result, sentCursor);
            me->setTitle(me->teacherText("name"));
            me->tableView->setHidden(false);
        },
        [weak, serial](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me || serial != me->requestSerial_) return;
            CustomProgressHUD::hideViewForView(me->view());
            // A request that fails outright empties the list, but resultDic stays, so a teacher
            // loaded earlier is still known. Until the queued reload runs, the table may ask for
            // rows that are gone; the range checks in the row methods catch this.
            me->dataArray.clear();
            dispatch_async(dispatch_get_main_queue(), [weak] {
                auto page = weak.lock();
                if (!page) return;
                page->tableView->reloadData();
                page->endRefreshing();
                page->showFailedPanel(page->view(), page->tableView->frame(), false);
            });
        });
}

void MyTeacherDetailViewController::handleDataToUpdateView(const Json& result, int64_t sentCursor) {
    // Cursor 1 is the first page and replaces the list, any other appends to it. The test uses the
    // sent cursor because takeCursorPage is handed the next one right after.
    if (sentCursor == 1) dataArray.clear();
    takeCursorPage(jsonLong(result, "next_cursor"), jsonLong(result, "has_more") != 0);
    for (const auto& order : MyTeacherDetailModel::initWithNSArrayDic(jsonArray(result, "order_detail_list")))
        dataArray.push_back(order);
    if (dataArray.empty()) {
        const CGSize size = tableView->bounds().size;
        // The notice begins below the header, so the teacher stays visible even without orders.
        NoRecordView::showRecordViewAddedTo(tableView, CGRectMake(0, kHeaderHeight, size.width, size.height - kHeaderHeight),
                                            "暂无详情");
    } else {
        NoRecordView::hideRecordViewForView(tableView);
    }
    showLoadMore();
    Weak<MyTeacherDetailViewController> weak = weakSelf<MyTeacherDetailViewController>();
    dispatch_async(dispatch_get_main_queue(), [weak] {
        auto me = weak.lock();
        if (!me) return;
        me->headerRefreshing = false;
        me->tableView->reloadData();
        // Both indicators are ended, because the reply may belong to a refresh or to loading more.
        UIScrollView_VXRefresh::footerEndRefreshing(me->tableView);
        UIScrollView_VXRefresh::headerEndRefreshing(me->tableView);
    });
}

// Before the first reply every key gives an empty text, so the tap handlers can call this at any
// time.
std::string MyTeacherDetailViewController::teacherText(const char* key) const {
    return resultDic ? jsonText(jsonObject(*resultDic, "user"), key) : std::string();
}

// Called from the section header callback and so repeatedly: each value has to overwrite what an
// earlier reply left. Before the first reply the header stays as it was built.
void MyTeacherDetailViewController::loadheaderViewData() {
    if (!resultDic) return;
    const Json& teacher = jsonObject(*resultDic, "user");
    const double W = headerContentView->bounds().size.width;
    UIButton_WebCache::setBackgroundImageWithURL(avatarButton, jsonText(teacher, "avatar_url"), UIControlStateNormal,
                                                 UIImage::imageNamed("ic_my_defaultavatar_n"));
    nameLabel->setText(jsonText(teacher, "name"));
    const double limit = W - 50 - 60 - kNameLimitOffset;
    // A long name is held to the limit to keep the icon behind it clear of the chat button. On a
    // page 375 wide the name ends at about 227 at most, the icon at 247, and the button starts at
    // 265.
    const double width = std::min<double>(UILabel_utils::labelLength(nameLabel), limit);
    nameLabel->setFrame(CGRectMake(80, 30, width, 20));
    sexIcon->setFrame(CGRectMake(80 + width, 30, 20, 20));
    const Json& sex = jsonValue(teacher, "sex");
    // Only a number chooses an icon. The text "1" or a number other than 1 and 0 clears the image,
    // including one from an earlier fill.
    sexIcon->setImage(!sex.is_number()         ? nullptr
                      : sex.get<double>() == 1 ? UIImage::imageNamed("ic_sex_man")
                      : sex.get<double>() == 0 ? UIImage::imageNamed("ic_sex_woman")
                                               : nullptr);
    const bool on = jsonBool(teacher, "qreserve_sign");
    setLightning(on);
    setTipLabelText(on);
    // While this is set, switchChanged ignores events. Without it, a change event from filling the
    // header would send a request as if the user had tapped.
    settingSwitch_ = true;
    customSwitch->setOn(on, false);
    settingSwitch_ = false;
}

void MyTeacherDetailViewController::setLightning(bool on) {
    // Remembers the state the icon shows; switchChanged returns the switch to it after a failure.
    lightningOn_ = on;
    auto image = on ? UIImage::imageNamed("ic_lightning_class_open.png") : UIImage::imageNamed("ic_lightning_class_turnoff.png");
    lightningIcon->setImage(image);
    const CGSize size = image ? image->size() : CGSizeMake(0, 0);
    // Centred in the band from 80 to 130: an icon 20 high sits at 95. A missing image counts as
    // size zero, and the label then starts at 20.
    lightningIcon->setFrame(CGRectMake(10, 80 + (50 - size.height) / 2, size.width, size.height));
    tipLabel->setFrame(CGRectMake(CGRectGetMaxX(lightningIcon->frame()) + 10, 80, 150, 50));
}

void MyTeacherDetailViewController::setTipLabelText(bool on) {
    auto tip = make<NSMutableAttributedString>(std::string("闪电约课(") + (on ? "已" : "未") + "开启)");
    TextAttributes dark;
    dark.foregroundColor = detailRgb(0x33, 0x33, 0x33);
    // Covers the four characters "闪电约课"; the bracketed state after them gets no colour here.
    tip->addAttributes(dark, NSMakeRange(0, 4));
    tipLabel->setAttributedText(tip);
}

void MyTeacherDetailViewController::switchChanged() {
    if (settingSwitch_) return;
    // The switch has already moved at this point; the icon and the tip follow only when the server
    // agrees.
    const bool wanted = customSwitch->isOn();
    auto hud = HUDView::showHUDAddedTo(view(), true);
    Weak<MyTeacherDetailViewController> weak = weakSelf<MyTeacherDetailViewController>();
    Weak<HUDView> weakHud = hud;
    // Goes back to lightningOn_ and not to the opposite of wanted, so the switch matches the icon
    // even if the header was refilled during the request.
    auto restore = [weak] {
        auto me = weak.lock();
        if (!me) return;
        me->settingSwitch_ = true;
        me->customSwitch->setOn(me->lightningOn_, false);
        me->settingSwitch_ = false;
    };
    APIClient::networkLightningClassWithqreserve_sign(
        wanted, Json(teacherText("number")),
        [weak, weakHud, wanted, restore](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            auto shown = weakHud.lock();
            if (response && response->code == 1) {
                if (shown) shown->showSuccess(response->message);
                me->setTipLabelText(wanted);
                me->setLightning(wanted);
                // The stored teacher follows, so a later refill shows what the server holds.
                if (me->resultDic && (*me->resultDic)["user"].is_object()) (*me->resultDic)["user"]["qreserve_sign"] = wanted;
            } else {
                if (shown) shown->showError(response ? response->message : std::string());
                restore();
            }
        },
        [weak, weakHud, restore](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            // No reply means no message to show, so the overlay just closes and the switch goes
            // back.
            if (auto shown = weakHud.lock()) shown->hide(true);
            restore();
        });
}

void MyTeacherDetailViewController::headImgClicked() {
    const std::string detail = teacherText("detail_url");
    // A teacher with a detail address is opened through the URL handler; the page made from the
    // teacher's number is the fallback.
    if (!detail.empty()) {
        VXSURLScheme::sendTotarget_handleWithUrl(self(), detail);
        return;
    }
    auto page = kTeacherDetailsAViewController.make(teacherText("number"), 0);
    if (page && navigationController()) navigationController()->pushViewController(page, true);
}

void MyTeacherDetailViewController::messageBtnClicked() {
    // An anonymous user is sent to log in. The action handed over is empty, so it does not open
    // the chat afterwards.
    if (UserDefaultTool::shareInstance()->isAnonymous()) return loginAction([] {});
    // Number and user type are held as texts here; one that cannot be read as a number becomes 0.
    auto chat = kChatViewController.make(jsonAsLong(Json(teacherText("number"))).value_or(0),
                                         jsonAsLong(Json(teacherText("usertype"))).value_or(0), 0);
    if (!chat || !navigationController()) return;
    // Has to be set before the push, which is when the bottom bar's visibility is decided.
    chat->hidesBottomBarWhenPushed = true;
    navigationController()->pushViewController(chat, true);
}

void MyTeacherDetailViewController::callBtnClicked() {
    // The mobile text only decides whether a call is offered; the call screen is given the
    // teacher's number instead.
    if (teacherText("mobile").empty()) return;
    // Keeps the return from the call screen from reloading the list; viewDidAppear raises the flag
    // again.
    shouldRefresh = false;
    Weak<MyTeacherDetailViewController> weak = weakSelf<MyTeacherDetailViewController>();
    auto call = kThreeSideCallViewController.make(teacherText("name"), teacherText("avatar_url"), teacherText("number"), 0, false,
                                                  [weak](const std::string&) {
                                                      auto me = weak.lock();
                                                      if (!me) return;
                                                      // The callback swaps the call for a chat. The call
                                                      // screen is dismissed first, because the chat is
                                                      // pushed on the navigation stack of the page beneath
                                                      // it.
                                                      me->dismissViewControllerAnimated(true, nullptr);
                                                      me->messageBtnClicked();
                                                  });
    if (!call) return;
    callShown_ = true;
    call->modalTransitionStyle = UIModalTransitionStyleCrossDissolve;
    presentViewController(call, true, nullptr);
}

Ref<UITableViewCell> MyTeacherDetailViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                    const NSIndexPath& path) {
    auto cell = std::dynamic_pointer_cast<MyTeacherDetailCell>(table->dequeueReusableCellWithIdentifier(kCellIdentifier));
    if (!cell) cell = make<MyTeacherDetailCell>(UITableViewCellStyleDefault, kCellIdentifier);
    cell->setBackgroundColor(listBackground());
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    if (path.row >= 0 && path.row < static_cast<long>(dataArray.size())) cell->setData(dataArray[path.row]);
    // Set on new and reused cells alike. The cell holds it weakly, so page and cells do not keep
    // each other alive.
    cell->setDelegate(std::static_pointer_cast<myTeacherOrderDelegate>(self<MyTeacherDetailViewController>()));
    return cell;
}

std::optional<CGFloat> MyTeacherDetailViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                        const NSIndexPath& path) {
    // A row the list does not have takes no space.
    if (path.row < 0 || path.row >= static_cast<long>(dataArray.size())) return 0.0;
    return MyTeacherDetailCell::cellHeight(dataArray[path.row]);
}

Ref<UIView> MyTeacherDetailViewController::tableView_viewForHeaderInSection(const Ref<UITableView>&, long) {
    // While the list is scrolled the content sits in the page and is neither fetched back nor
    // refilled. At the top it returns to the table, and a reload shows the newest reply.
    if (offsetY <= 0) {
        headerContentView->setFrame(CGRectMake(0, 0, headerView->bounds().size.width, kHeaderHeight));
        headerView->addSubview(headerContentView);
        loadheaderViewData();
    }
    return headerView;
}

void MyTeacherDetailViewController::scrollViewDidScroll(const Ref<UIScrollView>& scrollView) {
    if (scrollView != tableView) return;
    offsetY = tableView->contentOffset().y;
    const double screenHeight = UIScreen::mainScreen()->bounds().size.height;
    // A list shorter than the visible area does not pin the header. During a load its inset is
    // cleared once the offset is back at zero or above.
    if (tableView->contentSize().height < screenHeight - kNavBarHeight) {
        if (headerRefreshing && offsetY >= 0) tableView->setContentInset(UIEdgeInsetsMake(0, 0, 0, 0));
        return;
    }
    const double W = UIScreen::mainScreen()->bounds().size.width;
    // Adding a view to a new parent takes it out of the old one, so no removal is needed. The
    // frame changes with the parent: the table starts at kNavBarHeight in the page, which is where
    // 0 in the resting header lies.
    if (offsetY > 0) {
        headerContentView->setFrame(CGRectMake(0, kNavBarHeight, W, kHeaderHeight));
        view()->addSubview(headerContentView);
    } else {
        headerContentView->setFrame(CGRectMake(0, 0, W, kHeaderHeight));
        headerView->addSubview(headerContentView);
    }
}

void MyTeacherDetailViewController::myTeacherDetailOrderCell(const Ref<MyTeacherDetailCell>& cell) {
    // Without a detail address there is no page to open, so the tap ends here.
    if (!cell || !cell->data || !cell->data->order_detail_url) return;
    // A missing is_class goes in as "0", and a text that yields no flag counts as false.
    auto page = kOrderDetailsWebViewController.make(*cell->data->order_detail_url,
                                                    jsonAsBool(Json(cell->data->is_class.value_or("0"))).value_or(false),
                                                    teacherText("number"));
    if (auto nav = navigationController(); nav && page) nav->pushViewController(page, true);
}

void MyTeacherDetailViewController::myTeacherOrderCell_selectedData(const Ref<MyTeacherDetailCell>&,
                                                                    const Ref<MyTeacherDetailModel>& data) {
    if (!data || !data->status) return;
    // Capturing this is enough, since push is used only within this call and not stored. A page
    // that could not be made is skipped.
    auto push = [this](const Ref<UIViewController>& page) {
        if (!page || !navigationController()) return;
        page->hidesBottomBarWhenPushed = true;
        navigationController()->pushViewController(page, true);
    };
    // These are the three statuses for which the cell offers a button: a paid order leads to
    // picking a date, an unpaid one to payment, a finished one to the comment page. Any other
    // status does nothing.
    if (*data->status == "pay_success") {
        push(kReserveCourseSelectDateViewController.make(data->purchase_id, 0L));
    } else if (*data->status == "wait_for_pay") {
        // Payment is not pushed from here: the tool is given this page along with the order. It
        // takes a plain text, so a missing id becomes an empty one.
        VXPayTool::shareInstance()->createPayControllerWithOrderid(data->purchase_id.value_or(""),
                                                                   self<MyTeacherDetailViewController>());
    } else if (*data->status == "wait_for_comment") {
        ScreenArgs::NewCommentProperties properties;
        properties.purchase_id = data->purchase_id;
        push(kNewCommentViewController.make(properties));
    }
}
