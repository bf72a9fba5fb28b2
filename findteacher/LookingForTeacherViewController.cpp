/*
 * Runs the form on which a user describes the teacher they want and submits it as an order.
 * Ordinary rows are drawn from dataArray, while the values sent live in members such as
 * subjece_id, lesson_type and the price bounds; a choice from a sheet or picker updates both, the
 * row through selectCellIndex and replaceData. The find button leads through login if needed,
 * checkInfo, a confirming alert, an optional upload of the spoken note and at last searchServer.
 * Observers live from viewDidAppear to viewDidDisappear, which also drops the recorder.
 */
#include "findteacher/LookingForTeacherViewController.h"

#include <filesystem>

#include "app/Base/Model/CityModel.h"
#include "network/cache/CacheManagerTool.h"
#include "app/Base/UserDefaultTool.h"
#include "findteacher/Cell/LookingForTeacherCell.h"
#include "findteacher/Recommend/RecommendFormSupport.h"
#include "findteacher/View/FindTeacherGuide.h"
#include "foundation/kit/categories/UIActionSheet+VXCKBlocks.h"
#include "network/api/APIClient+Account.h"
#include "network/api/APIClient+Map.h"
#include "network/api/APIClient.h"
#include "network/core/Response.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/sdk/alertview/CustomAlertView.h"
#include "platform/uikit/alerts/UIActionSheet.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "platform/uikit/editing/UITextField.h"
#include "platform/foundation/coding/Json.h"
#include "app/Base/Model/SubjectModel.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UITextField+utils.h"

using namespace UIColor_VXCommon;

namespace {

constexpr const char* kCellId = "LookingForTeacher";

// The title does double duty: it labels the button, and wayButtonTapped finds the code by
// comparing titles, so titles must stay distinct.
struct Way {
    const char* title;
    int64_t code;
};
constexpr Way kWays[] = {{"老师上门", 8}, {"学生上门", 4}, {"协商地点", 1}, {"在线授课", 2}};

// An upper bound of 0 means there is none: "￥400及以上" is sent as 400 and 0, "不限" as 0 and 0, while
// "￥200 - ￥400" is sent as 200 and 400.
struct Band {
    const char* title;
    int64_t low, up;
};
constexpr Band kBands[] = {
    {"￥400及以上", 400, 0}, {"￥200 - ￥400", 200, 400}, {"￥100 - ￥200", 100, 200}, {"￥0 - ￥100", 0, 100}, {"不限", 0, 0}};

struct Sex {
    const char* title;
    int64_t code;
};
constexpr Sex kSexes[] = {{"男老师", 1}, {"女老师", 0}, {"不限", 2}};

Json row(const std::string& name, const std::string& subText, const std::string& smallImage = "") {
    Json r{{"name", name}, {"imgName", ""}, {"subText", subText}};
    if (!smallImage.empty()) r["smallImage"] = smallImage;
    return r;
}
// Placeholder and marker at once: openAddressPicker compares the shown text with it to tell
// whether an address was chosen.
constexpr const char* kNoAddress = "请选择位置";
Json addressRow() { return row("上课地址", kNoAddress, "ic_findteacher_location_n"); }

// Scales gaps against a 320-point width on a 667-point-high screen at scale 2 and on screens at
// scale 3. A width of 375 gives 375 / 320 = 1.171875; elsewhere the factor is 1.
CGFloat widthFactor() {
    auto screen = UIScreen::mainScreen();
    CGSize size = screen->bounds().size;
    bool fourSeven = screen->scale() == 2 && size.height == 667;
    return fourSeven || screen->scale() == 3 ? size.width / 320 : 1;
}

// A coordinate as the server and the address picker take it ("%f").
std::string decimalText(double value) {
    // "%f" prints six decimals, so 39.9 becomes "39.900000"; 64 bytes are ample for a latitude or
    // longitude.
    char text[64];
    snprintf(text, sizeof text, "%f", value);
    return text;
}

// Puts a in place of the first "%@" and b in place of the next. With one placeholder the loop
// stops after a: "不，我找%@老师" and "北京" give "不，我找北京老师".
std::string fill(std::string format, const std::string& a, const std::string& b = "") {
    for (const std::string* v : {&a, &b}) {
        auto at = format.find("%@");
        if (at == std::string::npos) break;
        format.replace(at, 2, *v);
    }
    return format;
}

}  // namespace

// The mode is not stored; it is read from the note field being hidden. Before noteCell has built
// the field the answer is false, which counts as text mode.
bool LookingForTeacherViewController::isVoiceMode() const { return noteField && noteField->isHidden(); }

void LookingForTeacherViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("帮我找老师");
    // The stored city is the starting value; if the located city differs, confirmAndSubmit
    // replaces it with the one the user picks.
    if (auto city = UserDefaultTool::shareInstance()->getCity()) a_city_id = city->city_id;
    // The empty object holds the place of the way strip, which is drawn from buttons, so that the
    // price row keeps index 1 and an address row lands at index 2.
    dataArray = {{row("想学科目", "请选择"), row("老师性别", "不限")}, {Json::object(), row("价格区间", "不限")}};

    auto question = UIButton::buttonWithType(UIButtonTypeCustom);
    question->setFrame({{0, 0}, {20, 20}});
    question->setBackgroundImage(UIImage::imageNamed("ic_findteacher_question_n"), UIControlStateNormal);
    Weak<LookingForTeacherViewController> weak = weakSelf<LookingForTeacherViewController>();
    question->addBlock(
        [weak](NSObject*) {
            if (auto me = weak.lock()) me->shownAlert = FindTeacherGuide::showGuideView();
        },
        UIControlEventTouchUpInside);
    addRightBarButtonItem(make<UIBarButtonItem>(question));

    CGSize size = view()->bounds().size;
    tableView = make<UITableView>(CGRect{{0, kNavBarHeight}, {size.width, size.height - kNavBarHeight}}, UITableViewStyleGrouped);
    tableView->setBackgroundColor(vx_grey_100());
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->bounces = false;
    tableView->registerClass<LookingForTeacherCell>(kCellId);
    tableView->setDataSource(Weak<UITableViewDataSource>(self<LookingForTeacherViewController>()));
    tableView->setDelegate(Weak<UITableViewDelegate>(self<LookingForTeacherViewController>()));
    view()->addSubview(tableView);

    auto footer = make<UIView>(CGRect{{10, 5}, {size.width - 20, 64}});
    footer->setBackgroundColor(UIColor::clearColor());
    findButtonView = UIButton::buttonWithType(UIButtonTypeCustom);
    findButtonView->setFrame({{0, 10}, {size.width - 20, 44}});
    findButtonView->setBackgroundColor(vx_orange());
    findButtonView->layer()->cornerRadius = 4;
    findButtonView->setTitle(std::string("开始找"), UIControlStateNormal);
    findButtonView->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    findButtonView->setTitleColor(vx_orange_200(), UIControlStateDisabled);
    findButtonView->titleLabel()->setFont(UIFont::systemFontOfSize(16));
    findButtonView->addTarget(self<LookingForTeacherViewController>(), &LookingForTeacherViewController::findButton,
                              UIControlEventTouchUpInside);
    footer->addSubview(findButtonView);
    tableView->setTableFooterView(footer);
    // Asked for as soon as the form loads, so the located city can be there by the time
    // confirmAndSubmit compares it with the stored one.
    getCurrentCityID();
}

void LookingForTeacherViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (selectCellIndex && tableView) tableView->deselectRowAtIndexPath(*selectCellIndex, false);
}

void LookingForTeacherViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    if (!FindTeacherGuide::wasShown()) shownAlert = FindTeacherGuide::showGuideView();
    // viewDidDisappear empties the list, so each return registers anew; the check keeps a second
    // appearance in a row from registering the handlers twice.
    if (observers_.empty()) {
        Weak<LookingForTeacherViewController> weak = weakSelf<LookingForTeacherViewController>();
        observers_.push_back(NSNotificationCenter::defaultCenter()->addObserverForName(
            UITextFieldTextDidChangeNotification, nullptr, nullptr, [weak](const NSNotification& note) {
                if (auto me = weak.lock()) me->textDidChange(note);
            }));
        for (auto entry : {std::pair{UIKeyboardWillShowNotification, &LookingForTeacherViewController::keyboardWillShow},
                           std::pair{UIKeyboardWillHideNotification, &LookingForTeacherViewController::keyboardWillHide}})
            observers_.push_back(NSNotificationCenter::defaultCenter()->addObserverForName(
                entry.first, nullptr, nullptr, [weak, handler = entry.second](const NSNotification& note) {
                    if (auto me = weak.lock()) ((*me).*handler)(note);
                }));
    }
}

// Moves the whole table up when the keyboard would cover the note field. With the keyboard's top
// at 400 and the field's bottom at 450, room is -50, and the table rises by 50 plus
// kKeyboardClearance. A field that is not covered leaves it in place.
void LookingForTeacherViewController::keyboardWillShow(const NSNotification& note) {
    if (!noteField || !tableView) return;
    const CGRect keyboard = UIKeyboardFrameFromUserInfo(note.userInfo, UIKeyboardFrameEndUserInfoKey);
    const CGRect field = noteField->convertRect(noteField->bounds(), nullptr);
    const CGFloat room = keyboard.origin.y - CGRectGetMaxY(field);
    if (room >= 0) return;
    Weak<UITableView> table = tableView;
    RecommendFormSupport::animationWithUserInfo(note.userInfo, [table, room] {
        if (auto t = table.lock()) {
            CGRect frame = t->frame();
            frame.origin.y += room - kKeyboardClearance;
            t->setFrame(frame);
        }
    });
}

