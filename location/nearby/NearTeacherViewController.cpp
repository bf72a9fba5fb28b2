/*
 * Searches for teachers around coordinate within radius and lists the subjects found. Appearing,
 * choosing an address and retrying all go through requestServer(), which needs the views from
 * viewDidLoad() and ends in applyReply() or showFailed(). A good reply writes its own centre and
 * radius back into the fields, so the next search starts from them. With a delegate the screen is
 * a subject picker that reports the row and pops; without one it opens the nearby-teachers screen
 * and serves as its entry.
 */
#include "location/nearby/NearTeacherViewController.h"

#include <cmath>

#include "app/Base/UserDefaultTool.h"
#include "location/nearby/NearTeacherTableViewCell.h"
#include "network/api/APIClient+Map.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/NoRecordView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
constexpr const char* kEmptyMessage = "哎呀，附近还没有老师入驻\n换个地址试试吧:)";
// The radius and count may arrive as text or as a number; any other kind prints nothing.
std::string asSent(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return NSNumberText(value);
    return "";
}
}  // namespace

// A search still running is called off together with the screen.
NearTeacherViewController::~NearTeacherViewController() { APIClient::cancelWithObject(op); }

void NearTeacherViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("附近老师");
    view()->setBackgroundColor(vx_grey_100());
    CGRect b = view()->bounds();

    placeBar = make<UIView>(CGRectMake(0, 64, b.size.width, 42));
    placeBar->setBackgroundColor(UIColor::whiteColor());
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setFrame(placeBar->bounds());
    button->addTarget(self<NearTeacherViewController>(), &NearTeacherViewController::editPlaceAction,
                      UIControlEventTouchUpInside);
    placeBar->addSubview(button);
    auto pin = make<UIImageView>(CGRectMake(10, 16, 9, 12));
    pin->setImage(UIImage::imageNamed("ic_lbs_place_n"));
    placeBar->addSubview(pin);
    auto edit = make<UIImageView>(CGRectMake(b.size.width - 15 - 18, 12, 18, 18));
    edit->setImage(UIImage::imageNamed("ic_lbs_edit_n"));
    placeBar->addSubview(edit);
    locationLabel = make<UILabel>(CGRectMake(29, 0, edit->frame().origin.x - 29, 42));
    locationLabel->textColor = vx_grey_600();
    locationLabel->setFont(UIFont::systemFontOfSize(14));
    placeBar->addSubview(locationLabel);
    view()->addSubview(placeBar);

    nearNoticeLabel = make<UILabel>(CGRectMake(10, 106, b.size.width - 20, 40));
    nearNoticeLabel->setBackgroundColor(UIColor::clearColor());
    nearNoticeLabel->textColor = vx_grey_500();
    nearNoticeLabel->setFont(UIFont::systemFontOfSize(12));
    view()->addSubview(nearNoticeLabel);
    // Without the place bar the notice collapses to zero height at y 64 and the table starts
    // there. With it, the bar ends at 64 + 42 = 106, the notice at 146, and the table begins at
    // 146.
    if (isHideLocate) {
        placeBar->setHidden(true);
        nearNoticeLabel->setHidden(true);
        nearNoticeLabel->setFrame(CGRectMake(10, 64, b.size.width - 20, 0));
    }
    CGFloat top = CGRectGetMaxY(nearNoticeLabel->frame());
    tableView = make<UITableView>(CGRectMake(0, top, b.size.width, b.size.height - top), UITableViewStylePlain);
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    // The rows draw their own hairline, so the table's separators are off.
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->separatorColor = vx_grey_200();
    tableView->registerClass<NearTeacherTableViewCell>(NearTeacherTableViewCell::kIdentifier);
    tableView->setDataSource(weakSelf<NearTeacherViewController>());
    tableView->setDelegate(self<NearTeacherViewController>());
    view()->addSubview(tableView);

    // Zero longitude counts as a centre that was not set, and the stored location fills in. A
    // centre handed over before the view loads is kept.
    if (coordinate.longitude == 0) {
        auto [lat, lng] = UserDefaultTool::shareInstance()->getLocate();
        coordinate = {lat, lng};
    }
}

void NearTeacherViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    requestServer();
}

void NearTeacherViewController::requestServer() {
    locationLabel->setText("定位中...");
    CustomProgressHUD::showInView(view());
    // Drops the search still under way, so that an older reply does not land on top of the newer
    // one.
    APIClient::cancelWithObject(op);
    // A reply may come after the screen is gone; the weak reference lets it lapse instead of
    // keeping the screen alive.
    Weak<NearTeacherViewController> weak = weakSelf<NearTeacherViewController>();
    op = APIClient::networkLbsGetNearTeacherCountLng(
        Json(coordinate.longitude), Json(coordinate.latitude), Json(radius),
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            // An error reply keeps the search's centre and radius.
            if (response->code != ResponseCodeSuccess) me->showFailed();
            else me->applyReply(response->result);
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) me->showFailed();
        });
}

