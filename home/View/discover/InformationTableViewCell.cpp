/*
 * Builds the views of all four layouts once in setUpView, then shows one body and one bar by
 * number in setType and fills them in layoutSubviews. setNewsModel only stores the model and asks
 * for layout, so the texts, the cover and the read colour are applied in the layout pass. Layout
 * fills nothing until both a type and a model are set, and setType itself asks for no layout. The
 * static row height and the layout rest on the same sums, 65 + 25 = 90 and 45 + 25 = 70, so the
 * body and bar heights and the returned heights must change together.
 */
#include "home/View/discover/InformationTableViewCell.h"

#include "app/Base/CoreDataManager.h"
#include "app/Base/NSString+utils.h"
#include "home/View/discover/NewsCellLook.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/text/NSParagraphStyle.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
constexpr CGFloat kBodyHeight = 65, kShortBodyHeight = 45, kBarHeight = 25;
// A measured title below kOneLine counts as one line; anything else gets the fixed kTwoLines
// height, however long the text is.
constexpr CGFloat kOneLine = 22, kTwoLines = 42;
constexpr CGFloat kTitleFont = 15;

Ref<UILabel> informationLabel(CGRect frame, CGFloat fontSize, const Ref<UIColor>& colour) {
    auto l = make<UILabel>(frame);
    l->setBackgroundColor(UIColor::clearColor());
    l->setFont(UIFont::systemFontOfSize(fontSize));
    l->textColor = colour;
    return l;
}

// Measures in the same font size as the title labels. The limit of 100000 leaves the height free,
// so a long title reports its full height instead of a cut one.
CGFloat measuredTitle(const std::string& text, CGFloat width) {
    return static_cast<CGFloat>(
        NSString_utils::stringHeightWithFont(text, UIFont::systemFontOfSize(kTitleFont), CGSize{width, 100000}));
}

// Reads the model's single cover field, not the covers list that NewsCellLook::hasCover looks at.
// A null model, an absent cover and an empty string all count as no cover.
bool hasCoverText(const Ref<NewsModel>& model) { return model && model->cover && !model->cover->empty(); }
}  // namespace

// Runs before any cell exists, so it takes the title width from the screen: on a 320 wide screen
// the title is measured at 290. That agrees with the layout, which uses the cell width less 30, as
// long as the cell is as wide as the screen. A null model is measured as an empty title.
CGFloat InformationTableViewCell::hegihtForObject(const Ref<NewsModel>& model, bool measuresTitle) {
    if (hasCoverText(model)) return 90;
    if (!measuresTitle) return 70;
    const std::string title = model ? model->headline.value_or("") : std::string();
    return measuredTitle(title, UIScreen::mainScreen()->bounds().size.width - 30) < kOneLine ? 70 : 90;
}

