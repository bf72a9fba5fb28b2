/*
 * Runs the cache settings page, with its mobile-network switch and resolution row, and the page
 * where the resolution is chosen. UserDefaultTool holds both settings and links the two pages: the
 * second stores a choice, and the first reads it again when it reappears. The network permission
 * also lives in the download manager, so the code that changes it updates both places.
 */
#include "video/cache/CacheSettingViewController.h"

#include "app/Base/UserDefaultTool.h"
#include "platform/sdk/alertview/CustomAlertView.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/controls/UISwitch.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "ui/base/BaseSwitchTableViewCell.h"
#include "ui/basewidgets/MySettingTableViewCell.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "video/download/VXPDownloadManager.h"

namespace {
constexpr CGFloat kCacheRowHeight = 44;
constexpr const char* kDefaultResolution = "标清";
// The order gives each row its position and tag offset, and the text itself is what gets stored.
// If a text is changed, a choice stored under the old one no longer matches a row.
const char* const kResolutions[] = {"标清", "高清", "超清"};

std::string storedResolution() { return UserDefaultTool::shareInstance()->cacheResolution().value_or(kDefaultResolution); }
Json resolutionRow() { return Json{{"name", "缓存清晰度"}, {"imgName", ""}, {"subText", storedResolution()}}; }
}  // namespace

void CacheSettingViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("缓存设置");
    // Gives the row valid data from the start; viewWillAppear() replaces it with the stored
    // resolution.
    qingxiduTypeData = Json{{"name", "缓存清晰度"}, {"imgName", ""}, {"subText", kDefaultResolution}};
    CGSize size = view()->bounds().size;
    tableView = make<UITableView>(CGRectMake(0, kNavBarHeight, size.width, size.height - kNavBarHeight), UITableViewStylePlain);
    tableView->setBackgroundColor(UIColor_VXCommon::vx_grey_100());
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->scrollEnabled = false;
    auto me = self<CacheSettingViewController>();
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(me));
    view()->addSubview(tableView);
    requestServer();
}

// Also runs on the way back from the resolution page, which is how a new choice reaches the row
// without a callback.
void CacheSettingViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    qingxiduTypeData = resolutionRow();
    tableView->reloadData();
}

long CacheSettingViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) { return 2; }

Ref<UITableViewCell> CacheSettingViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                 const NSIndexPath& indexPath) {
    // The two rows use different cell classes and so need separate reuse identifiers; with a
    // shared one the cast could fail and the cell would be built anew.
    if (indexPath.row == 0) {
        auto cell = std::dynamic_pointer_cast<BaseSwitchTableViewCell>(table->dequeueReusableCellWithIdentifier("Cell"));
        if (!cell) {
            cell = make<BaseSwitchTableViewCell>(UITableViewCellStyleDefault, "Cell");
            cell->setFrame(CGRectMake(0, 0, table->bounds().size.width, kCacheRowHeight));
            // Added only when the cell is created, as a reused cell already has its line. It fills
            // the last half point of the 44-point row, from 43.5.
            auto line = make<UIView>(CGRectMake(0, kCacheRowHeight - 0.5, UIScreen::mainScreen()->bounds().size.width, 0.5));
            line->setBackgroundColor(UIColor_VXCommon::vx_grey_200());
            cell->contentView()->addSubview(line);
            cell->switchView->addTarget(self<CacheSettingViewController>(), &CacheSettingViewController::switchChanged,
                                        UIControlEventValueChanged);
        }
        cell->setTitle(" 允许运营商网络启动离线缓存");
        cell->titleLabel->setFont(UIFont::systemFontOfSize(15));
        cell->titleLabel->textColor = UIColor_VXCommon::vx_grey_600();
        bool allowed = UserDefaultTool::shareInstance()->operatorCanCache();
        // Drawing the row also copies the stored permission into the download manager, so the two
        // agree whenever the table is loaded.
        VXPDownloadManager::sharedManager()->shouldAllowDownloadViaWWAN = allowed;
        // Setting a UISwitch from code sends no value-changed event, so this does not open the
        // confirmation.
        cell->switchView->setOn(allowed);
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<MySettingTableViewCell>(table->dequeueReusableCellWithIdentifier("settingCell"));
    if (!cell) {
        cell = make<MySettingTableViewCell>(UITableViewCellStyleDefault, "settingCell");
        auto selected = make<UIView>();
        selected->setBackgroundColor(UIColor_VXCommon::vx_grey_300());
        cell->setSelectedBackgroundView(selected);
    }
    cell->setBackgroundColor(UIColor::whiteColor());
    cell->setTitleColor(UIColor_VXCommon::vx_grey_600(), UIFont::systemFontOfSize(15));
    cell->setData(qingxiduTypeData);
    return cell;
}

// Row 0 is operated through its switch, so a tap on the row itself only clears the highlight; row
// 1 opens the resolution page.
void CacheSettingViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) {
    table->deselectRowAtIndexPath(indexPath, true);
    if (indexPath.row != 1) return;
    if (auto nav = navigationController()) nav->pushViewController(make<CacheResolutionViewController>(), true);
}