void LookingForTeacherViewController::keyboardWillHide(const NSNotification& note) {
    Weak<UITableView> table = tableView;
    RecommendFormSupport::animationWithUserInfo(note.userInfo, [table] {
        if (auto t = table.lock()) {
            CGRect frame = t->frame();
            // Set to the fixed start value instead of undoing a shift, so it is right however
            // often, or whether at all, the table was moved.
            frame.origin.y = kNavBarHeight;
            t->setFrame(frame);
        }
    });
}

void LookingForTeacherViewController::touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) {
    BaseViewController::touchesBegan(touches, event);
    view()->endEditing(true);
}

void LookingForTeacherViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    view()->endEditing(true);
}

// Pushing a picker passes here as well, so a running recording is cancelled then; a clip already
// kept stays, since dropRecorder does not touch audioUrl.
void LookingForTeacherViewController::viewDidDisappear(bool animated) {
    BaseViewController::viewDidDisappear(animated);
    dropRecorder();
    for (auto& token : observers_) NSNotificationCenter::defaultCenter()->removeObserver(token.get());
    observers_.clear();
}

void LookingForTeacherViewController::textDidChange(const NSNotification& note) {
    auto field = cast<UITextField>(note.object);
    if (!field) return;
    // Only this form's fields; a field elsewhere on screen keeps its own rules.
    if (field == addressField) UITextField_utils::setTextFieldLimitNumber(field, kAddressLimit);
    else if (field == noteField) UITextField_utils::setTextFieldLimitNumber(field, kTextLimit);
}

bool LookingForTeacherViewController::textFieldShouldReturn(const Ref<UITextField>&) {
    if (addressField) UITextField_utils::setTextFieldLimitNumber(addressField, kAddressLimit);
    if (noteField) UITextField_utils::setTextFieldLimitNumber(noteField, kTextLimit);
    view()->endEditing(true);
    return true;
}

// Leaving is put behind a question. Only the "放弃" button goes on, and it names
// BaseViewController::backAction explicitly, because calling the override again would just ask
// once more.
void LookingForTeacherViewController::backAction(const Ref<NSObject>& sender) {
    auto message = make<UILabel>(CGRect{{0, 0}, {250, 60}});
    message->setText("亲，你确定放弃找老师了吗？");
    message->textAlignment = NSTextAlignmentCenter;
    message->setNumberOfLines(0);
    auto alert = make<CustomAlertView>("", message);
    Ref<LookingForTeacherViewController> me = self<LookingForTeacherViewController>();
    alert->addButtonWithTitle("取消", CustomAlertButtonKindCancel);
    alert->addButtonWithTitle("放弃", CustomAlertButtonKindNormal,
                              [me, sender](const Ref<CustomAlertView>&) { me->BaseViewController::backAction(sender); });
    shownAlert = alert;
    alert->show();
}

// --- rows

long LookingForTeacherViewController::numberOfSectionsInTableView(const Ref<UITableView>&) { return 3; }

long LookingForTeacherViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    if (section == 0) return long(dataArray[0].size());
    // No way chosen (0) and online lessons (2) need no place, so the section ends after the price.
    // The other codes get a third row: the address picker for 8, the free text field for 4 and 1.
    if (section == 1) return lesson_type == 0 || lesson_type == 2 ? 2 : 3;
    return 1;
}

std::optional<CGFloat> LookingForTeacherViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                          const NSIndexPath& p) {
    // These heights match the fixed layouts: the note box starts at 15 and is 36 high, leaving 15
    // below in 66; the way strip draws its line at 87.5 in 88.
    if (p.section == 2) return 66;
    if (p.section == 1 && p.row == 0) return 88;
    return 44;
}

std::optional<CGFloat> LookingForTeacherViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&,
                                                                                           long section) {
    // tableView_viewForHeaderInSection sizes its view with the same 39 and 10; change both
    // together.
    return section == 0 ? 39 : 10;
}

std::optional<CGFloat> LookingForTeacherViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long) {
    return 1;
}

Ref<UIView> LookingForTeacherViewController::tableView_viewForHeaderInSection(const Ref<UITableView>&, long section) {
    CGFloat W = view()->bounds().size.width;
    auto header = make<UIView>(CGRect{{0, 0}, {W, section == 0 ? 39.0 : 10.0}});
    header->setBackgroundColor(UIColor::clearColor());
    if (section == 0) {
        auto label = make<UILabel>(CGRect{{15, 12}, {W - 20, 15}});
        label->setText("为了帮您找到好老师，请填写您的需求吧");
        label->setFont(UIFont::systemFontOfSize(13));
        label->textColor = vx_grey_500();
        header->addSubview(label);
    }
    return header;
}

