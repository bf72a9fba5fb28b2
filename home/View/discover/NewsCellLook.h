#pragma once
// What the two article cells share: the title's style and colour by read state, the height of
// a title, the cover address at a view's pixel size, the date-and-praise line and the
// separator. One table of sizes, so both cells read alike.

#include <string>

#include "home/Model/NewsModel.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

namespace NewsCellLook {
inline constexpr CGFloat kTitleFontSize = 17;
inline constexpr CGFloat kSmallFontSize = 10;
inline constexpr CGFloat kSideInset = 15;
inline constexpr CGFloat kOneLineHeight = 24;  // a measured title below this is one line
inline constexpr CGFloat kTwoLineTitleHeight = 48;
inline constexpr CGFloat kShortTwoLineTitleHeight = 46;  // the coverless title
inline constexpr const char* kArticleStyle = "article";

Ref<UILabel> makeTitleLabel();
Ref<UILabel> makeSmallLabel();
// vx_grey_400 for an article in the read store, else RGB (30, 30, 30).
Ref<UIColor> titleColor(const Ref<NewsModel>& model);
// The whole headline with line spacing 4 and tail truncation, in the title font and colour.
Ref<NSAttributedString> headline(const Ref<NewsModel>& model, const Ref<UIColor>& color);
// The headline's height in the title font at that width (plus 1, rounded up).
CGFloat titleHeight(const Ref<NewsModel>& model, CGFloat width);
// The headline measured at the screen width less the side insets.
CGFloat screenTitleHeight(const Ref<NewsModel>& model);
// A measured title below this is one line: 24, or more where the title font's one line measures
// 24 or more itself.
CGFloat oneLineLimit();
// The title label's two-line height: `least`, or the headline's two lines where the font needs more.
CGFloat twoLineTitleHeight(CGFloat least = kTwoLineTitleHeight);
// The first cover is there and not empty.
bool hasCover(const Ref<NewsModel>& model);
std::string coverAt(const Ref<NewsModel>& model, size_t index);
// The picture service's address of a cover for a view of that point size.
std::string coverURL(const std::string& address, CGSize points);
// like_times as shown: "99+" above 99.
std::string praiseText(const Ref<NewsModel>& model);
// Date at x 15 as wide as its text, the praise icon 15 further, the count 5 after the icon.
void layoutArticleBottom(const Ref<NewsModel>& model, const Ref<UILabel>& time, const Ref<UIImageView>& praise,
                         const Ref<UILabel>& count);
// 0.5 high at the bottom; the whole width for the last cell, else inset 15 each side.
CGRect separatorFrame(CGSize cell, bool isLastCell);
}  // namespace NewsCellLook