// On needs the user's confirmation; off is immediate.
void CacheSettingViewController::switchChanged(const Ref<UISwitch>& sender) {
    auto defaults = UserDefaultTool::shareInstance();
    auto manager = VXPDownloadManager::sharedManager();
    if (!sender->isOn()) {
        manager->shouldAllowDownloadViaWWAN = false;
        defaults->setOperatorCanCache(false);
        return;
    }
    // The switch already shows on at this point, but neither the stored setting nor the manager
    // changes until a button is pressed. On a view 375 wide the box is 281.25 wide.
    CGFloat w = view()->bounds().size.width * 3 / 4;
    auto content = make<UIView>(CGRectMake(0, 0, w, 70));
    auto label = make<UILabel>(CGRectMake(10, 0, w - 20, 70));
    label->setText("运营商网络下载视频可能产生超额流量，确认开启");
    label->setNumberOfLines(0);
    label->textAlignment = NSTextAlignmentCenter;
    content->addSubview(label);
    auto alert = make<CustomAlertView>("", content);
    alert->boxBackgroundColor = UIColor::whiteColor();
    // The alert can outlast the switch's cell, and a weak reference avoids keeping the switch
    // alive for it.
    Weak<UISwitch> weakSwitch = sender;
    alert->addButtonWithTitle("取消", CustomAlertButtonKindCancel, [weakSwitch](const Ref<CustomAlertView>&) {
        UserDefaultTool::shareInstance()->setOperatorCanCache(false);
        VXPDownloadManager::sharedManager()->shouldAllowDownloadViaWWAN = false;
        // The switch moved by itself when it was touched, so cancelling has to move it back.
        if (auto s = weakSwitch.lock()) s->setOn(false);
    });
    alert->addButtonWithTitle("确定", CustomAlertButtonKindDestructive, [](const Ref<CustomAlertView>&) {
        auto tool = UserDefaultTool::shareInstance();
        tool->setOperatorCanCache(true);
        // The value is read back from the store, so the manager follows what was really saved.
        VXPDownloadManager::sharedManager()->shouldAllowDownloadViaWWAN = tool->operatorCanCache();
    });
    alert->show();
}

void SelectResolutionView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::whiteColor());
    nameLabel = make<UILabel>(CGRectMake(10, 13, 200, 17));
    nameLabel->setFont(UIFont::systemFontOfSize(15));
    nameLabel->textColor = UIColor_VXCommon::vx_grey_600();
    nameLabel->userInteractionEnabled = false;
    addSubview(nameLabel);
    selectBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    selectBtn->setImage(UIImage::imageNamed("ic_check_nor_n"), UIControlStateNormal);
    selectBtn->setImage(UIImage::imageNamed("ic_check_press_n"), UIControlStateSelected);
    // The button is only a mark. With its touches off, a tap there reaches the row and its gesture
    // recogniser instead of ending in the button.
    selectBtn->userInteractionEnabled = false;
    addSubview(selectBtn);
    line_ = make<UIView>();
    line_->setBackgroundColor(UIColor_VXCommon::vx_grey_200());
    addSubview(line_);
}

// Only records the state and asks for a layout; layoutSubviews() passes it to the button, so
// several changes in a row cost one update.
void SelectResolutionView::setIsSelected(bool selected) {
    isSelected_ = selected;
    setNeedsLayout();
}

// In a row of 375 by 44 the mark takes the square from 331 to the right edge, and the line sits at
// 43.5.
void SelectResolutionView::layoutSubviews() {
    UIView::layoutSubviews();
    CGSize size = bounds().size;
    selectBtn->setFrame(CGRectMake(size.width - 44, (size.height - 44) / 2, 44, 44));
    selectBtn->setSelected(isSelected_);
    line_->setFrame(CGRectMake(0, size.height - 0.5, size.width, 0.5));
}

void CacheResolutionViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("缓存清晰度");
    setUpView();
}

// Stacks three rows of 44 points below the navigation bar. A stored text that matches none of them
// leaves all unselected.
void CacheResolutionViewController::setUpView() {
    CGFloat width = view()->bounds().size.width;
    std::string stored = storedResolution();
    auto me = self<CacheResolutionViewController>();
    for (long i = 0; i < 3; ++i) {
        auto row = make<SelectResolutionView>(CGRectMake(0, kNavBarHeight + kCacheRowHeight * double(i), width, kCacheRowHeight));
        row->nameLabel->setText(kResolutions[i]);
        // The tag serves twice in selectR(): to find the rows again and to turn the tapped one
        // into an index.
        row->tag = kFirstRowTag + i;
        row->setIsSelected(stored == kResolutions[i]);
        row->addGestureRecognizer(make<UITapGestureRecognizer>(me, &CacheResolutionViewController::selectR));
        view()->addSubview(row);
    }
}

// A tap on the selected row changes nothing. Otherwise all three rows are cleared before the
// tapped one is set, so one remains selected without the old choice being remembered.
void CacheResolutionViewController::selectR(const Ref<UITapGestureRecognizer>& recognizer) {
    auto tapped = std::dynamic_pointer_cast<SelectResolutionView>(recognizer->view());
    if (!tapped || tapped->isSelected()) return;
    for (long tag = kFirstRowTag; tag < kFirstRowTag + 3; ++tag)
        if (auto row = std::dynamic_pointer_cast<SelectResolutionView>(view()->viewWithTag(tag))) row->setIsSelected(false);
    tapped->setIsSelected(true);
    long index = tapped->tag - kFirstRowTag;
    // The third row has tag kFirstRowTag + 2, so index 2 stores "超清". The range check protects the
    // array from a row with some other tag.
    if (index >= 0 && index < 3) UserDefaultTool::shareInstance()->setCacheResolution(std::string(kResolutions[index]));
}
