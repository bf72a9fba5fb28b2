#include "order/buy/BuyOne2OneLessonViewController.h"

#include <algorithm>
#include <cstdio>

#include "app/Base/UserDefaultTool.h"
#include "order/OrderColors.h"
#include "order/OrderText.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/net/HTTPRequest.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "platform/uikit/UIWindow.h"
#include "routing/BaseWebViewController.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/controls/DropDown.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UILabel+utils.h"

namespace {

enum Section : long { kCourseSection, kWaySection, kPackageSection };
constexpr CGFloat kCourseRow = 45, kWayRow = 60, kWayRowChosen = 90, kPackageRow = 50, kCustomRow = 50, kPriceRow = 60,
                  kHeaderHeight = 30, kFooterHeight = 1, kBarHeight = 44, kDropRow = 35, kDropMax = 175, kBottomInset = 54;
constexpr long kWayTag = 400;
constexpr const char* kCustomId = "-1";
const char* const kHeaders[] = {"   选择教学科目", "   选择上课方式", "   选择课程套餐"};

Ref<UIColor> border() { return orderRGB(230, 230, 230); }
Ref<UIColor> page() { return orderRGB(235, 235, 237); }

Ref<UIView> line(CGRect frame) {
    auto v = make<UIView>(frame);
    v->setBackgroundColor(border());
    return v;
}

std::string formatted(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string text(const std::optional<std::string>& v) { return v.value_or(""); }

// A price of the prices map: a number or numeric text; 0 for null or anything else.
double priceOf(const Json& prices, const std::string& key) {
    if (!prices.is_object() || !prices.contains(key)) return 0;
    const Json& v = prices[key];
    if (v.is_number()) return v.get<double>();
    if (v.is_string()) return orderNumber(v.get<std::string>());
    return 0;
}

// The field's origin on the screen: its origin and its ancestors', less the scroll offsets of
// the scroll views among them, up to the first ancestor as large as the screen.
CGPoint screenOrigin(const Ref<UIView>& view) {
    const CGSize screen = UIScreen::mainScreen()->bounds().size;
    CGPoint at = view->frame().origin;
    for (auto v = view->superview(); v; v = v->superview()) {
        if (auto scroll = cast<UIScrollView>(v)) {
            at.x -= scroll->contentOffset().x;
            at.y -= scroll->contentOffset().y;
        }
        if (v->frame().size.width >= screen.width && v->frame().size.height >= screen.height) break;
        at.x += v->frame().origin.x;
        at.y += v->frame().origin.y;
    }
    return at;
}

std::string comboesTitle(const Ref<ComboesModel>& c) {
    if (!c) return "";
    if (c->comboes_id == kCustomId) return text(c->name);
    return text(c->hours) + "小时(" + text(c->name) + ")";
}

}  // namespace

const std::vector<BuyOne2OneLessonViewController::LessonWay>& BuyOne2OneLessonViewController::lessonWays() {
    static const std::vector<LessonWay> ways = {
        {"discuss", "协商地点", "与老师协商地点上"},
        {"online", "在线授课", "在线学习"},
        {"student", "学生上门", "去老师家上"},
        {"teacher", "老师上门", "老师来家教"},
    };
    return ways;
}

const BuyOne2OneLessonViewController::LessonWay* BuyOne2OneLessonViewController::lessonWay(const std::string& key) {
    for (const auto& way : lessonWays())
        if (key == way.key) return &way;
    return nullptr;
}

BuyOne2OneLessonViewController::Money BuyOne2OneLessonViewController::money(double price, long hours,
                                                                            const std::optional<std::string>& discount) {
    Money m;
    m.packageTotal = price * static_cast<double>(hours);
    const float tenthsSingle = static_cast<float>(orderNumber(discount));
    const double tenths = orderNumber(discount);
    m.discount = m.packageTotal * (1 - tenthsSingle / 10.0f);
    m.total = m.packageTotal - m.packageTotal * (1 - tenths / 10);
    return m;
}

Ref<ComboesModel> BuyOne2OneLessonViewController::customHoursEntry() {
    auto entry = make<ComboesModel>();
    entry->comboes_id = kCustomId;
    entry->name = "自定义课时";
    entry->hours = "1";
    entry->discount = "10";
    return entry;
}

BuyOne2OneLessonViewController::~BuyOne2OneLessonViewController() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

// --- what the form reads

size_t BuyOne2OneLessonViewController::courseCount() const { return courseListModel ? courseListModel->list.size() : 0; }
std::string BuyOne2OneLessonViewController::courseTitle(size_t index) const { return text(courseListModel->list[index]->name); }
std::string BuyOne2OneLessonViewController::courseLineName(size_t index) const { return courseTitle(index); }
Json BuyOne2OneLessonViewController::coursePrices(size_t index) const { return courseListModel->list[index]->prices; }
std::string BuyOne2OneLessonViewController::courseNumber(size_t index) const {
    return text(courseListModel->list[index]->number);
}
std::vector<Ref<ComboesModel>> BuyOne2OneLessonViewController::packages() const {
    return courseListModel ? courseListModel->comboes : std::vector<Ref<ComboesModel>>{};
}
std::optional<std::string> BuyOne2OneLessonViewController::productUrl() const {
    return courseListModel ? courseListModel->productDetailUrl : std::nullopt;
}
Ref<UIColor> BuyOne2OneLessonViewController::totalAmountColor() const { return UIColor_VXCommon::vx_orange(); }
Ref<UIView> BuyOne2OneLessonViewController::formView() { return view(); }

Ref<TeacherDetailCourseModel> BuyOne2OneLessonViewController::course() const {
    if (!courseIndex_ || !courseListModel || *courseIndex_ >= courseListModel->list.size()) return nullptr;
    return courseListModel->list[*courseIndex_];
}

CGFloat BuyOne2OneLessonViewController::formWidth() const {
    return tableView ? tableView->frame().size.width : UIScreen::mainScreen()->bounds().size.width;
}

bool BuyOne2OneLessonViewController::customChosen() const { return comboes && comboes->comboes_id == kCustomId; }

double BuyOne2OneLessonViewController::chosenPrice() const {
    if (!courseIndex_ || !method) return 0;
    return priceOf(coursePrices(*courseIndex_), *method);
}

// --- building

void BuyOne2OneLessonViewController::viewDidLoad() {
    BaseTableViewController::viewDidLoad();
    setTitle(std::string("购买课时"));
    tableView->setBackgroundColor(page());
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->showsVerticalScrollIndicator = false;
    layoutForm();
    initStartSelect();
    buildForm();
}

void BuyOne2OneLessonViewController::layoutForm() {
    UIEdgeInsets inset = tableView->contentInset();
    inset.bottom = kBottomInset;
    tableView->setContentInset(inset);
    const CGRect bounds = view()->bounds();
    setUpBottomView(view(), CGRectMake(0, bounds.size.height - kBarHeight, bounds.size.width, kBarHeight));
}

void BuyOne2OneLessonViewController::initStartSelect() {
    auto custom = customHoursEntry();
    comboes = packages().empty() ? nullptr : custom;
    courseIndex_.reset();
    const size_t count = courseCount();
    if (count > 0) {
        // A start position past the end falls back to the first course.
        const size_t start = startCourseIndex() < count ? startCourseIndex() : 0;
        courseIndex_ = start;
    }
}

void BuyOne2OneLessonViewController::setUpBottomView(const Ref<UIView>& parent, CGRect frame) {
    bottomView = make<UIView>(frame);
    bottomView->setBackgroundColor(orderRGB(245, 245, 245));
    bottomView->addSubview(line(CGRectMake(0, 0, frame.size.width, 0.5)));
    bottomView->subviews().back()->setBackgroundColor(orderRGB(204, 204, 204));
    nextButton = UIButton::buttonWithType(UIButtonTypeCustom);
    nextButton->setFrame(CGRectMake(frame.size.width - 100, 0, 100, frame.size.height));
    nextButton->setBackgroundColor(orderRGB(255, 127, 2));
    nextButton->setTitle(std::string("下一步"), UIControlStateNormal);
    nextButton->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    nextButton->titleLabel()->setFont(UIFont::systemFontOfSize(16));
    nextButton->addTarget(self<BuyOne2OneLessonViewController>(), &BuyOne2OneLessonViewController::goToCreateOrderVC,
                          UIControlEventTouchUpInside);
    bottomView->addSubview(nextButton);
    allMoneyLabel = orderLabel(13, orderRGB(61, 61, 61));
    allMoneyLabel->setFrame(CGRectMake(5, (frame.size.height - 35) / 2, 200, 35));
    allMoneyLabel->setText("总价:");
    bottomView->addSubview(allMoneyLabel);
    parent->addSubview(bottomView);
    barY_ = frame.origin.y;
}

void BuyOne2OneLessonViewController::buildForm() {
    const CGFloat w = formWidth();
    const auto dropButton = [&](CGFloat height, bool white, void (BuyOne2OneLessonViewController::*action)()) {
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        button->setFrame(CGRectMake(0, 0, 44, height));
        button->setBackgroundColor(white ? UIColor::whiteColor() : UIColor::clearColor());
        button->setImage(UIImage::imageNamed("ic_small_dropdown"), UIControlStateNormal);
        button->addTarget(self<BuyOne2OneLessonViewController>(), action, UIControlEventTouchUpInside);
        return button;
    };
    const auto field = [&](CGFloat height, const char* placeholder) {
        auto f = make<UITextField>(CGRectMake(10, 0, w - 20, height));
        f->placeholder = std::string(placeholder);
        f->font = UIFont::systemFontOfSize(14);
        f->textColor = orderRGB(255, 127, 2);
        f->borderStyle = UITextBorderStyleNone;
        f->layer()->borderWidth = 0.5;
        f->layer()->borderColor = border();
        f->setBackgroundColor(UIColor::whiteColor());
        f->leftView = make<UIView>(CGRectMake(0, 0, 10, height));
        f->leftViewMode = UITextFieldViewModeAlways;
        f->rightViewMode = UITextFieldViewModeAlways;
        f->delegate = weakSelf<BuyOne2OneLessonViewController>();
        return f;
    };
    courseTextField = field(kCourseRow, "请选择课程");
    courseTextField->rightView = dropButton(kCourseRow, true, &BuyOne2OneLessonViewController::selectCourseEvent);
    if (courseIndex_) courseTextField->setText(courseTitle(*courseIndex_));

    teacherMethodView = make<UIView>(CGRectMake(10, 0, w - 20, kWayRow));
    teacherMethodView->setBackgroundColor(UIColor::whiteColor());
    teacherMethodView->layer()->borderWidth = 0.5;
    teacherMethodView->layer()->borderColor = border();
    auto strip = make<UIView>(CGRectMake(0, kWayRow, w - 20, 30));
    strip->setBackgroundColor(UIColor::whiteColor());
    teacherMethodView->addSubview(strip);
    packageLabel = make<UIView>(CGRectMake(10, 0, w - 40, 25));
    strip->addSubview(packageLabel);
    className = orderLabel(13, orderRGB(61, 61, 61));
    classPrice = orderLabel(13, orderRGB(61, 61, 61));
    packageLabel->addSubview(className);
    packageLabel->addSubview(classPrice);
    makeMethodButtons();

    comboesTextField = field(kPackageRow, "请选择套餐");
    comboesTextField->rightView = dropButton(kPackageRow, false, &BuyOne2OneLessonViewController::selectComboesEvent);
    showComboesText();

    customHoursView = make<UIView>(CGRectMake(10, 0, w - 20, kCustomRow));
    customHoursView->setBackgroundColor(UIColor::whiteColor());
    customHoursView->addSubview(line(CGRectMake(0, 0, 0.5, kCustomRow)));
    customHoursView->addSubview(line(CGRectMake(w - 20 - 0.5, 0, 0.5, kCustomRow)));
    auto caption = orderLabel(14, orderRGB(61, 61, 61));
    caption->setText("设置购买课时时长:");
    caption->setFrame(CGRectMake(10.5, 0, UILabel_utils::labelLength(caption, caption->text()), kCustomRow));
    customHoursView->addSubview(caption);
    Weak<BuyOne2OneLessonViewController> weak = weakSelf<BuyOne2OneLessonViewController>();
    stepView = make<CustomStepView>(CGRectMake((w - 20) - 125, 10, 120, 30), [weak](unsigned long hours) {
        if (auto me = weak.lock()) me->upDateCustomHourse(hours);
    });
    stepView->setDefaultNum(1);
    stepView->setMinNum(1);
    customHoursView->addSubview(stepView);

    packageView = make<UIView>(CGRectMake(10, 0, w - 20, kPriceRow));
    packageView->setBackgroundColor(UIColor::whiteColor());
    packageView->addSubview(line(CGRectMake(0, 0, 0.5, kPriceRow)));
    packageView->addSubview(line(CGRectMake(w - 20 - 0.5, 0, 0.5, kPriceRow)));
    packageMoneyLabel = orderLabel(13, orderRGB(157, 157, 157));
    packageMoneyLabel->setFrame(CGRectMake(10, 10, w - 20 - 10 - 30, 13));
    discountLabel = orderLabel(13, orderRGB(157, 157, 157));
    discountLabel->setFrame(CGRectMake(10, 30, w - 20 - 10 - 20, 13));
    packageView->addSubview(packageMoneyLabel);
    packageView->addSubview(discountLabel);

    upDatePageageLabel();
    upDateDiscountLabel();
    upDatePageageMoneyLabel();
    upDateAllMoneyLabel();
}

void BuyOne2OneLessonViewController::makeMethodButtons() {
    for (const auto& b : methodButtons) b->removeFromSuperview();
    methodButtons.clear();
    CGRect f = teacherMethodView->frame();
    f.size.height = method ? kWayRowChosen : kWayRow;
    teacherMethodView->setFrame(f);
    if (!courseIndex_) return;
    const Json prices = coursePrices(*courseIndex_);
    if (!prices.is_object()) return;
    const CGFloat bw = static_cast<CGFloat>(static_cast<long>((formWidth() - 40) / 4));
    long i = 0;
    for (auto it = prices.begin(); it != prices.end(); ++it) {
        if (it.value().is_null()) continue;
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        button->setFrame(CGRectMake(bw * static_cast<CGFloat>(i) + 10 - 0.5 * static_cast<CGFloat>(i), 13, bw, 34));
        button->setBackgroundImage(UIImage::imageNamed("bg_nor_score"), UIControlStateNormal);
        for (UIControlState state : {UIControlState(UIControlStateHighlighted), UIControlState(UIControlStateSelected),
                                     UIControlState(UIControlStateSelected | UIControlStateHighlighted)}) {
            button->setBackgroundImage(UIImage::imageNamed("bg_pre_score"), state);
            button->setTitleColor(orderRGB(255, 127, 2), state);
        }
        button->setTitleColor(orderRGB(61, 61, 61), UIControlStateNormal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        button->tag = kWayTag + i;
        const LessonWay* way = lessonWay(it.key());
        button->setTitle(std::string(way ? way->title : ""), UIControlStateNormal);
        button->addTarget(self<BuyOne2OneLessonViewController>(), &BuyOne2OneLessonViewController::teachTypeSelected,
                          UIControlEventTouchUpInside);
        teacherMethodView->addSubview(button);
        methodButtons.push_back(button);
        ++i;
    }
}

void BuyOne2OneLessonViewController::showComboesText() { comboesTextField->setText(comboesTitle(comboes)); }

// --- choosing

bool BuyOne2OneLessonViewController::textFieldShouldBeginEditing(const Ref<UITextField>& field) {
    // The two fields open their drop-downs instead of a keyboard.
    if (field == courseTextField) {
        selectCourseEvent();
        return false;
    }
    if (field == comboesTextField) {
        selectComboesEvent();
        return false;
    }
    return true;
}

void BuyOne2OneLessonViewController::selectCourseEvent() {
    std::vector<std::string> titles;
    for (size_t i = 0; i < courseCount(); ++i) titles.push_back(courseTitle(i));
    dropDown = make<DropDown>();
    dropDown->setTextAlignment(NSTextAlignmentLeft);
    dropDown->setDirction(1);
    Weak<BuyOne2OneLessonViewController> weak = weakSelf<BuyOne2OneLessonViewController>();
    dropDown->showDropDown(
        courseTextField, formView(), kDropRow, titles,
        [weak](const Json&, long row) {
            if (auto me = weak.lock()) me->selectCourseAt(row);
        },
        nullptr);
}

void BuyOne2OneLessonViewController::selectCourseAt(long row) {
    if (row < 0 || static_cast<size_t>(row) >= courseCount()) return;
    courseIndex_ = static_cast<size_t>(row);
    method.reset();
    courseTextField->setText(courseTitle(*courseIndex_));
    makeMethodButtons();
    tableView->reloadData();
    upDatePageageLabel();
    upDateDiscountLabel();
    upDatePageageMoneyLabel();
    upDateAllMoneyLabel();
}

void BuyOne2OneLessonViewController::teachTypeSelected(const Ref<UIButton>& sender) {
    if (!sender) return;
    const LessonWay* chosen = nullptr;
    for (const auto& way : lessonWays())
        if (sender->titleForState(UIControlStateNormal).value_or("") == way.title) chosen = &way;
    // A button of a key that is no lesson way cannot set one.
    if (!chosen) return;
    method = std::string(chosen->key);
    for (long tag = kWayTag; tag < kWayTag + 4; ++tag)
        if (auto b = cast<UIButton>(teacherMethodView->viewWithTag(tag))) b->setSelected(false);
    sender->setSelected(true);
    CGRect f = teacherMethodView->frame();
    f.size.height = kWayRowChosen;
    teacherMethodView->setFrame(f);
    upDatePageageLabel();
    upDateDiscountLabel();
    upDatePageageMoneyLabel();
    upDateAllMoneyLabel();
    tableView->reloadData();
}

void BuyOne2OneLessonViewController::selectComboesEvent() {
    entries_.clear();
    entries_.push_back(customHoursEntry());
    for (const auto& p : packages()) entries_.push_back(p);
    std::vector<std::string> titles;
    for (const auto& e : entries_) titles.push_back(comboesTitle(e));
    const CGFloat listHeight = std::min(kDropRow * static_cast<CGFloat>(titles.size()), kDropMax);
    const CGFloat bottom = screenOrigin(comboesTextField).y + comboesTextField->frame().size.height;
    dropDown = make<DropDown>();
    dropDown->setTextAlignment(NSTextAlignmentLeft);
    dropDown->setDirction(listHeight + bottom + 44 < UIScreen::mainScreen()->bounds().size.height ? 1 : 0);
    Weak<BuyOne2OneLessonViewController> weak = weakSelf<BuyOne2OneLessonViewController>();
    dropDown->showDropDown(
        comboesTextField, formView(), kDropRow, titles,
        [weak](const Json&, long row) {
            if (auto me = weak.lock()) me->selectComboesAt(row);
        },
        [weak] {
            if (auto me = weak.lock()) me->tableView->reloadData();
        });
}

void BuyOne2OneLessonViewController::selectComboesAt(long row) {
    if (row < 0 || static_cast<size_t>(row) >= entries_.size()) return;
    const auto picked = entries_[static_cast<size_t>(row)];
    comboesTextField->setText(comboesTitle(picked));
    if (comboes && picked->comboes_id == comboes->comboes_id) {
        // The same entry again: a custom entry keeps the hours it has.
        comboesTextField->setText(comboesTitle(comboes));
    } else if (picked->comboes_id == kCustomId) {
        comboes = picked;
        stepView->setDefaultNum(1);
        comboes->hours = "1";
        tableView->insertRowsAtIndexPaths({NSIndexPath::indexPathForRow(1, kPackageSection)}, UITableViewRowAnimationFade);
    } else {
        const bool wasCustom = customChosen();
        comboes = picked;
        if (wasCustom)
            tableView->deleteRowsAtIndexPaths({NSIndexPath::indexPathForRow(1, kPackageSection)}, UITableViewRowAnimationFade);
    }
    upDatePageageLabel();
    upDateDiscountLabel();
    upDatePageageMoneyLabel();
    upDateAllMoneyLabel();
}

void BuyOne2OneLessonViewController::upDateCustomHourse(unsigned long hours) {
    if (customChosen()) comboes->hours = std::to_string(hours);
    upDatePageageMoneyLabel();
    upDateDiscountLabel();
    upDateAllMoneyLabel();
}

// --- texts

void BuyOne2OneLessonViewController::upDatePageageLabel() {
    const LessonWay* way = method ? lessonWay(*method) : nullptr;
    const std::string prefix = way ? way->prefix : "";
    const std::string name = courseIndex_ ? courseLineName(*courseIndex_) : "";
    const auto font = UIFont::systemFontOfSize(13);
    className->setAttributedText(
        orderStyledText({{prefix, font, orderRGB(157, 157, 157)}, {" " + name, font, orderRGB(61, 61, 61)}}));
    classPrice->setText(formatted("￥%.2f/小时", chosenPrice()));
    classPrice->setFont(font);
    const CGFloat holder = packageLabel->frame().size.width, height = packageLabel->frame().size.height;
    const CGFloat whole = UILabel_utils::labelLength(className, className->text() + classPrice->text(), font);
    const CGFloat priceWidth = UILabel_utils::labelLength(classPrice, classPrice->text(), font);
    if (whole > holder) {
        classPrice->setFrame(CGRectMake(holder - priceWidth, 0, priceWidth, height));
        className->setFrame(CGRectMake(0, 0, std::max<CGFloat>(0, holder - priceWidth - 5), height));
    } else {
        const CGFloat nameWidth = UILabel_utils::labelLength(className, className->text(), font);
        className->setFrame(CGRectMake(0, 0, nameWidth, height));
        classPrice->setFrame(CGRectMake(nameWidth + 5, 0, priceWidth, height));
    }
}

void BuyOne2OneLessonViewController::upDatePageageMoneyLabel() {
    const Money m = money(chosenPrice(), comboes ? orderInteger(comboes->hours) : 0, comboes ? comboes->discount : std::nullopt);
    const auto font = UIFont::systemFontOfSize(13);
    packageMoneyLabel->setAttributedText(
        orderStyledText({{"课程总价: ", font, orderRGB(157, 157, 157)},
                         {formatted("￥%.2f (套餐)", m.packageTotal), font, orderRGB(61, 61, 61)}}));
}

void BuyOne2OneLessonViewController::upDateDiscountLabel() {
    const Money m = money(chosenPrice(), comboes ? orderInteger(comboes->hours) : 0, comboes ? comboes->discount : std::nullopt);
    const float tenths = comboes ? static_cast<float>(orderNumber(comboes->discount)) : 0;
    std::string amount = formatted("￥%.2f", m.discount);
    if (tenths == 10.0f) amount += " (无折扣)";
    else if (comboes) amount += " (" + text(comboes->discount) + "折)";
    const auto font = UIFont::systemFontOfSize(13);
    discountLabel->setAttributedText(
        orderStyledText({{"课程折扣: ", font, orderRGB(157, 157, 157)}, {amount, font, orderRGB(61, 61, 61)}}));
}

void BuyOne2OneLessonViewController::upDateAllMoneyLabel() {
    const Money m = money(chosenPrice(), comboes ? orderInteger(comboes->hours) : 0, comboes ? comboes->discount : std::nullopt);
    allMoneyLabel->setAttributedText(
        orderStyledText({{"总价:", UIFont::systemFontOfSize(13), orderRGB(61, 61, 61)},
                         {formatted("￥%.2f", m.total), UIFont::boldSystemFontOfSize(20), totalAmountColor()}}));
}

// --- next

std::string BuyOne2OneLessonViewController::getOrderWebUrl() const {
    std::string base = text(productUrl());
    std::string fragment;
    if (auto hash = base.find('#'); hash != std::string::npos) {
        fragment = base.substr(hash);
        base = base.substr(0, hash);
    }
    std::vector<std::pair<std::string, std::string>> fields = {{"type", "1"}};
    if (courseIndex_) fields.push_back({"course_id", courseNumber(*courseIndex_)});
    if (method) fields.push_back({"lesson_way", *method});
    if (comboes) {
        if (orderInteger(comboes->comboes_id) == -1) fields.push_back({"hours", text(comboes->hours)});
        else fields.push_back({"combo_id", text(comboes->comboes_id)});
    }
    std::string query;
    for (const auto& [key, value] : fields) {
        if (!query.empty()) query += "&";
        query += HTTPPercentEscape(key) + "=" + HTTPPercentEscape(value);
    }
    const bool hasQuery = base.find('?') != std::string::npos;
    const bool openQuery = hasQuery && (base.back() == '?' || base.back() == '&');
    return base + (hasQuery ? (openQuery ? "" : "&") : "?") + query + fragment;
}

void BuyOne2OneLessonViewController::goToCreateOrderVC() {
    // A stepper being edited settles its value first.
    formView()->endEditing(true);
    if (!method) return HUDView::showMessage("上课方式不能为空", nullptr);
    if (!courseIndex_) return HUDView::showMessage("教学科目不能为空", nullptr);
    if (!comboes) return HUDView::showMessage("课程套餐不能为空", nullptr);
    if (UserDefaultTool::shareInstance()->isAnonymous()) {
        Weak<BuyOne2OneLessonViewController> weak = weakSelf<BuyOne2OneLessonViewController>();
        loginAction([weak] {
            if (auto me = weak.lock()) me->goToCreateOrderVC();
        });
        return;
    }
    auto web = make<BaseWebViewController>();
    web->setUrl(getOrderWebUrl());
    web->setHideBackgroundTitle(true);
    if (auto nav = navigationController()) nav->pushViewController(web, true);
}

// --- keyboard and back swipe

void BuyOne2OneLessonViewController::viewWillAppear(bool animated) {
    BaseTableViewController::viewWillAppear(animated);
    auto center = NSNotificationCenter::defaultCenter();
    center->removeObserver(this);
    center->addObserver(self<BuyOne2OneLessonViewController>(), &BuyOne2OneLessonViewController::keyboardWillShow,
                        UIKeyboardWillShowNotification, nullptr);
    center->addObserver(self<BuyOne2OneLessonViewController>(), &BuyOne2OneLessonViewController::keyboardWillHide,
                        UIKeyboardWillHideNotification, nullptr);
}

void BuyOne2OneLessonViewController::viewWillDisappear(bool animated) {
    BaseTableViewController::viewWillDisappear(animated);
    NSNotificationCenter::defaultCenter()->removeObserver(this);
}

void BuyOne2OneLessonViewController::keyboardWillShow(const NSNotification& note) {
    const CGFloat height = UIKeyboardFrameFromUserInfo(note.userInfo, UIKeyboardFrameEndUserInfoKey).size.height;
    const double duration = jsonDouble(note.userInfo, UIKeyboardAnimationDurationUserInfoKey);
    if (!endEditingTap_) {
        endEditingTap_ = make<UITapGestureRecognizer>(self<BuyOne2OneLessonViewController>(),
                                                      &BuyOne2OneLessonViewController::endEditingTapped);
        formView()->addGestureRecognizer(endEditingTap_);
    }
    CGFloat below = 0;
    if (auto window = tableView->window()) {
        const CGRect inWindow = tableView->convertRectToView(tableView->bounds(), std::static_pointer_cast<UIView>(window));
        below = window->bounds().size.height - CGRectGetMaxY(inWindow);
    }
    Weak<BuyOne2OneLessonViewController> weak = weakSelf<BuyOne2OneLessonViewController>();
    UIView::animateWithDuration(
        duration, 0, UIViewAnimationOptionCurveEaseOut,
        [weak, height, below] {
            auto me = weak.lock();
            if (!me) return;
            UIEdgeInsets inset = me->tableView->contentInset();
            inset.bottom = height - below;
            me->tableView->setContentInset(inset);
            UIEdgeInsets indicator = me->tableView->scrollIndicatorInsets();
            indicator.bottom = height - below;
            me->tableView->setScrollIndicatorInsets(indicator);
            CGRect bar = me->bottomView->frame();
            bar.origin.y = me->barY_ - height;
            me->bottomView->setFrame(bar);
        },
        nullptr);
}

void BuyOne2OneLessonViewController::keyboardWillHide(const NSNotification& note) {
    const double duration = jsonDouble(note.userInfo, UIKeyboardAnimationDurationUserInfoKey);
    if (endEditingTap_) {
        formView()->removeGestureRecognizer(endEditingTap_);
        endEditingTap_.reset();
    }
    Weak<BuyOne2OneLessonViewController> weak = weakSelf<BuyOne2OneLessonViewController>();
    UIView::animateWithDuration(
        duration, 0, UIViewAnimationOptionCurveEaseOut,
        [weak] {
            auto me = weak.lock();
            if (!me) return;
            UIEdgeInsets inset = me->tableView->contentInset();
            inset.bottom = 0;
            me->tableView->setContentInset(inset);
            UIEdgeInsets indicator = me->tableView->scrollIndicatorInsets();
            indicator.bottom = 0;
            me->tableView->setScrollIndicatorInsets(indicator);
            CGRect bar = me->bottomView->frame();
            bar.origin.y = me->barY_;
            me->bottomView->setFrame(bar);
        },
        nullptr);
}

void BuyOne2OneLessonViewController::endEditingTapped() { formView()->endEditing(true); }

bool BuyOne2OneLessonViewController::gestureRecognizerShouldBegin(const Ref<UIGestureRecognizer>&) { return false; }

// --- table

long BuyOne2OneLessonViewController::numberOfSectionsInTableView(const Ref<UITableView>&) { return 3; }

long BuyOne2OneLessonViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    if (section == kPackageSection) return customChosen() ? 3 : 2;
    return 1;
}

Ref<UITableViewCell> BuyOne2OneLessonViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>&,
                                                                                     const NSIndexPath& indexPath) {
    // Fresh cells on every reload: the form's views move into them.
    auto cell = make<UITableViewCell>(UITableViewCellStyleDefault, std::string());
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    cell->setBackgroundColor(UIColor::clearColor());
    Ref<UIView> content;
    if (indexPath.section == kCourseSection) content = courseTextField;
    else if (indexPath.section == kWaySection) content = teacherMethodView;
    else if (indexPath.row == 0) {
        content = comboesTextField;
        cell->contentView()->addSubview(line(CGRectMake(10, 49.5, formWidth() - 20, 0.5)));
    } else if (indexPath.row == 1 && customChosen()) content = customHoursView;
    else {
        content = packageView;
        upDatePageageMoneyLabel();
        upDateDiscountLabel();
        upDateAllMoneyLabel();
    }
    if (content) {
        content->removeFromSuperview();
        cell->contentView()->insertSubview(content, 0);
    }
    return cell;
}

