/*
 * Shows a list of texts as tags and works out how high the row must be to show them unfolded.
 * setSpecialtyTags and heightForObject both read the list through tagTexts, so they count the same
 * tags. heightForObject repeats the tag view's width and margins as numbers, which must stay in
 * step with didInit and layoutSubviews.
 */
#include "teacher/View/rows/TeacherDetailIdSpecialtyTableViewCell.h"

#include "teacher/View/TeacherDetailViewKit.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;
using namespace TeacherDetailViewKit;

void TeacherDetailIdSpecialtyTableViewCell::didInit() {
    UITableViewCell::didInit();
    selectionStyle = UITableViewCellSelectionStyleNone;
    setBackgroundView(make<UIView>());
    titleLabel = label(13, vx_grey_400());
    titleLabel->setFrame({10, 0, 39, 44});
    titleLabel->setText("特点：");
    contentView()->addSubview(titleLabel);
    // The appearance is set on the class, not on one view, and is in place before the view is made
    // and gets its first tag.
    SpecialtyTagView::TagAppearance appearance;
    appearance.radius = 2;
    appearance.textFont = UIFont::systemFontOfSize(12);
    appearance.textColor = vx_grey_500();
    appearance.tagColor = vx_grey_300();
    appearance.innerTagColor = UIColor::clearColor();
    SpecialtyTagView::setTagAppearance(appearance);
    specialtyTagView = make<SpecialtyTagView>(CGRect{45, 10, screenWidth() - 51, 44});
    specialtyTagView->setBackgroundColor(UIColor::clearColor());
    // The arrow only shows the state: the host folds the row when it is selected.
    specialtyTagView->userInteractionEnabled = false;
    specialtyTagView->addTag("暂无");
    // The cell owns the tag view, which holds this handler; a strong capture would close a
    // reference cycle.
    auto weak = weakSelf<TeacherDetailIdSpecialtyTableViewCell>();
    specialtyTagView->tapArrowHandler = [weak](bool expand) {
        if (auto me = weak.lock(); me && me->tapArrowHandler) me->tapArrowHandler(expand);
    };
    contentView()->addSubview(specialtyTagView);
}

std::vector<std::string> TeacherDetailIdSpecialtyTableViewCell::tagTexts(const Json& tags) {
    std::vector<std::string> texts;
    if (!tags.is_array()) return texts;
    for (const auto& t : tags) {
        auto text = t.is_object() ? TeacherDetailViewKit::text(t, "name") : jsonAsText(t);
        if (text) texts.push_back(*text);
    }
    return texts;
}

void TeacherDetailIdSpecialtyTableViewCell::setSpecialtyTags(const Json& tags) {
    // hasTags_ lets the first call through even if the list equals the member's initial value.
    if (hasTags_ && tags == specialtyTags_) return;
    hasTags_ = true;
    specialtyTags_ = tags;
    specialtyTagView->removeAllTags();
    auto texts = tagTexts(tags);
    if (texts.empty()) specialtyTagView->addTag("暂无");
    else specialtyTagView->addTags(texts);
}

double TeacherDetailIdSpecialtyTableViewCell::heightForObject(const Json& tags) {
    const double available = screenWidth() - 51;
    double x = 4, y = 0, t = 0;
    auto texts = tagTexts(tags);
    for (const auto& text : texts) {
        CGSize size = SpecialtyTagView::tagSize(text, available - 8);
        t = size.height;
        // On a 320-point screen available is 269 and the limit 265. Three tags 100 wide and 20
        // high: x goes 4, 108, 212; the third would reach 312, so y becomes 24 and x restarts at
        // 4. The last line brings y to 48, and the result is 48 + 10 + 6 = 64.
        if (size.width + x > available - 4) {
            y += t + 4;
            x = 4;
        }
        x += size.width + 4;
    }
    if (!texts.empty()) y += t + 4;
    return y + 10 + 6;
}

void TeacherDetailIdSpecialtyTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    CGRect f = specialtyTagView->frame();
    // The 16 is the 10 above the tag view plus 6 below, the same that heightForObject adds.
    specialtyTagView->setFrame({f.origin.x, f.origin.y, f.size.width, contentView()->bounds().size.height - 16});
    placeBottomLine(*this, lineView);
}
