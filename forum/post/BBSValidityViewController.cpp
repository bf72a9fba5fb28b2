#include "forum/post/BBSValidityViewController.h"

#include <fmt/format.h>

#include "forum/ui/UIColor+BBS.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/text/NSString.h"
#include "platform/uikit/alerts/UIAlertController.h"
#include "ui/base/hud/HUDView.h"

namespace {
constexpr CGFloat kValidityLeast = 0.01;
constexpr size_t kValidityCustom = 4;
}  // namespace

std::string BBSValidityModel::description() const {
    return fmt::format("content==={},isselected==={}", content, isSelected ? 1 : 0);
}

// --- the row

void BBSValidityCell::didInit() {
    UITableViewCell::didInit();
    selectImageView = make<UIImageView>(CGRect{15, 13.5, 17, 17});
    contentView()->addSubview(selectImageView);
    timeLabel = make<UILabel>();
    timeLabel->setFont(UIFont::systemFontOfSize(14));
    timeLabel->textColor = UIColor_VXCommon::bbs_grey_600();
    contentView()->addSubview(timeLabel);
    if (reuseIdentifier().value_or("") == kPresetIdentifier) return;
    timeLabel->setText("自定义");
    validityLabel = make<UILabel>();
    validityLabel->setFont(UIFont::systemFontOfSize(12));
    validityLabel->textColor = UIColor_VXCommon::bbs_grey_500();
    validityLabel->textAlignment = NSTextAlignmentRight;
    validityLabel->setText(BBSValidityViewController::kNoCustomChoice);
    contentView()->addSubview(validityLabel);
    rowImageView = make<UIImageView>(UIImage::imageNamed("ic_arrow_next_gray_n.png"));
    contentView()->addSubview(rowImageView);
}

void BBSValidityCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    const CGFloat width = contentView()->bounds().size.width;
    selectImageView->setFrame({15, 13.5, 17, 17});
    timeLabel->setFrame({15 + 17 + 10, 13.5, 50, 17});
    if (rowImageView) {
        rowImageView->setFrame({width - 10 - 8, 15.5, 8, 13});
        validityLabel->setFrame({rowImageView->frame().origin.x - 5 - 100, 15, 100, 14});
    }
}

void BBSValidityCell::setData(const Ref<BBSValidityModel>& model, const std::string& identifier) {
    if (!model) return;
    selectImageView->setImage(model->isSelected ? UIImage::imageNamed("ic_check_press_n.png")
                                                : UIImage::imageNamed("ic_check_nor_n.png"));
    if (identifier == kPresetIdentifier) timeLabel->setText(model->content);
    else if (validityLabel) validityLabel->setText(model->content);
}

// --- the picker

BBSValidityViewController::~BBSValidityViewController() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void BBSValidityViewController::viewDidLoad() {
    BBSTableViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::whiteColor());
    setTitle("投票有效期");
    timeArray = {"一周", "一个月", "半年", "一年"};
    validityArray.clear();
    setupView();
}

void BBSValidityViewController::setupView() {
    bool matched = false;
    for (size_t i = 0; i < timeArray.size(); ++i) {
        auto choice = make<BBSValidityModel>();
        choice->content = timeArray[i];
        choice->isSelected = timeString == timeArray[i];
        if (choice->isSelected) {
            matched = true;
            originIndexPath = NSIndexPath(static_cast<long>(i), 0);
        }
        validityArray.push_back(choice);
    }
    auto custom = make<BBSValidityModel>();
    custom->content = matched ? std::string(kNoCustomChoice) : timeString;
    custom->isSelected = !matched;
    if (!matched) originIndexPath = NSIndexPath(0, 1);
    validityArray.push_back(custom);
}

Ref<UITableViewCell> BBSValidityViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                const NSIndexPath& path) {
    const std::string identifier = path.section == 0 ? BBSValidityCell::kPresetIdentifier : BBSValidityCell::kCustomIdentifier;
    auto cell = std::dynamic_pointer_cast<BBSValidityCell>(table->dequeueReusableCellWithIdentifier(identifier));
    if (!cell) cell = make<BBSValidityCell>(UITableViewCellStyleSubtitle, identifier);
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    const size_t index = static_cast<size_t>(path.row + 4 * path.section);
    if (index < validityArray.size()) cell->setData(validityArray[index], identifier);
    return cell;
}

