/*
 * Shows a theme's video courses as four reusable tiles below a title bar. setUpView creates the
 * header and the tiles once, and setThemeModel then finds the tiles by tag, sizes them and gives
 * them their courses. A tile's setData stores the course and starts the picture loads, while its
 * layoutSubviews fills in the texts, places the parts and hides those the course lacks. Taps on a
 * tile or on the header go to the weakly held delegate.
 */
#include "home/View/home/HomeVideoClassCell.h"

#include "home/View/home/HomeMetrics.h"
#include "platform/uikit/text/NSParagraphStyle.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
// An empty string is treated like a missing one, so callers deal with a single "no address" value,
// null.
Ref<NSURL> urlOf(const std::optional<std::string>& text) {
    return text && !text->empty() ? NSURL::URLWithString(*text) : nullptr;
}
Ref<UILabel> label(const Ref<UIColor>& color, CGFloat size) {
    auto l = make<UILabel>(CGRect{});
    l->setBackgroundColor(UIColor::clearColor());
    l->textColor = color;
    l->setFont(UIFont::systemFontOfSize(size));
    return l;
}
}  // namespace

void HomePageBtn::didInit() {
    UIControl::didInit();
    setBackgroundColor(UIColor::whiteColor());
    CGFloat w = bounds().size.width;
    iconImageView = make<AsynImageView>(CGRect{0, 0, w, 82});
    iconImageView->defaultImageView->setBackgroundColor(vx_grey_300());
    iconImageView->setContentMode(UIViewContentModeScaleAspectFill);
    textLabel = label(UIColor::whiteColor(), 14);
    textLabel->setNumberOfLines(2);
    hotImageView = make<AsynImageView>(CGRect{-2, 4, 24, 12});
    hotImageView->setBackgroundColor(UIColor::clearColor());
    avatarImageView = make<AsynImageView>(CGRect{0, 0, 38, 38});
    avatarImageView->setBackgroundColor(vx_grey_300());
    // Half of the 38 side, which makes the avatar a circle; the clipping below is needed for the
    // picture to follow it.
    avatarImageView->layer()->cornerRadius = 19;
    avatarImageView->setClipsToBounds(true);
    avatarImageView->layer()->borderWidth = 1;
    avatarImageView->layer()->borderColor = UIColor::whiteColor();
    avatarImageView->setHidden(true);
    playButton = make<AsynImageView>(CGRect{0, 0, w, 82});
    playButton->setBackgroundColor(UIColor::clearColor());
    playButton->setContentMode(UIViewContentModeScaleAspectFit);
    primaryLabel = label(vx_grey_500(), 13);
    secondLabel = label(vx_grey_400(), 12);
    // The element type is spelled out because pictures and labels differ in class. Turning off
    // interaction lets a touch on any of them reach the tile itself.
    for (Ref<UIView> v : std::initializer_list<Ref<UIView>>{iconImageView, textLabel, hotImageView, avatarImageView, playButton,
                                                            primaryLabel, secondLabel}) {
        v->userInteractionEnabled = false;
        addSubview(v);
    }
}

// Leaves texts and visibility to the layout pass requested at the end. A null model is stored, but
// the views keep their last content, so the cell hides such a tile.
void HomePageBtn::setData(const Ref<VideoClassModel>& model) {
    data = model;
    if (!model) return;
    iconImageView->setAliyunImageWithURL(urlOf(model->thumb), UIImage::imageNamed("ic_emotion_default_n"), true);
    // When an optional picture is missing, the view keeps the one from the previous course;
    // layoutSubviews hides it by the same test, so the two must stay in step.
    if (model->hotIcon) hotImageView->setAliyunImageWithURL(urlOf(model->hotIcon));
    if (model->avatar) avatarImageView->setImageWithURL(urlOf(model->avatar));
    if (model->playIcon) playButton->setImageWithURL(urlOf(model->playIcon));
    setNeedsLayout();
}

void HomePageBtn::layoutSubviews() {
    UIControl::layoutSubviews();
    // A layout pass can come before the first setData, and everything below reads the course.
    if (!data) return;
    CGFloat w = bounds().size.width, c = HomeVideoClassCell::coverHeight();
    CGFloat b = HomeMetrics::scaledByContent(27);
    iconImageView->setFrame({0, 0, w, c});
    textLabel->setHidden(!data->title);
    if (data->title) {
        textLabel->setFrame({10, 10, w - 20, c - 20});
        auto style = make<NSMutableParagraphStyle>();
        style->lineSpacing = 5;
        // The title goes in as attributed text because line spacing can't be set through the plain
        // text property.
        TextAttributes attributes;
        attributes.paragraphStyle = style;
        textLabel->setAttributedText(make<NSAttributedString>(*data->title, attributes));
    }
    // The tag lines hang below the cover: with a cover of 82 the first spans 94 to 107 and the
    // second 118 to 130. A change here must be matched in tileHeight.
    primaryLabel->setFrame({5, c + 12, w - 10, 13});
    primaryLabel->setText(data->primaryTag.value_or(""));
    secondLabel->setFrame({5, c + 12 + 13 + 11, w - 10, 12});
    secondLabel->setAttributedText(data->attributedSecondTag());
    hotImageView->setHidden(!data->hotIcon);
    avatarImageView->setHidden(!data->avatar);
    // The avatar ends 10 from the right edge and overlaps the bottom 11 of the cover.
    if (data->avatar) avatarImageView->setFrame({w - 48, c - 11, 38, 38});
    playButton->setHidden(!data->playIcon);
    // Keeps the play mark 10 from the cover's right and bottom edges: with w 145, c 82 and b 27 it
    // sits at 108, 45.
    if (data->playIcon) playButton->setFrame({w - b - 10, c - b - 10, b, b});
}

