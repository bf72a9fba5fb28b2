#include "account/signup/CountryMobileViewController.h"

#include "account/signup/PhoneNumberTableViewCell.h"
#include "network/api/APIClient+Pay.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/NoRecordView.h"

namespace {
constexpr const char* kCellIdentifier = "phoneNumberCell";
}

CountryMobileViewController::~CountryMobileViewController() {
    if (countryTableView) {
        countryTableView->setDataSource(Weak<UITableViewDataSource>());
        countryTableView->setDelegate(Weak<UITableViewDelegate>());
    }
}

void CountryMobileViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("选择您的国家");
    listArray.clear();
    setUpView();
}

void CountryMobileViewController::setUpView() {
    CGRect bounds = view()->bounds();
    countryTableView = make<UITableView>(CGRectMake(0, kNavBarHeight, bounds.size.width, bounds.size.height - kNavBarHeight));
    countryTableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    countryTableView->setBackgroundColor(UIColor::clearColor());
    auto me = self<CountryMobileViewController>();
    countryTableView->setDataSource(Weak<UITableViewDataSource>(std::static_pointer_cast<UITableViewDataSource>(me)));
    countryTableView->setDelegate(Weak<UITableViewDelegate>(std::static_pointer_cast<UITableViewDelegate>(me)));
    view()->addSubview(countryTableView);
}

void CountryMobileViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    requestServer();
}

void CountryMobileViewController::requestServer() {
    LoadFailedView::hideFailedViewForView(view());
    CustomProgressHUD::hideViewForView(view());
    if (resultDic.empty()) CustomProgressHUD::showInView(view());
    NoRecordView::hideRecordViewForView(view());
    auto me = self<CountryMobileViewController>();
    APIClient::networkResource_countryMobileWithSucess(
        [me](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            CustomProgressHUD::hideViewForView(me->view());
            if (response->code != 1) return;
            me->resultDic = response->result;
            me->handleDataToUpdateView();
            Weak<CountryMobileViewController> weak = me;
            dispatch_after(dispatch_time(DISPATCH_TIME_NOW, NSEC_PER_SEC / 10), dispatch_get_main_queue(), [weak] {
                if (auto page = weak.lock()) page->selectedInit();
            });
        },
        [me](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            CustomProgressHUD::hideViewForView(me->view());
            auto failed = LoadFailedView::showFailedViewAddedTo(me->view(), me->countryTableView->frame());
            if (!failed) return;
            Weak<CountryMobileViewController> weak = me;
            failed->reloadBlock = [weak] {
                if (auto page = weak.lock()) page->requestServer();
            };
        });
}

void CountryMobileViewController::handleDataToUpdateView() {
    listArray = CountryMobileModel::initWithNSArrayDic(jsonValue(resultDic, "list"));
    countryTableView->reloadData();
    showNoRecordView();
}

void CountryMobileViewController::showNoRecordView() {
    if (listArray.empty()) NoRecordView::showRecordViewAddedTo(view(), "暂无国家电话号");
}

void CountryMobileViewController::selectedInit() {
    if (listArray.empty()) return;
    long row = 0;
    if (selectedIndex) {
        try {
            row = std::stol(*selectedIndex);
        } catch (const std::exception&) {
            row = 0;  // integerValue of a text that is no number
        }
    }
    if (row < 0 || row >= static_cast<long>(listArray.size())) return;
    countryTableView->selectRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0), true, UITableViewScrollPositionMiddle);
}

long CountryMobileViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(listArray.size());
}

std::optional<CGFloat> CountryMobileViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                      const NSIndexPath&) {
    return kRowHeight;
}

Ref<UITableViewCell> CountryMobileViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                                  const NSIndexPath& indexPath) {
    auto cell =
        std::dynamic_pointer_cast<PhoneNumberTableViewCell>(tableView->dequeueReusableCellWithIdentifier(kCellIdentifier));
    if (!cell) {
        cell = make<PhoneNumberTableViewCell>(UITableViewCellStyleDefault, std::string(kCellIdentifier));
        cell->setFrame(CGRectMake(0, 0, view()->bounds().size.width, kRowHeight));
        cell->setBackgroundColor(UIColor::whiteColor());
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
    }
    if (indexPath.row >= 0 && indexPath.row < static_cast<long>(listArray.size())) cell->setData(listArray[indexPath.row]);
    return cell;
}

void CountryMobileViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    if (indexPath.row < 0 || indexPath.row >= static_cast<long>(listArray.size())) return;
    auto me = self<CountryMobileViewController>();  // the pop must not end the page before it reports
    if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
    auto model = listArray[indexPath.row];
    std::vector<std::string> pick{model->code.value_or(""), model->value.value_or(""), std::to_string(indexPath.row)};
    NSNotificationCenter::defaultCenter()->postNotificationName(kAppReturnTheCountryPhoneNumber, make<CountryMobilePick>(pick));
    if (auto d = delegate.lock()) d->changeTheCountryNumberLabel(pick);
}
