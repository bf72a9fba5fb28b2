/*
 * Builds a bottom panel with a course table on a dimmed overlay, sizes it to the courses it is
 * given and reports the purchase id of the chosen one. setUpView makes the panel and has to run
 * before setData for the sizes to take effect; setData then stores the courses, and setLayoutViews
 * parks the panel at the screen's lower edge. The cancel button and a tapped row both leave
 * through cancel, which slides the panel down and takes the overlay off its parent. dataArray
 * feeds the height, the rows and the choice alike.
 */
#include "me/teachers/ChooseClassView.h"

#include "me/profile/ProfileStyle.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/VXScreenFactor.h"

namespace {
bool largePhone() { return VXScreenFactor::widthFactor() != 1; }
}  // namespace

void ChooseClassView::didInit() {
    UIView::didInit();
    setBackgroundColor(profileHex(0x555555, 0.5));
}

void ChooseClassView::setUpView() {
    const CGFloat W = bounds().size.width, screenH = UIScreen::mainScreen()->bounds().size.height;
    const double k = VXScreenFactor::widthFactor();
    // The top starts at the screen's lower edge, so the panel is out of sight at first. The height
    // of 216 is provisional: setLayoutViews replaces it with one derived from the course count.
    chooseClassView = make<UIView>(CGRect{0, screenH, W, 216});
    chooseClassView->tag = kPanelTag;
    chooseClassView->setBackgroundColor(UIColor::whiteColor());
    addSubview(chooseClassView);
    auto header = make<UIView>(CGRect{0, 0, W, 44});
    header->setBackgroundColor(profileHex(0xF6F6F7));
    chooseClassView->addSubview(header);
    auto line = make<UIView>(CGRect{0, 44, W, 0.5});
    line->setBackgroundColor(profileHex(0xE5E5E5));
    chooseClassView->addSubview(line);
    // With a factor of 1.2 the title is 72 wide in an 18 point font; in a view 384 wide it then
    // starts at (384 - 72) / 2 = 156.
    const CGFloat t = largePhone() ? 60 * k : 60;
    auto title = make<UILabel>(CGRect{(W - t) / 2, 10, t, 24});
    title->setText("选择课程");
    title->textColor = profileHex(0x636363);
    title->textAlignment = NSTextAlignmentCenter;
    title->setFont(UIFont::systemFontOfSize(largePhone() ? 15 * k : 15));
    header->addSubview(title);
    auto cancelButton = UIButton::buttonWithType(UIButtonTypeCustom);
    cancelButton->setFrame({W - 60, 5, 55, 34});
    cancelButton->setBackgroundColor(profileHex(0xBABABA));
    for (auto state : {UIControlStateNormal, UIControlStateHighlighted}) cancelButton->setTitle(std::string("取消"), state);
    cancelButton->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    cancelButton->setTitleColor(UIColor::blueColor(), UIControlStateHighlighted);
    cancelButton->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    cancelButton->layer()->cornerRadius = 4;
    cancelButton->addTarget(self<ChooseClassView>(), &ChooseClassView::cancel, UIControlEventTouchUpInside);
    header->addSubview(cancelButton);
    classTableView = make<UITableView>(CGRect{20, 64, W - 40, 44}, UITableViewStylePlain);
    classTableView->tag = kTableTag;
    classTableView->layer()->borderWidth = 0.5;
    classTableView->layer()->borderColor = profileHex(0xE5E5E5);
    classTableView->layer()->cornerRadius = 6;
    classTableView->separatorInset = {0, 0, 0, 0};
    classTableView->setDataSource(
        Weak<UITableViewDataSource>(std::static_pointer_cast<UITableViewDataSource>(self<ChooseClassView>())));
    classTableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<ChooseClassView>()));
    chooseClassView->addSubview(classTableView);
}

void ChooseClassView::setData(const Json& courses) {
    // Anything but an array becomes an empty list, so size() counts courses and not the members of
    // some object.
    dataArray = courses.is_array() ? courses : Json::array();
    setLayoutViews();
}

// Three courses give 132; seven give 220, and the table scrolls to the last two.
CGFloat ChooseClassView::tableHeight() const { return dataArray.size() <= 5 ? 44 * CGFloat(dataArray.size()) : 220; }

void ChooseClassView::setLayoutViews() {
    // Before setUpView there is nothing to size; the courses stay stored all the same.
    if (!chooseClassView) return;
    const CGFloat W = bounds().size.width, T = tableHeight();
    classTableView->setFrame({20, 64, chooseClassView->bounds().size.width - 40, T});
    chooseClassView->setFrame({0, UIScreen::mainScreen()->bounds().size.height, W, T + 44});
    classTableView->reloadData();
}

void ChooseClassView::cancel() {
    if (!chooseClassView) return removeFromSuperview();
    const CGSize size = bounds().size;
    const CGFloat T = tableHeight();
    Weak<ChooseClassView> weak = self<ChooseClassView>();
    UIView::animateWithDuration(
        kSlide,
        [weak, size, T] {
            if (auto me = weak.lock()) me->chooseClassView->setFrame({0, size.height, size.width, T + 44});
        },
        [weak](bool) {
            // Removal waits for the end of the slide; done earlier, it would make the panel vanish
            // at once.
            if (auto me = weak.lock()) me->removeFromSuperview();
        });
}

Ref<UITableViewCell> ChooseClassView::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) {
    const std::string identifier = "classTableViewCell";
    auto cell = table->dequeueReusableCellWithIdentifier(identifier);
    // Labels are added to a new cell only. A reused one still has them, and the tags 1950 and 1951
    // find them again below.
    if (!cell) {
        cell = make<UITableViewCell>(UITableViewCellStyleDefault, identifier);
        const CGFloat w = table->bounds().size.width;
        cell->setFrame({0, 0, w, 44});
        // Two equal columns: in a table 280 wide the name spans 10 to 135 and the hours 145 to
        // 270.
        auto name = make<UILabel>(CGRect{10, 10, w / 2 - 15, 24});
        name->tag = 1950;
        name->textColor = profileHex(0x517FBE);
        name->setFont(UIFont::systemFontOfSize(11));
        cell->contentView()->addSubview(name);
        auto hours = make<UILabel>(CGRect{w / 2 + 5, 10, w / 2 - 15, 24});
        hours->tag = 1951;
        hours->textColor = profileHex(0x636363);
        hours->setFont(UIFont::systemFontOfSize(11));
        cell->contentView()->addSubview(hours);
        cell->separatorInset = {0, 0, 0, 0};
    }
    // A row past the end gets an empty object instead of an out-of-range read. The conditional
    // yields a temporary, which the const reference keeps alive to the end of the method.
    const Json& course = path.row < long(dataArray.size()) ? dataArray[size_t(path.row)] : Json::object();
    if (auto name = std::dynamic_pointer_cast<UILabel>(cell->contentView()->viewWithTag(1950)))
        name->setText(jsonText(course, "course_name"));
    if (auto hours = std::dynamic_pointer_cast<UILabel>(cell->contentView()->viewWithTag(1951)))
        hours->setText("剩余课时：" + jsonText(course, "use_hours") + "小时");
    return cell;
}

void ChooseClassView::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) {
    // Comes before the range check, so a tap on a row without a course still closes the chooser.
    cancel();
    table->deselectRowAtIndexPath(path, true);
    if (path.row >= long(dataArray.size())) return;
    const std::string purchase = jsonText(dataArray[size_t(path.row)], "purchase_id");
    if (auto d = chooseDelegate.lock()) d->pushToReserverCourseVC_withId(self<ChooseClassView>(), purchase);
}