void HomePageBtn::setHighlighted(bool highlighted) {
    UIControl::setHighlighted(highlighted);
    iconImageView->setHighlighted(highlighted);
    setBackgroundColor(highlighted ? vx_grey_300() : UIColor::whiteColor());
}

CGFloat HomeVideoClassCell::coverHeight() { return HomeMetrics::scaledByContent(82); }
// 59 is the text area under the cover: 12 gap, 13 first line, 11 gap, 12 second line and 11 below.
CGFloat HomeVideoClassCell::tileHeight() { return coverHeight() + 59; }
// 63 covers the header's offset 5 and height 43, the 10 between the rows and 5 under the last one.
CGFloat HomeVideoClassCell::hegihtForObject(const Json&) { return 2 * tileHeight() + 63; }

void HomeVideoClassCell::setUpView() {
    headerView = make<HomeCellHeaderView>(CGRect{0, 5, contentView()->bounds().size.width, 43});
    headerView->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    headerView->addTarget(self<HomeVideoClassCell>(), &HomeVideoClassCell::moreTapped, UIControlEventTouchUpInside);
    contentView()->addSubview(headerView);
    for (long o = 0; o < 4; ++o) {
        // The width is provisional; setThemeModel replaces the whole frame once the cell's width
        // is known.
        auto tile = make<HomePageBtn>(CGRect{0, 0, 145, tileHeight()});
        tile->tag = kTileTagBase + o;
        tile->addTarget(self<HomeVideoClassCell>(), &HomeVideoClassCell::tileTapped, UIControlEventTouchUpInside);
        contentView()->addSubview(tile);
    }
}

void HomeVideoClassCell::didInit() {
    BaseTableViewCell::didInit();
    setBackgroundColor(UIColor::clearColor());
    contentView()->setBackgroundColor(UIColor::clearColor());
    selectionStyle = UITableViewCellSelectionStyleNone;
}

void HomeVideoClassCell::setThemeModel(const Ref<HomeThemeModel>& theme) {
    // A null theme leaves the current content in place, and passing the same object again does no
    // work, so the tiles are not resized then either. The header must already exist, which makes
    // setUpView a precondition.
    if (!theme || theme == themeModel_) return;
    themeModel_ = theme;
    headerView->setTitle(theme->name.value_or(""));
    headerView->setSubTitle(theme->tag.value_or(""));
    // 30 is the left margin, the gap and the right margin of 10 each. At width 320 a tile is 145
    // wide and the columns start at 10 and 165.
    CGFloat v = (bounds().size.width - 30) / 2, f = tileHeight();
    CGFloat top = headerView->frame().origin.y + headerView->frame().size.height;
    for (long o = 0; o < 4; ++o) {
        auto tile = std::dynamic_pointer_cast<HomePageBtn>(contentView()->viewWithTag(kTileTagBase + o));
        if (!tile) continue;
        // The remainder of o picks the column and the quotient the row, so tile 3 goes to the
        // right of the second row.
        tile->setFrame({10 + (v + 10) * static_cast<CGFloat>(o % 2), top + (f + 10) * static_cast<CGFloat>(o / 2), v, f});
        // A block left with fewer courses than tiles (an entry it could not read) hides the
        // tiles it has nothing for, so a reused cell never shows another block's courses.
        auto item = theme->itemAt<VideoClassModel>(static_cast<size_t>(o));
        tile->setHidden(!item);
        // setData starts image loads only for a real course; otherwise clearing the field is
        // enough, since tileTapped ignores a tile without data.
        if (item) tile->setData(item);
        else tile->data = nullptr;
    }
}

void HomeVideoClassCell::tileTapped(const Ref<HomePageBtn>& tile) {
    if (!tile->data) return;
    if (auto d = delegate.lock()) d->homeVideoClassCell_didSelectWithModel(self<HomeVideoClassCell>(), tile->data);
}

void HomeVideoClassCell::moreTapped() {
    if (auto d = delegate.lock()) d->homeVideoClassCellClickMoreButton(self<HomeVideoClassCell>());
}