std::optional<CGFloat> BBSValidityViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long section) {
    return section == 1 ? 10 : kValidityLeast;
}

std::optional<CGFloat> BBSValidityViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long section) {
    return section == 1 ? std::max<CGFloat>(kValidityLeast, view()->bounds().size.height - 220 - 10) : kValidityLeast;
}

Ref<UIView> BBSValidityViewController::tableView_viewForHeaderInSection(const Ref<UITableView>& table, long section) {
    if (section != 1) return nullptr;
    auto band = make<UIView>(CGRect{0, 0, table->bounds().size.width, 10});
    band->setBackgroundColor(UIColor_VXCommon::bbs_grey_200());
    return band;
}

Ref<UIView> BBSValidityViewController::tableView_viewForFooterInSection(const Ref<UITableView>& table, long section) {
    if (section != 1) return nullptr;
    auto fill = make<UIView>(CGRect{0, 0, table->bounds().size.width, *tableView_heightForFooterInSection(table, 1)});
    fill->setBackgroundColor(UIColor_VXCommon::bbs_grey_200());
    return fill;
}

void BBSValidityViewController::choose(size_t index) {
    for (size_t i = 0; i < validityArray.size(); ++i) validityArray[i]->isSelected = i == index;
    timeString = validityArray[index]->content;
}

void BBSValidityViewController::tellDelegate() {
    if (auto delegate = validityViewControllerDelegate.lock(); delegate && !timeString.empty())
        delegate->validityViewController_dateString(self<BBSValidityViewController>(), timeString);
}

void BBSValidityViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) {
    if (path.section == 1) {
        selectDate();
        return;
    }
    const size_t index = static_cast<size_t>(path.row);
    if (index >= timeArray.size() || validityArray.size() <= kValidityCustom) return;
    const bool customWasChosen = validityArray[kValidityCustom]->isSelected;
    choose(index);
    if (customWasChosen) validityArray[kValidityCustom]->content = kNoCustomChoice;
    tellDelegate();
    originIndexPath = path;
    table->reloadData();
}

void BBSValidityViewController::selectDate() {
    auto alert =
        UIAlertController::alertControllerWithTitle(std::nullopt, std::string("输入自定义天数"), UIAlertControllerStyleAlert);
    Weak<BBSValidityViewController> weak = self<BBSValidityViewController>();
    alert->addTextFieldWithConfigurationHandler([weak](const Ref<UITextField>& field) {
        field->secureTextEntry = false;
        field->placeholder = "天数限定为1至99天";
        field->keyboardType = UIKeyboardTypeNumberPad;
        if (auto me = weak.lock()) me->dateTextField = field;
    });
    NSNotificationCenter::defaultCenter()->addObserver(self<BBSValidityViewController>(), &BBSValidityViewController::dateSelect,
                                                       UITextFieldTextDidChangeNotification, dateTextField);
    alert->addAction(UIAlertAction::actionWithTitle("返回", UIAlertActionStyleCancel, nullptr));
    alert->addAction(UIAlertAction::actionWithTitle("确定", UIAlertActionStyleDefault, [weak](const Ref<UIAlertAction>&) {
        auto me = weak.lock();
        if (me) me->confirmDays(me->dateTextField ? me->dateTextField->text() : std::string());
    }));
    presentViewController(alert, true);
}

void BBSValidityViewController::dateSelect(const NSNotification& notification) {
    if (!dateTextField || notification.object != dateTextField) return;
    const std::string text = dateTextField->text();
    if (NSString_length(text) <= 2 || dateTextField->markedTextRange()) return;
    dateTextField->setText(NSString_substringToIndex(text, 2));
    HUDView::showMessage("最多输入两位", view(), 2.0);
}

void BBSValidityViewController::confirmDays(const std::string& days) {
    // No days, or zero of them, is no validity.
    if (days.find_first_not_of('0') == std::string::npos) {
        HUDView::showMessage("请输入天数", view(), 2.0);
        return;
    }
    if (validityArray.size() <= kValidityCustom) return;
    choose(kValidityCustom);
    validityArray[kValidityCustom]->content = fmt::format("{}天", days);
    timeString = validityArray[kValidityCustom]->content;
    tellDelegate();
    originIndexPath = NSIndexPath(0, 1);
    tableView->reloadData();
}
