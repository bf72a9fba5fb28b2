/*
 * Fills the introduction row and the teacher or institution row from their models, placing views
 * by hand from measured text. In the introduction row the text height sets where the tags start,
 * and the height of the tags sets where the validity text goes. The row height is computed
 * statically with the same measuring functions, so a table can ask for it without a cell; changes
 * to the layout and to the height sums have to be made together. Both cells create their views
 * once in didInit and just refill them on load.
 */
#include "video/course/views/VideoCourseSummaryRows.h"

#include "app/Base/Model/OrganizationModel.h"
#include "app/Base/Model/VideoCourseModel.h"
#include "app/Base/NSString+utils.h"
#include "foundation/common/UIColor+Util.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "video/course/views/VideoCourseRowLabel.h"

namespace {
CGFloat summaryRowsScreenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

// Gives at least one entry and keeps empty ones: "a,,b" becomes "a", "" and "b", and a trailing
// comma adds an empty tag. Spaces around a comma stay part of the tag.
std::vector<std::string> splitTags(const std::string& text) {
    std::vector<std::string> tags;
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        tags.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return tags;
        start = comma + 1;
    }
}

// Walks the tags as they are laid out; `place` gets each tag's frame. Answers the last line's y.
template <class Place> CGFloat layTags(const std::vector<std::string>& tags, Place place) {
    auto font = UIFont::systemFontOfSize(12);
    CGFloat x = 15, y = 0, limit = summaryRowsScreenWidth() - 30;
    for (auto& tag : tags) {
        CGFloat w = CGFloat(NSString_utils::stringLengthWithFont(tag, font)) + 10;
        // A tag is its text width plus 10. On a 320-point screen the limit is 290: with tags 100
        // wide, the first two start at 15 and 120, and the third, from 225, would need 330, so it
        // moves to x 15 on the next line, 28 lower.
        if (limit < x + w + VideoCourseTagView::kTagGap) {
            y += VideoCourseTagView::kTagHeight + VideoCourseTagView::kTagGap;
            x = 15;
        }
        place(tag, CGRectMake(x, y, w, VideoCourseTagView::kTagHeight));
        x += w + VideoCourseTagView::kTagGap;
    }
    return y;
}

}  // namespace

// --- tags

void VideoCourseTagView::loadTagViewWithString(const std::optional<std::string>& text) {
    if (!text || text->empty()) return;
    tagList_ = splitTags(*text);
    setBackgroundColor(UIColor::clearColor());
    // Works on a copy of the list, because removing a view changes the superview's own list.
    const std::vector<Ref<UIView>> old = subviews();
    for (auto& view : old) view->removeFromSuperview();
    CGFloat y = layTags(tagList_, [this](const std::string& tag, CGRect frame) {
        auto label = videoCourseRowLabel(frame, 12, UIColor_VXCommon::vx_grey_500());
        label->textAlignment = NSTextAlignmentCenter;
        label->setText(tag);
        label->layer()->borderWidth = 1;
        label->layer()->borderColor = UIColor_VXCommon::vx_grey_300();
        label->layer()->cornerRadius = 2;
        label->setClipsToBounds(true);
        addSubview(label);
    });
    // Spans the whole screen from x 0, since layTags already includes the left margin of 15. The
    // caller's y is kept. Three tags on two lines give a height of 28 + 23 = 51.
    setFrame(CGRectMake(0, frame().origin.y, summaryRowsScreenWidth(), y + kTagHeight));
}

CGFloat VideoCourseTagView::getHeightWithString(const std::optional<std::string>& text) {
    // Without tags, the height of one line is still reserved.
    if (!text || text->empty()) return kTagHeight;
    // Runs the same walk as the loading method but places nothing, so the line breaks match those
    // on screen.
    return layTags(splitTags(*text), [](const std::string&, CGRect) {}) + kTagHeight;
}

// --- introduction

void VideoCourseDescriptionCell::didInit() {
    UITableViewCell::didInit();
    CGFloat w = summaryRowsScreenWidth() - 30;
    contentView()->setBackgroundColor(UIColor::whiteColor());
    selectionStyle = UITableViewCellSelectionStyleNone;
    headingLabel = videoCourseRowLabel(CGRectMake(15, 15, w, 15), 13, UIColor_VXCommon::vx_grey_400());
    headingLabel->adjustsFontSizeToFitWidth = true;
    headingLabel->setText("课程简介");
    contentView()->addSubview(headingLabel);
    desLabel = videoCourseRowLabel(CGRectMake(15, 35, w, 30), 13, UIColor_VXCommon::vx_grey_600());
    desLabel->setNumberOfLines(0);
    contentView()->addSubview(desLabel);
    tagView = make<VideoCourseTagView>(CGRectMake(15, 35, w, 30));
    contentView()->addSubview(tagView);
    timeLabel = videoCourseRowLabel(CGRectMake(15, 35, w, 13), 13, UIColor_VXCommon::vx_grey_600());
    contentView()->addSubview(timeLabel);
}

namespace {
// The width and the font size must stay those of desLabel, or the measured height will not fit the
// label. The height limit of 100000 leaves the text practically unbounded.
CGFloat introductionHeight(const Ref<VideoCourseModel>& course) {
    return CGFloat(NSString_utils::stringHeightWithFont(course->introduce.value_or(""), UIFont::systemFontOfSize(13),
                                                        CGSizeMake(summaryRowsScreenWidth() - 30, 100000)));
}
}  // namespace