// The way strip, the text address and the note come from cells the form keeps, because they hold
// what the user selected or typed. Other rows are dequeued and filled from dataArray on each call.
Ref<UITableViewCell> LookingForTeacherViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                      const NSIndexPath& p) {
    if (p.section == 1 && p.row == 0) return wayStripCell();
    if (p.section == 1 && p.row == 2 && lesson_type != 8) return addressCell();
    if (p.section == 2) return noteCell();
    auto cell = cast<LookingForTeacherCell>(table->dequeueReusableCellWithIdentifier(kCellId, p));
    if (!cell) cell = make<LookingForTeacherCell>(UITableViewCellStyleDefault, std::string(kCellId));
    const auto& rows = dataArray[size_t(p.section)];
    if (size_t(p.row) < rows.size()) cell->setData(rows[size_t(p.row)]);
    // A separator goes under a row that has a neighbour below; the price row therefore gets one
    // only when an address row follows. Row 2 of that section gets one as well.
    bool line = (p.section == 0 && p.row == 0) || (p.section == 1 && p.row == 1 && lesson_type != 0 && lesson_type != 2) ||
                (p.section == 1 && p.row == 2);
    cell->setIsNeedLine(line);
    auto selected = make<UIView>(CGRect{{0, 0}, {table->bounds().size.width, 44}});
    selected->setBackgroundColor(vx_grey_300());
    cell->setSelectedBackgroundView(selected);
    return cell;
}

Ref<UITableViewCell> LookingForTeacherViewController::wayStripCell() {
    // Built once. A second build would append four more buttons to wayButtons and lose the
    // selected state.
    if (wayCell_) return wayCell_;
    wayCell_ = make<UITableViewCell>(UITableViewCellStyleDefault, std::string("LessonWay"));
    wayCell_->selectionStyle = UITableViewCellSelectionStyleNone;
    auto content = wayCell_->contentView();
    content->setBackgroundColor(UIColor::whiteColor());
    CGFloat W = view()->bounds().size.width;
    auto label = make<UILabel>(CGRect{{15, 13}, {100, 16}});
    label->setText("上课方式");
    label->setFont(UIFont::systemFontOfSize(15));
    label->textColor = vx_grey_500();
    content->addSubview(label);
    CGFloat k = widthFactor();
    // Four buttons share what is left after 15-point margins and three gaps of 10 * k. At W = 320
    // and k = 1 that is (320 - 60) / 4 = 65, placing them at 15, 90, 165 and 240, with the last
    // ending at 305.
    CGFloat w = (W - 30 - 30 * k) / 4;
    for (size_t i = 0; i < std::size(kWays); ++i) {
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        button->setFrame({{15 + CGFloat(i) * (w + 10 * k), 44}, {w, 29}});
        button->setTitle(std::string(kWays[i].title), UIControlStateNormal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(13));
        button->setBackgroundImage(UIImage::imageNamed("bg_nor_score"), UIControlStateNormal);
        button->setTitleColor(vx_grey_400(), UIControlStateNormal);
        // UIKit treats highlighted plus selected as a state of its own; without an entry for it,
        // pressing the selected button would show the normal look.
        for (UIControlState state :
             std::initializer_list<UIControlState>{UIControlStateHighlighted, UIControlStateSelected,
                                                   UIControlState(UIControlStateHighlighted | UIControlStateSelected)}) {
            button->setBackgroundImage(UIImage::imageNamed("bg_pre_score"), state);
            button->setTitleColor(vx_orange(), state);
        }
        button->addTarget(self<LookingForTeacherViewController>(), &LookingForTeacherViewController::wayButtonTapped,
                          UIControlEventTouchUpInside);
        wayButtons.push_back(button);
        content->addSubview(button);
    }
    auto line = make<UIView>(CGRect{{15, 88 - 0.5}, {W - 15, 0.5}});
    line->setBackgroundColor(vx_grey_200());
    content->addSubview(line);
    return wayCell_;
}