std::optional<CGFloat> BuyOne2OneLessonViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                         const NSIndexPath& indexPath) {
    switch (indexPath.section) {
        case kCourseSection: return kCourseRow;
        case kWaySection: return method ? kWayRowChosen : kWayRow;
        default:
            if (indexPath.row == 0) return kPackageRow;
            if (indexPath.row == 1 && customChosen()) return kCustomRow;
            return kPriceRow;
    }
}

std::optional<CGFloat> BuyOne2OneLessonViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long) {
    return kHeaderHeight;
}

std::optional<CGFloat> BuyOne2OneLessonViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long) {
    return kFooterHeight;
}

Ref<UIView> BuyOne2OneLessonViewController::tableView_viewForHeaderInSection(const Ref<UITableView>&, long section) {
    const CGFloat w = formWidth();
    auto header = make<UIView>(CGRectMake(0, 0, w, kHeaderHeight));
    header->setBackgroundColor(page());
    auto title = orderLabel(12, orderRGB(109, 109, 109));
    title->setFrame(CGRectMake(10, 10, w - 20, 22));
    title->setBackgroundColor(orderRGB(247, 247, 247));
    title->layer()->borderWidth = 0.5;
    title->layer()->borderColor = border();
    if (section >= 0 && section < 3) title->setText(kHeaders[section]);
    header->addSubview(title);
    return header;
}

Ref<UIView> BuyOne2OneLessonViewController::tableView_viewForFooterInSection(const Ref<UITableView>&, long) {
    auto footer = make<UIView>(CGRectMake(0, 0, formWidth(), kFooterHeight));
    footer->setBackgroundColor(page());
    return footer;
}

void BuyOne2OneLessonViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table,
                                                                       const NSIndexPath& indexPath) {
    table->deselectRowAtIndexPath(indexPath, true);
}
