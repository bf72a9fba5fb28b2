/*
 * Holds the measuring, styling and placing rules that the article cells call from their row
 * heights and their layout. The functions keep no state: each works from the model, width or
 * labels passed in, and a null model is treated as one with no text and no cover. Row height and
 * layout must both compare titleHeight with oneLineLimit, or a row's height would stop matching
 * its content.
 */
#include "home/View/discover/NewsCellLook.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/Base/CoreDataManager.h"
#include "app/Base/NSString+utils.h"
#include "platform/uikit/text/NSParagraphStyle.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace NewsCellLook {

Ref<UILabel> makeTitleLabel() {
    auto label = make<UILabel>();
    label->setFont(UIFont::systemFontOfSize(kTitleFontSize));
    label->setNumberOfLines(2);
    return label;
}

Ref<UILabel> makeSmallLabel() {
    auto label = make<UILabel>();
    label->setFont(UIFont::systemFontOfSize(kSmallFontSize));
    label->textColor = UIColor_VXCommon::vx_grey_400();
    return label;
}

// The read store is asked only when the model has an article number; without one the title keeps
// the dark colour.
Ref<UIColor> titleColor(const Ref<NewsModel>& model) {
    if (model && model->article_number && CoreDataManager::isReadedArticle(*model->article_number))
        return UIColor_VXCommon::vx_grey_400();
    return UIColor::colorWithRed(30 / 255.0, 30 / 255.0, 30 / 255.0, 1);
}

Ref<NSAttributedString> headline(const Ref<NewsModel>& model, const Ref<UIColor>& color) {
    auto style = make<NSMutableParagraphStyle>();
    style->lineSpacing = 4;
    style->lineBreakMode = NSLineBreakByTruncatingTail;
    TextAttributes a;
    a.font = UIFont::systemFontOfSize(kTitleFontSize);
    a.foregroundColor = color;
    a.paragraphStyle = style;
    return make<NSAttributedString>(model ? model->headline.value_or("") : std::string(), a);
}

// Measures plain text, without the line spacing that headline adds. The result therefore serves to
// tell one line from more, while twoLineTitleHeight gives the room for two spaced lines.
CGFloat titleHeight(const Ref<NewsModel>& model, CGFloat width) {
    return static_cast<CGFloat>(NSString_utils::stringHeightWithFont(
        model ? model->headline.value_or("") : std::string(), UIFont::systemFontOfSize(kTitleFontSize), CGSize{width, 1000}));
}

CGFloat screenTitleHeight(const Ref<NewsModel>& model) {
    return titleHeight(model, UIScreen::mainScreen()->bounds().size.width - 2 * kSideInset);
}

CGFloat oneLineLimit() {
    // One glyph is one line: whatever measures no more than it is one line too.
    const CGFloat single = static_cast<CGFloat>(
        NSString_utils::stringHeightWithFont("\u56fd", UIFont::systemFontOfSize(kTitleFontSize), CGSize{1000, 1000}));
    // The extra 1 makes the strict "less than" test accept a single line. If one glyph measures 20
    // the limit stays 24; if it measures 24 the limit is 25, so a title of 24 still counts as one
    // line.
    return std::max(kOneLineHeight, single + 1);
}

CGFloat twoLineTitleHeight(CGFloat least) {
    // A made-up headline of two glyphs with a line break goes through headline itself, so the
    // measure includes the same font and spacing as a real title. The width of 1000 leaves the
    // line break as the only reason to wrap.
    auto model = NewsModel::initWithDic(Json{{"headline", "\u56fd\n\u56fd"}});
    const CGRect two =
        headline(model, nullptr)
            ->boundingRectWithSize(CGSize{1000, 1000}, NSStringDrawingUsesLineFragmentOrigin | NSStringDrawingUsesFontLeading);
    return std::max(least, std::ceil(two.size.height));
}

// An index past the end, or an entry that gives no text, yields an empty string, so callers can
// test for emptiness alone.
std::string coverAt(const Ref<NewsModel>& model, size_t index) {
    if (!model || index >= model->coverCount()) return "";
    return jsonAsText(model->covers[index]).value_or("");
}

bool hasCover(const Ref<NewsModel>& model) { return !coverAt(model, 0).empty(); }

std::string coverURL(const std::string& address, CGSize points) {
    const CGFloat scale = UIScreen::mainScreen()->scale();
    char suffix[96];
    // Points become pixels through the screen scale and fractions are dropped: 94 x 61 at scale 2
    // starts the suffix with "@188w_122h". The suffix is added even to an empty address, so
    // callers check for a cover first.
    std::snprintf(suffix, sizeof suffix, "@%dw_%dh_2x_70Q_0i_1e_1c_1wh_1pr.png", static_cast<int>(points.width * scale),
                  static_cast<int>(points.height * scale));
    return address + suffix;
}

std::string praiseText(const Ref<NewsModel>& model) {
    const std::string likes = model ? model->like_times.value_or("") : std::string();
    // The count is stored as text. "99" stays "99" and "100" becomes "99+"; text that gives no
    // number is shown unchanged.
    auto value = jsonAsDouble(Json(likes));
    return value && *value > 99 ? "99+" : likes;
}

void layoutArticleBottom(const Ref<NewsModel>& model, const Ref<UILabel>& time, const Ref<UIImageView>& praise,
                         const Ref<UILabel>& count) {
    const std::string date = model ? model->create_at.value_or("") : std::string();
    time->setText(date);
    // Each x follows from the one before, so the order matters, and the label needs its font
    // before the date is measured. A date 60 wide puts the icon at 15 + 60 + 15 = 90 and the count
    // at 90 + 10 + 5 = 105.
    const CGFloat width = static_cast<CGFloat>(NSString_utils::stringLengthWithFont(date, time->font()));
    time->setFrame(CGRect{kSideInset, 0, width, 10});
    praise->setFrame(CGRect{CGRectGetMaxX(time->frame()) + 15, 0, 10, 10});
    count->setFrame(CGRect{CGRectGetMaxX(praise->frame()) + 5, 0, 100, 10});
    count->setText(praiseText(model));
}

CGRect separatorFrame(CGSize cell, bool isLastCell) {
    if (isLastCell) return CGRect{0, cell.height - 0.5, cell.width, 0.5};
    return CGRect{kSideInset, cell.height - 0.5, cell.width - 2 * kSideInset, 0.5};
}

}  // namespace NewsCellLook