Ref<UITableViewCell> LookingForTeacherViewController::addressCell() {
    // Kept so that typed text survives a change of way. addressField is null until this row has
    // been shown once, which findButton allows for.
    if (addressCell_) return addressCell_;
    addressCell_ = make<UITableViewCell>(UITableViewCellStyleDefault, std::string("SuggestedAddress"));
    addressCell_->selectionStyle = UITableViewCellSelectionStyleNone;
    auto content = addressCell_->contentView();
    content->setBackgroundColor(UIColor::whiteColor());
    CGFloat W = view()->bounds().size.width;
    auto label = make<UILabel>(CGRect{{15, 13}, {100, 16}});
    label->setText("建议上课地址");
    label->setFont(UIFont::systemFontOfSize(15));
    label->textColor = vx_grey_500();
    content->addSubview(label);
    addressField = make<UITextField>(CGRect{{115, 11}, {W - 10 - 115, 19}});
    addressField->font = UIFont::systemFontOfSize(15);
    addressField->textColor = vx_grey_600();
    addressField->textAlignment = NSTextAlignmentRight;
    addressField->placeholder = "请输入可接受上课范围";
    addressField->returnKeyType = UIReturnKeyDone;
    addressField->delegate = weakSelf<LookingForTeacherViewController>();
    content->addSubview(addressField);
    return addressCell_;
}

// Text field and voice box fill the same frame and take turns being visible. switchNoteMode swaps
// them, so a typed note and a recorded one can exist side by side, and searchServer sends the one
// on show.
Ref<UITableViewCell> LookingForTeacherViewController::noteCell() {
    if (noteCell_) return noteCell_;
    noteCell_ = make<UITableViewCell>(UITableViewCellStyleDefault, std::string("Note"));
    noteCell_->selectionStyle = UITableViewCellSelectionStyleNone;
    auto content = noteCell_->contentView();
    content->setBackgroundColor(UIColor::whiteColor());
    CGFloat W = view()->bounds().size.width;
    switchButton = UIButton::buttonWithType(UIButtonTypeCustom);
    switchButton->setFrame({{15, 16}, {34, 34}});
    switchButton->setImage(UIImage::imageNamed("ic_findteacherrecording_n"), UIControlStateNormal);
    switchButton->addTarget(self<LookingForTeacherViewController>(), &LookingForTeacherViewController::switchNoteMode,
                            UIControlEventTouchUpInside);
    content->addSubview(switchButton);
    auto box = make<UIView>(CGRect{{59, 15}, {W - 74, 36}});
    box->setBackgroundColor(UIColor::whiteColor());
    box->layer()->cornerRadius = 2;
    box->layer()->borderWidth = 0.5;
    box->layer()->borderColor = vx_grey_300();
    content->addSubview(box);
    noteField = make<UITextField>(CGRect{{0, 0}, {W - 74, 36}});
    noteField->textColor = vx_grey_600();
    noteField->font = UIFont::systemFontOfSize(14);
    noteField->layer()->cornerRadius = 2;
    noteField->placeholder = "描述学习状况，方便老师定制课程";
    noteField->leftView = make<UIView>(CGRect{{0, 0}, {10, 36}});
    noteField->leftViewMode = UITextFieldViewModeAlways;
    noteField->returnKeyType = UIReturnKeyDone;
    noteField->delegate = weakSelf<LookingForTeacherViewController>();
    box->addSubview(noteField);
    recoStatusView = make<UIView>(CGRect{{0, 0}, {W - 74, 36}});
    recoStatusView->layer()->cornerRadius = 2;
    recoStatusView->setHidden(true);
    box->addSubview(recoStatusView);
    buildVoiceBox();
    return noteCell_;
}

void LookingForTeacherViewController::switchNoteMode() {
    view()->endEditing(true);
    bool toVoice = !isVoiceMode();
    noteField->setHidden(toVoice);
    recoStatusView->setHidden(!toVoice);
    inputType = toVoice ? "voice" : "text";
    // The icon shows the mode a tap leads to: the writing icon in voice mode, the recording icon
    // in text mode.
    switchButton->setImage(UIImage::imageNamed(toVoice ? "ic_findteacher_writing_n" : "ic_findteacherrecording_n"),
                           UIControlStateNormal);
}

void LookingForTeacherViewController::wayButtonTapped(const Ref<UIButton>& sender) {
    view()->endEditing(true);
    // A tap on the selected way does nothing, so a choice can be changed but not taken back.
    if (!sender || sender->isSelected()) return;
    for (auto& b : wayButtons) b->setSelected(false);
    sender->setSelected(true);
    classWayStr = sender->titleForState(UIControlStateNormal).value_or("");
    auto& section = dataArray[1];
    for (const Way& way : kWays)
        if (classWayStr == way.title) lesson_type = way.code;
    // The picker row lives in dataArray for way 8 alone, and must be added or cut before
    // reloadData, since the cell code reads it. Going from 8 to 4, the section shrinks to two
    // records while the table still shows three rows, the third now being the text field.
    bool hasAddress = section.size() > 2;
    if (lesson_type == 8 && !hasAddress) section.push_back(addressRow());
    if (lesson_type != 8 && hasAddress) section.resize(2);
    tableView->reloadData();
}

