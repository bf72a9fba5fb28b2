#include "wallet/bindcard/SelectBankCityViewController.h"

#include "network/api/APIClient+Account.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/ScreenLoadReply.h"
#include "wallet/common/WalletForm.h"

using namespace WalletForm;

void SelectBankCityViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto me = self<SelectBankCityViewController>();
    setTitle("选择所在城市");
    setEnableBackButton(true);
    const CGSize size = view()->bounds().size;
    tableView = make<UITableView>(CGRectMake(0, kNavBarHeight, size.width, size.height - kNavBarHeight));
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
    tableView->setDelegate(me);
    view()->addSubview(tableView);
    loadProvinces();
}

void SelectBankCityViewController::loadProvinces() {
    LoadFailedView::hideFailedViewForView(view());
    CustomProgressHUD::showInView(view());
    using Screen = SelectBankCityViewController;
    APIClient::networkAreaGetProvinceAndCityListSuccess(
        ScreenLoadReply::reply(
            self<Screen>(),
            [](const Ref<Screen>& me, const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
                if (!response->result.is_object() || response->result.empty()) return;
                me->provinceList = ProvinceModel::initWithNSArrayDic(jsonValue(response->result, "area_list"));
                dispatch_async(dispatch_get_main_queue(), [weak = Weak<Screen>(me)] {
                    if (auto page = weak.lock()) page->tableView->reloadData();
                });
            }),
        ScreenLoadReply::failure<Screen>(
            self<Screen>(), [](const Ref<Screen>& me) { return me->tableView->frame(); }, &Screen::loadProvinces));
}

bool SelectBankCityViewController::expanded(long section) const {
    if (section < 0 || static_cast<size_t>(section) >= provinceList.size()) return false;
    return provinceList[section]->isSelected.value_or(0) == 1;
}

long SelectBankCityViewController::numberOfSectionsInTableView(const Ref<UITableView>&) {
    return static_cast<long>(provinceList.size());
}

long SelectBankCityViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    return expanded(section) ? static_cast<long>(provinceList[section]->childs.size()) : 0;
}

std::optional<CGFloat> SelectBankCityViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                       const NSIndexPath&) {
    return 44;
}

std::optional<CGFloat> SelectBankCityViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long) {
    return 44;
}

Ref<UIView> SelectBankCityViewController::tableView_viewForHeaderInSection(const Ref<UITableView>& table, long section) {
    const CGFloat w = table->bounds().size.width;
    auto header = make<UIView>(CGRectMake(0, 0, w, 44));
    header->setBackgroundColor(UIColor::whiteColor());
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setFrame({10, 0, w - 20, 43});
    button->tag = section;
    button->setTitle(provinceList[section]->name.value_or(""), UIControlStateNormal);
    button->setTitleColor(UIColor::blackColor(), UIControlStateNormal);
    button->contentHorizontalAlignment = UIControlContentHorizontalAlignmentLeft;
    button->addTarget(self<SelectBankCityViewController>(), &SelectBankCityViewController::provinceAction,
                      UIControlEventTouchUpInside);
    header->addSubview(button);
    header->addSubview(hairline({10, 43, w - 20, 0.5}));
    return header;
}

void SelectBankCityViewController::provinceAction(const Ref<UIButton>& sender) {
    const long section = sender ? sender->tag : -1;
    if (section < 0 || static_cast<size_t>(section) >= provinceList.size()) return;
    provinceList[section]->isSelected = expanded(section) ? 0 : 1;
    tableView->reloadSections({section}, UITableViewRowAnimationFade);
}

Ref<UITableViewCell> SelectBankCityViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                   const NSIndexPath& indexPath) {
    auto cell = table->dequeueReusableCellWithIdentifier("ID");
    if (!cell) {
        cell = make<UITableViewCell>(UITableViewCellStyleDefault, std::string("ID"));
        cell->contentView()->addSubview(hairline({5, 43.5, table->bounds().size.width - 10, 0.5}));
    }
    cell->textLabel()->setFont(UIFont::systemFontOfSize(16));
    cell->textLabel()->textColor = UIColor::blackColor();
    const auto& cities = provinceList[indexPath.section]->childs;
    const auto row = static_cast<size_t>(indexPath.row);
    cell->textLabel()->setText("\t" + (row < cities.size() ? cities[row]->name.value_or("") : std::string()));
    return cell;
}

void SelectBankCityViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    if (indexPath.section < 0 || static_cast<size_t>(indexPath.section) >= provinceList.size()) return;
    const auto province = provinceList[indexPath.section];
    if (auto d = delegate.lock()) {
        d->selectedCity(province, indexPath.row);
        d->selectedCityName(province, indexPath.row);
    }
    if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
}