void VideoCourseDescriptionCell::loadViewWithVideoCourseModel(const Ref<VideoCourseModel>& course) {
    if (!course) return;
    CGFloat h = introductionHeight(course);
    auto des = desLabel->frame();
    desLabel->setFrame(CGRectMake(des.origin.x, des.origin.y, des.size.width, h));
    desLabel->setText(course->introduce.value_or(""));
    // The tags are loaded before the frame is set, because loading works out the height that the
    // next line reads. That line then keeps the height and replaces the position.
    tagView->loadTagViewWithString(course->label_ids);
    tagView->setFrame(CGRectMake(0, des.origin.y + h + 15, summaryRowsScreenWidth(), tagView->frame().size.height));
    auto time = timeLabel->frame();
    timeLabel->setFrame(CGRectMake(des.origin.x, CGRectGetMaxY(tagView->frame()) + 15, time.size.width, time.size.height));
    timeLabel->setText(course->expire_desc.value_or(""));
}

CGFloat VideoCourseDescriptionCell::getCellHeightWithVideoCourseModel(const Ref<VideoCourseModel>& course) {
    if (!course) return 0;
    // Adds up what the loading method lays out. With a text 32 high and one line of tags, the tags
    // start at 35 + 32 + 15 = 82, the validity text runs from 120 to 133, and the row is 32 + 30 +
    // 23 + 65 = 150 high, leaving 17 below.
    return introductionHeight(course) + 30 + VideoCourseTagView::getHeightWithString(course->label_ids) + 65;
}

// --- teacher or institution

std::string VideoCourseTeacherSexImageName(const std::optional<std::string>& sex) {
    // An absent or unreadable value stays an empty optional, which equals neither 0 nor 1, so it
    // falls through to the empty name.
    auto value = sex ? jsonAsLong(Json(*sex)) : std::nullopt;
    if (value == 0) return "ic_detail_woman_color_n.png";
    if (value == 1) return "ic_detail_man_color_n.png";
    return "";
}

void VideoCourseTeacherCell::didInit() {
    UITableViewCell::didInit();
    CGFloat w = summaryRowsScreenWidth();
    contentView()->setBackgroundColor(UIColor::whiteColor());
    band = make<UIView>(CGRectMake(0, 0, w, 10));
    band->setBackgroundColor(UIColor_VXCommon::vx_grey_200());
    contentView()->addSubview(band);
    iconView = make<AsynImageView>(CGRectMake(15, 20, 37, 37));
    iconView->showLoadingWheel = true;
    // Needed for the round picture: the corner radius set on loading cuts the image only when the
    // view clips.
    iconView->setClipsToBounds(true);
    contentView()->addSubview(iconView);
    nameLabel = videoCourseRowLabel(CGRectMake(60, 22, w - 100, 16), 16, UIColor_Util::colorWithHexString("#3c3d3d"));
    nameLabel->adjustsFontSizeToFitWidth = true;
    contentView()->addSubview(nameLabel);
    sexView = make<UIImageView>(CGRectMake(60, 24, 12, 12));
    contentView()->addSubview(sexView);
    desLabel = videoCourseRowLabel(CGRectMake(60, 44, w - 100, 11), 11, UIColor_VXCommon::vx_grey_500());
    contentView()->addSubview(desLabel);
    arrowView = make<UIImageView>(CGRectMake(w - 20, 34, 8, 13));
    arrowView->setImage(UIImage::imageNamed("ic_arrow_next_gray_n.png"));
    contentView()->addSubview(arrowView);
}

void VideoCourseTeacherCell::loadViewWithVideoTeacherModel(const Ref<VideoTeacherModel>& teacher) {
    if (!teacher) return;
    // Undoes the hiding done by loadViewWithOrganizationModel, as one cell can show either kind of
    // model.
    sexView->setHidden(false);
    const std::string name = teacher->name.value_or("");
    CGFloat w = CGFloat(NSString_utils::stringLengthWithFont(name, nameLabel->font()));
    // The label is made exactly as wide as the name so that the icon can follow it 4 points later:
    // a name 48 wide puts the icon at x 112.
    nameLabel->setFrame(CGRectMake(60, 22, w, 16));
    sexView->setFrame(CGRectMake(60 + w + 4, 24, 12, 12));
    auto icon = VideoCourseTeacherSexImageName(teacher->sex);
    sexView->setImage(icon.empty() ? nullptr : UIImage::imageNamed(icon));
    nameLabel->setText(name);
    // Half the height of 37, that is 18.5, turns the square picture into a circle. An
    // institution's picture gets radius 0 and stays square.
    iconView->layer()->cornerRadius = iconView->frame().size.height / 2;
    desLabel->setText(teacher->short_introduce.value_or(""));
    if (teacher->avatar_url) iconView->setAliyunImageWithURL(NSURL::URLWithString(*teacher->avatar_url), nullptr);
}

void VideoCourseTeacherCell::loadViewWithOrganizationModel(const Ref<OrganizationModel>& organization) {
    if (!organization) return;
    sexView->setHidden(true);
    nameLabel->setText(organization->name.value_or(""));
    iconView->layer()->cornerRadius = 0;
    desLabel->setText(organization->brief.value_or(""));
    if (organization->avatar_url) iconView->setAliyunImageWithURL(NSURL::URLWithString(*organization->avatar_url), nullptr);
}