// Shows a choice in the row at selectCellIndex, so a caller sets that index first. A missing or
// empty value leaves the row as it was. The empty smallImage replaces the location icon of the
// address row.
void LookingForTeacherViewController::replaceData(const std::optional<std::string>& value) {
    if (!value || value->empty() || !selectCellIndex) return;
    auto& rows = dataArray[size_t(selectCellIndex->section)];
    if (size_t(selectCellIndex->row) >= rows.size()) return;
    Json updated = rows[size_t(selectCellIndex->row)];
    updated["subText"] = *value;
    updated["infoColor"] = "dark";
    updated["smallImage"] = "";
    rows[size_t(selectCellIndex->row)] = updated;
    tableView->reloadData();
}

// Offers titles in a sheet and passes the tapped index and title to chosen. The present choice is
// marked through destructiveButtonIndex, which UIKit draws in red.
void LookingForTeacherViewController::showChoices(const std::vector<std::string>& titles, const std::string& current,
                                                  std::function<void(long, const std::string&)> chosen) {
    auto sheet = make<UIActionSheet>("", nullptr, std::nullopt, std::nullopt);
    for (const auto& t : titles) {
        long index = sheet->addButtonWithTitle(t);
        if (t == current) sheet->destructiveButtonIndex = index;
    }
    UIActionSheet_VXCKBlocks::setVxck_tapBlock(sheet, [titles, chosen](const Ref<UIActionSheet>&, long index) {
        // An index outside titles, such as the -1 of a dismissed sheet, is dropped, so callers may
        // use the index on their own tables without checking it.
        if (index >= 0 && size_t(index) < titles.size()) chosen(index, titles[size_t(index)]);
    });
    sheet->showInView(view());
}

void LookingForTeacherViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& p) {
    view()->endEditing(true);
    selectCellIndex = p;
    Ref<LookingForTeacherViewController> me = self<LookingForTeacherViewController>();
    // A function, not a value: the note and text address rows can be tapped too and have no record
    // in dataArray, so the lookup waits until a branch is known to have one.
    auto current = [&] { return jsonText(dataArray[size_t(p.section)][size_t(p.row)], "subText"); };
    if (p.section == 0 && p.row == 0) {
        table->deselectRowAtIndexPath(p, false);
        auto picker =
            kClassCategoryViewController.make(2, subjece_id, true, {.delegate = weakSelf<LookingForTeacherViewController>()});
        if (picker && navigationController()) navigationController()->pushViewController(picker, true);
    } else if (p.section == 0 && p.row == 1) {
        std::vector<std::string> titles;
        for (const Sex& s : kSexes) titles.push_back(s.title);
        showChoices(titles, current(), [me](long i, const std::string& title) {
            me->teacher_sex = kSexes[i].code;
            me->replaceData(title);
        });
    } else if (p.section == 1 && p.row == 1) {
        std::vector<std::string> titles;
        for (const Band& b : kBands) titles.push_back(b.title);
        showChoices(titles, current(), [me](long i, const std::string& title) {
            me->pay_low_price = kBands[i].low;
            me->pay_up_price = kBands[i].up;
            me->replaceData(title);
        });
    } else if (p.section == 1 && p.row == 2 && lesson_type == 8) {
        table->deselectRowAtIndexPath(p, false);
        openAddressPicker(current());
    }
}

void LookingForTeacherViewController::openAddressPicker(const std::string& shown) {
    // The picker starts from the chosen address and its point; before a choice, from nothing.
    std::optional<std::string> editTitle;
    Json addressData = Json::object();
    if (shown != kNoAddress) {
        editTitle = shown;
        addressData = {{"lat", decimalText(lat)}, {"lng", decimalText(lng)}};
    }
    Ref<LookingForTeacherViewController> me = self<LookingForTeacherViewController>();
    // Runs when the picker reports back. Address text and coordinates are stored together, so they
    // go out as one place; a reply that is no object changes nothing.
    AddressChosen chosen = [me](const Json& address) {
        if (!address.is_object()) return;
        me->location = jsonOptString(address, "location_addr");
        me->lng = jsonDouble(address, "lng");
        me->lat = jsonDouble(address, "lat");
        // Names the address row outright, so the text lands there whatever row was tapped last.
        me->selectCellIndex = NSIndexPath::indexPathForRow(2, 1);
        me->replaceData(me->location);
    };
    auto picker = kSelectLocationCoordinateViewController.make(editTitle, addressData, chosen);
    if (picker && navigationController()) navigationController()->pushViewController(picker, true);
}

void LookingForTeacherViewController::selectedCategory(const Ref<SubjectModel>& subject) {
    if (!subject) return;
    selectCellIndex = NSIndexPath::indexPathForRow(0, 0);
    // "全部" is no subject of its own: the check for a subject still fires.
    subjece_id = subject->name == std::optional<std::string>("全部") ? 0 : subject->subject_id;
    replaceData(subject->name);
}