void NearTeacherViewController::applyReply(const Json& result) {
    dataArray = SubjectModel::initWithNSArrayDic(jsonArray(result, "subject_list"));
    tableView->reloadData();
    locationLabel->setText(jsonText(result, "area_address"));
    const Json& place = jsonObject(result, "area_location");
    coordinate = {jsonDouble(place, "lat"), jsonDouble(place, "lng")};
    // Rounded to whole kilometres, which is what the address picker takes: 2.6 becomes 3 here,
    // while the notice below still prints 2.6 as sent.
    radius = std::round(jsonDouble(result, "radius"));
    nearNoticeLabel->setText("附近" + asSent(jsonValue(result, "radius")) + "km内共" +
                             asSent(jsonValue(result, "teacher_count")) + "名老师");
    showEmpty(dataArray.empty());
    // Has to come after the notice is filled in above: with no subjects, the empty message stands
    // alone.
    if (dataArray.empty()) nearNoticeLabel->setText("");
    LoadFailedView::hideFailedViewForView(view());
    CustomProgressHUD::hideViewForView(view());
}

// Leaves the rows, centre and radius of the last good search untouched, so the reload block
// repeats the same search.
void NearTeacherViewController::showFailed() {
    nearNoticeLabel->setText("");
    locationLabel->setText("定位失败");
    CustomProgressHUD::hideViewForView(view());
    if (auto failed = LoadFailedView::showFailedViewAddedTo(view(), view()->bounds())) {
        Weak<NearTeacherViewController> weak = weakSelf<NearTeacherViewController>();
        failed->reloadBlock = [weak] {
            if (auto me = weak.lock()) me->requestServer();
        };
    }
}

void NearTeacherViewController::showEmpty(bool shown) {
    if (!shown) {
        if (emptyView) emptyView->setHidden(true);
        return;
    }
    // Created on first need, then kept and merely shown or hidden.
    if (!emptyView) {
        emptyView = NoRecordView::showRecordViewAddedTo(view(), kEmptyMessage);
        // Lets touches through to the views beneath the message.
        emptyView->userInteractionEnabled = false;
        emptyView->setBackgroundColor(UIColor::clearColor());
    }
    emptyView->setHidden(false);
}

void NearTeacherViewController::editPlaceAction(const Ref<NSObject>&) {
    // A search without a radius opens the picker at 2 km, and the field keeps that value even if
    // nothing is chosen there.
    if (radius == 0) radius = 2;
    auto picker = kLbsSelectAddressViewController.make(
        static_cast<long>(radius), coordinate,
        Weak<LbsSelectAddressSaveDelegate>(
            std::static_pointer_cast<LbsSelectAddressSaveDelegate>(self<NearTeacherViewController>())));
    if (picker && navigationController()) navigationController()->pushViewController(picker, true);
}

// Both fields are replaced first, because requestServer() reads them when it builds the request.
void NearTeacherViewController::didSelectAddress_radius(CLLocationCoordinate2D c, long r) {
    coordinate = c;
    radius = static_cast<double>(r);
    requestServer();
}

long NearTeacherViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(dataArray.size());
}

Ref<UITableViewCell> NearTeacherViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                const NSIndexPath& indexPath) {
    // Relies on viewDidLoad() having registered this class under the same identifier.
    auto cell = cast<NearTeacherTableViewCell>(table->dequeueReusableCellWithIdentifier(NearTeacherTableViewCell::kIdentifier));
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    cell->setModel(dataArray.at(static_cast<size_t>(indexPath.row)));
    return cell;
}

std::optional<CGFloat> NearTeacherViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) {
    return NearTeacherTableViewCell::kHeight;
}

void NearTeacherViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) {
    if (indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= dataArray.size()) return;
    // Stored before the push, since the nearby-teachers screen takes its title from the entry's
    // subject as it loads.
    subject = dataArray[static_cast<size_t>(indexPath.row)];
    // A live delegate makes this a picker, and the choice is reported before the pop. With none,
    // or one already gone, the nearby-teachers screen opens on its list page, 0.
    if (auto d = delegate.lock()) {
        d->didSelectSubject(subject);
        if (navigationController()) navigationController()->popViewControllerAnimated(true);
    } else {
        auto list = kLbsViewController.make(weakSelf<NearTeacherViewController>(), 0L);
        if (list && navigationController()) navigationController()->pushViewController(list, true);
    }
    table->deselectRowAtIndexPath(indexPath, true);
}