void InformationTableViewCell::setUpView() {
    const CGFloat w = bounds().size.width, h = bounds().size.height;
    setBackgroundView(make<UIView>());
    auto selected = make<UIView>();
    selected->setBackgroundColor(vx_grey_300());
    setSelectedBackgroundView(selected);

    // The two bodies lie on top of each other, and so do the two bars. All four start hidden, so a
    // cell shows neither body nor bar until setType picks a pair.
    textImageView = make<UIView>(CGRect{0, 0, w, kBodyHeight});
    textView = make<UIView>(CGRect{0, 0, w, kBodyHeight});
    bottomLearnView = make<UIView>(CGRect{0, kBodyHeight, w, kBarHeight});
    bottomView = make<UIView>(CGRect{0, kBodyHeight, w, kBarHeight});
    for (auto& v : {textImageView, textView, bottomLearnView, bottomView}) {
        v->setHidden(true);
        contentView()->addSubview(v);
    }
    lineLabel = make<UILabel>(CGRect{15, h - 0.5, w - 30, 0.5});
    lineLabel->setBackgroundColor(vx_grey_300());
    contentView()->addSubview(lineLabel);

    // The frames given here are starting values; layoutSubviews sets the title, cover and bar
    // label frames again from the current width.
    imageTextLabel = informationLabel(CGRect{15, 15, w - 150, 50}, kTitleFont, vx_grey_500());
    imageTextLabel->setNumberOfLines(2);
    textImageView->addSubview(imageTextLabel);
    iconImageView = make<AsynImageView>(CGRect{CGRectGetMaxX(imageTextLabel->frame()) + 20, 15, 86, 48});
    iconImageView->setBackgroundColor(vx_grey_300());
    textImageView->addSubview(iconImageView);

    textLabel = informationLabel(CGRect{15, 15, w - 30, 18}, kTitleFont, vx_grey_500());
    textLabel->setNumberOfLines(2);
    textView->addSubview(textLabel);

    authorLabel = informationLabel(CGRect{15, 0, 200, 13}, 12, vx_grey_400());
    bottomLearnView->addSubview(authorLabel);
    topTimeLabel = informationLabel(CGRect{w - 100, 0, 85, 13}, 12, vx_grey_400());
    topTimeLabel->setText(" ");
    topTimeLabel->textAlignment = NSTextAlignmentRight;
    bottomLearnView->addSubview(topTimeLabel);

    goodImageView = make<UIImageView>(CGRect{15, 3, 14, 12});
    goodImageView->setImage(UIImage::imageNamed("ic_article_praise"));
    // The icon takes the size of its picture, and the number label is placed 7 after its right
    // edge, so sizeToFit has to come before the frame is read.
    goodImageView->sizeToFit();
    bottomView->addSubview(goodImageView);
    const CGRect icon = goodImageView->frame();
    goodNumLabel = informationLabel(CGRect{CGRectGetMaxX(icon) + 7, icon.origin.y, 100, 12}, 10, vx_grey_400());
    bottomView->addSubview(goodNumLabel);
    timeLabel = informationLabel(CGRect{w - 100, 0, 85, 12}, 10, vx_grey_400());
    timeLabel->textAlignment = NSTextAlignmentRight;
    bottomView->addSubview(timeLabel);
}

// Hides everything first, so a cell used again with another type does not keep the old body or
// bar. For example, type 2 shows textImageView with bottomView, and type 1 shows textView with
// bottomLearnView.
void InformationTableViewCell::setType(unsigned long type) {
    type_ = type;
    typeSet_ = true;
    for (auto& v : {textImageView, textView, bottomLearnView, bottomView}) v->setHidden(true);
    const bool image = type == TypeImageAuthor || type == TypeImagePraise;
    const bool author = type == TypeImageAuthor || type == TypeTextAuthor;
    if (type > TypeTextPraise) return;
    (image ? textImageView : textView)->setHidden(false);
    (author ? bottomLearnView : bottomView)->setHidden(false);
}

void InformationTableViewCell::setNewsModel(const Ref<NewsModel>& model) {
    newsModel_ = model;
    setNeedsLayout();
}

void InformationTableViewCell::setIsNeedLine(bool need) { lineLabel->setHidden(!need); }

// Carries the paragraph style only: 5 between lines and an ellipsis where the title is cut. An
// absent headline or model gives an empty string.
Ref<NSAttributedString> InformationTableViewCell::getHeadLineAttributedString() const {
    auto style = make<NSMutableParagraphStyle>();
    style->lineSpacing = 5;
    style->lineBreakMode = NSLineBreakByTruncatingTail;
    TextAttributes a;
    a.paragraphStyle = style;
    return make<NSAttributedString>(newsModel_ ? newsModel_->headline.value_or("") : std::string(), a);
}

// Needs the label's width to be set already, since the text is measured at that width; only the
// height changes here. A measure of 19 is kept as 19, while 37 or 80 becomes 42, room for the two
// lines the label allows.
void InformationTableViewCell::layoutTitle(const Ref<UILabel>& title) {
    title->setAttributedText(getHeadLineAttributedString());
    CGRect f = title->frame();
    const CGFloat measured = measuredTitle(newsModel_ ? newsModel_->headline.value_or("") : std::string(), f.size.width);
    f.size.height = measured < kOneLine ? measured : kTwoLines;
    title->setFrame(f);
}

// The address asks for a picture of the image view's current size, so layoutSubviews must set that
// frame before calling this. At 86 x 48 points and a screen scale of 2 the request is for 172 x 96
// pixels.
void InformationTableViewCell::loadCover() {
    if (!hasCoverText(newsModel_)) return;
    iconImageView->setImageWithURL(NSURL::URLWithString(NewsCellLook::coverURL(*newsModel_->cover, iconImageView->frame().size)),
                                   nullptr);
}

void InformationTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    const CGFloat w = bounds().size.width, h = bounds().size.height;
    if (auto selected = selectedBackgroundView()) selected->setFrame(bounds());
    // The read state is looked up at each layout, so a newly read article changes colour at the
    // next pass. An article without a number counts as unread.
    const bool read = newsModel_ && newsModel_->article_number && CoreDataManager::isReadedArticle(*newsModel_->article_number);
    const auto titleColour = read ? vx_grey_400() : vx_grey_600();
    imageTextLabel->textColor = titleColour;
    textLabel->textColor = titleColour;

    // Puts the frames back to their defaults before the switch, because some cases shorten
    // textView or move a bar. Without this a cell used again would start from the previous type's
    // positions.
    textImageView->setFrame(CGRect{0, 0, w, kBodyHeight});
    textView->setFrame(CGRect{0, 0, w, kBodyHeight});
    bottomLearnView->setFrame(CGRect{0, kBodyHeight, w, kBarHeight});
    bottomView->setFrame(CGRect{0, kBodyHeight, w, kBarHeight});
    // The widths add up to leave 15 at the right: 15 + (w - 136) + 20 + 86 = w - 15.
    imageTextLabel->setFrame(CGRect{15, 15, w - 136, 50});
    iconImageView->setFrame(CGRect{CGRectGetMaxX(imageTextLabel->frame()) + 20, 15, 86, 48});
    textLabel->setFrame(CGRect{15, 15, w - 30, 18});
    authorLabel->setFrame(CGRect{15, 0, 200, 13});
    timeLabel->setFrame(CGRect{w - 100, 0, 85, 12});
    topTimeLabel->setFrame(CGRect{w - 100, 0, 85, 12});
    lineLabel->setFrame(CGRect{15, h - 0.5, w - 30, 0.5});

    auto atY = [](const Ref<UIView>& v, CGFloat y) {
        CGRect f = v->frame();
        f.origin.y = y;
        v->setFrame(f);
    };
    auto text = [](const std::optional<std::string>& t) { return t.value_or(""); };
    const auto& m = newsModel_;
    if (typeSet_ && m) {
        switch (type_) {
            case TypeImageAuthor:
                layoutTitle(imageTextLabel);
                loadCover();
                authorLabel->setText(text(m->subhead));
                topTimeLabel->setText(text(m->create_at));
                atY(authorLabel, 5);
                atY(topTimeLabel, 5);
                break;
            case TypeTextAuthor: {
                layoutTitle(textLabel);
                // A one-line title shortens the body from 65 to 45, and the bar then moves up to
                // its lower edge. The bar ends at 45 + 25 = 70, the row height for a short title;
                // with two lines it ends at 90.
                if (textLabel->frame().size.height < kOneLine) {
                    CGRect f = textView->frame();
                    f.size.height = kShortBodyHeight;
                    textView->setFrame(f);
                }
                authorLabel->setText(text(m->subhead));
                topTimeLabel->setText(text(m->create_at));
                atY(bottomLearnView, CGRectGetMaxY(textView->frame()));
                break;
            }
            case TypeImagePraise:
                layoutTitle(imageTextLabel);
                loadCover();
                atY(bottomView, CGRectGetMaxY(textImageView->frame()));
                // The casts give the braced list a single element type, which the loop needs
                // because labels and image views differ.
                for (auto& v : {std::static_pointer_cast<UIView>(timeLabel), std::static_pointer_cast<UIView>(goodImageView),
                                std::static_pointer_cast<UIView>(goodNumLabel)})
                    atY(v, 5);
                timeLabel->setText(text(m->create_at));
                goodNumLabel->setText(text(m->like_times));
                break;
            // This layout does not measure the title: the body is always 45 high and the label 18,
            // so the content ends at 70 whatever the headline's length.
            case TypeTextPraise: {
                CGRect f = textView->frame();
                f.size.height = kShortBodyHeight;
                textView->setFrame(f);
                atY(bottomView, CGRectGetMaxY(textView->frame()));
                textLabel->setFrame(CGRect{15, 15, w - 30, 18});
                textLabel->setText(text(m->headline));
                goodNumLabel->setText(text(m->like_times));
                timeLabel->setText(text(m->create_at));
                break;
            }
            default: break;
        }
    }
    // Comes last so that the separator follows isLastCell, which may have changed since the
    // previous layout.
    lineLabel->setFrame(NewsCellLook::separatorFrame(CGSize{w, h}, isLastCell));
}