// Turns the stored position into a city for confirmAndSubmit. A failure just leaves cityResult as
// it was, and while it is null the city question is skipped.
void LookingForTeacherViewController::getCurrentCityID() {
    auto [locLat, locLng] = UserDefaultTool::shareInstance()->getLocate();
    Ref<LookingForTeacherViewController> me = self<LookingForTeacherViewController>();
    APIClient::networkAreaGetCurrentCityWithLat(
        Json(decimalText(locLat)), Json(decimalText(locLng)),
        [me](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            if (!response || response->code != 1) return;
            const Json& city = jsonObject(response->result, "current_city");
            if (!city.is_object()) return;
            me->cityResult = CityModel::initWithCity_id(jsonLong(city, "id"), "", jsonText(city, "name"));
        },
        nullptr);
}

// --- submission

std::optional<std::string> LookingForTeacherViewController::checkInfo() const {
    // The first gap found is reported, in the order of the form; nullopt means the order can go
    // out. An address is demanded for way 8 alone, since the typed one for 4 and 1 is optional.
    if (subjece_id == 0) return "请选择科目";
    if (lesson_type <= 0) return "请选择上课方式";
    if (lesson_type == 8 && (!location || location->empty())) return "请输入上课地址";
    return std::nullopt;
}

// Entry to submission. An anonymous user is sent to log in first, and the callback calls this
// method again, so the checks run afterwards with the form as it then stands.
void LookingForTeacherViewController::findButton(const Ref<NSObject>& sender) {
    if (UserDefaultTool::shareInstance()->isAnonymous()) {
        Weak<LookingForTeacherViewController> weak = weakSelf<LookingForTeacherViewController>();
        loginAction([weak, sender] {
            if (auto me = weak.lock()) me->findButton(sender);
        });
        return;
    }
    message_text = noteField ? std::optional(noteField->text()) : std::nullopt;
    if (auto failed = checkInfo()) {
        HUDView::showMessage(*failed, view());
        return;
    }
    // Runs after checkInfo. Ways other than 8 have no picked point, so the position from getLocate
    // is sent, overwriting one left from an earlier pick. Way 2 sends an empty address; 4 and 1
    // send the typed text, or an empty one if the field was never built.
    if (lesson_type != 8) {
        location = lesson_type == 2 ? std::string() : (addressField ? addressField->text() : std::string());
        auto [locLat, locLng] = UserDefaultTool::shareInstance()->getLocate();
        lat = locLat;
        lng = locLng;
    }
    confirmAndSubmit();
}

void LookingForTeacherViewController::confirmAndSubmit() {
    // The form keeps its alert, so the alert's buttons hold the form weakly.
    Weak<LookingForTeacherViewController> weak = weakSelf<LookingForTeacherViewController>();
    auto stored = UserDefaultTool::shareInstance()->getCity();
    Ref<CustomAlertView> alert;
    auto message = make<UILabel>(CGRect{{0, 0}, {250, 60}});
    message->textAlignment = NSTextAlignmentCenter;
    message->setNumberOfLines(0);
    // Asked only if both cities are known and differ. Both buttons then submit and differ merely
    // in the city id they set first; with equal or unknown cities the other alert asks for a plain
    // yes or no and a_city_id stays.
    if (cityResult && stored && cityResult->city_id != stored->city_id) {
        std::string here = cityResult->name.value_or(""), there = stored->name.value_or("");
        message->setText(fill("您当前城市在%@，确定要找一个%@的老师吗？", here, there));
        alert = make<CustomAlertView>("", message);
        int64_t hereId = cityResult->city_id, thereId = stored->city_id;
        long stay = alert->addButtonWithTitle(fill("不，我找%@老师", here), CustomAlertButtonKindCancel,
                                              [weak, hereId](const Ref<CustomAlertView>&) {
                                                  if (auto me = weak.lock()) {
                                                      me->a_city_id = hereId;
                                                      me->uploadThenSubmit();
                                                  }
                                              });
        long go = alert->addButtonWithTitle("确定", CustomAlertButtonKindNormal, [weak, thereId](const Ref<CustomAlertView>&) {
            if (auto me = weak.lock()) {
                me->a_city_id = thereId;
                me->uploadThenSubmit();
            }
        });
        alert->buttonAtIndex(stay)->setTitleColor(vx_grey_500(), UIControlStateNormal);
        alert->buttonAtIndex(go)->setTitleColor(vx_orange(), UIControlStateNormal);
        // Empty, so a tap outside the alert picks no city and submits nothing.
        alert->dismissedByTapOutside = [] {};
    } else {
        message->setText("提交后我们课程顾问将尽快联系您\n请关注来自" + Settings::shared()->string("findteacher.adviserPhone") +
                         "的电话");
        alert = make<CustomAlertView>("确认找老师", message);
        long cancel = alert->addButtonWithTitle("取消", CustomAlertButtonKindCancel);
        long go = alert->addButtonWithTitle("确定", CustomAlertButtonKindNormal, [weak](const Ref<CustomAlertView>&) {
            if (auto me = weak.lock()) me->uploadThenSubmit();
        });
        alert->buttonAtIndex(cancel)->setTitleColor(vx_grey_500(), UIControlStateNormal);
        alert->buttonAtIndex(go)->setTitleColor(vx_orange(), UIControlStateNormal);
    }
    shownAlert = alert;
    alert->show();
}

// A spoken note goes up first, because the order refers to it by the id the upload returns.
// Without voice mode, a clip and its file still in the temporary folder, the order is sent at
// once.
void LookingForTeacherViewController::uploadThenSubmit() {
    bool clip = isVoiceMode() && hasClip();
    if (clip) {
        auto inTemp = CacheManagerTool::getTempFileSavePath(std::filesystem::path(audioUrl).filename().string());
        clip = inTemp && std::filesystem::exists(*inTemp);
    }
    if (!clip) return searchServer();
    auto hud = HUDView::showMessag("正在上传语音", view());
    Ref<LookingForTeacherViewController> me = self<LookingForTeacherViewController>();
    APIClient::networkUpLoadAudioWithAttachement(
        audioUrl,
        [me, hud](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            // Stops the submission: the order is not sent without its voice note, and the user can
            // press the button again.
            if (!response || response->code != 1) {
                hud->showError(response ? response->message : std::string());
                return;
            }
            hud->detailsLabelText = "提交中...";
            hud->updateLayout();
            // The server names the uploaded clip by its id.
            me->message_audio = jsonText(response->result, "id");
            hud->hide(true);
            me->searchServer();
        },
        [hud](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { hud->hide(true); }, nullptr);
}

// Sends one kind of note: in voice mode the text is empty and the audio is the uploaded id, in
// text mode the audio is empty and its length 0.
void LookingForTeacherViewController::searchServer() {
    bool voice = isVoiceMode();
    std::optional<std::string> text, audio;
    long length = 0;
    if (voice) {
        message_text = std::string();
        text = message_text;
        audio = message_audio;
        length = long(audio_length);
    } else {
        message_text = noteField ? noteField->text() : std::string();
        text = message_text;
        audio = std::string();
    }
    HUDView::showHUDAddedTo(view(), true);
    Ref<LookingForTeacherViewController> me = self<LookingForTeacherViewController>();
    Weak<LookingForTeacherViewController> weak = me;
    auto hideHUDs = [](const Ref<UIView>& v) {
        // Loops over a copy, since hiding a HUD may take it out of the subviews being walked.
        for (auto sub : std::vector<Ref<UIView>>(v->subviews()))
            if (auto hud = cast<HUDView>(sub)) hud->hide(false);
    };
    // Keeps an absent value apart from an empty one: nullopt becomes a JSON null, "" stays an
    // empty string.
    auto optionalText = [](const std::optional<std::string>& t) { return t ? Json(*t) : Json(); };
    APIClient::networkFindTeacherOrderWithSubject_id(
        long(subjece_id), long(teacher_sex), long(lesson_type), Json(a_city_id), optionalText(location), lng, lat,
        optionalText(text), optionalText(audio), length, long(pay_low_price), long(pay_up_price), isAudition,
        [me, weak, hideHUDs](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            hideHUDs(me->view());
            if (!response || response->code != 1) {
                HUDView::showMessage(response ? response->message : std::string(), me->view());
                return;
            }
            // Status 0 leads to the applicant page for the new order. With another status the
            // server's head text is shown and the form closes by itself after kClosedPopDelay.
            if (jsonLong(response->result, "status") == 0) {
                auto page = kApplicantTeacherViewController.make(jsonOptString(response->result, "order_number"));
                if (page && me->navigationController()) me->navigationController()->pushViewController(page, true);
                return;
            }
            HUDView::showMessage(jsonText(response->result, "head"), me->view());
            dispatch_after(dispatch_time(DISPATCH_TIME_NOW, int64_t(kClosedPopDelay * NSEC_PER_SEC)), dispatch_get_main_queue(),
                           [weak] {
                               // If the form was closed during the delay, it is gone or has no
                               // navigation controller, and nothing is popped.
                               auto form = weak.lock();
                               if (form && form->navigationController())
                                   form->navigationController()->popViewControllerAnimated(true);
                           });
        },
        [weak, hideHUDs](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            // A failed request just clears the progress views; the entries stay, so the user can
            // try again.
            if (auto form = weak.lock()) hideHUDs(form->view());
        });
}
