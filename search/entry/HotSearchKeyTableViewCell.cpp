/*
 * Lays out hot words as a grid of buttons and reports the tapped word. The word list is the one
 * source of truth: setData and randomArray change it, layoutSubviews builds the buttons from it,
 * and btnClicked uses a button's tag to look the word up again. cellHeight works from the list
 * alone, so a table can ask for the height before a cell exists.
 */
#include "search/entry/HotSearchKeyTableViewCell.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/uikit/text/UIFont.h"
#include "search/cards/SearchScale.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"

using namespace UIColor_VXCommon;
using namespace UIImage_utils;

void HotSearchKeyTableViewCell::didInit() {
    UITableViewCell::didInit();
    // The buttons get a container of their own, so layout can empty it without touching other
    // content.
    containerView = make<UIView>();
    contentView()->addSubview(containerView);
    setClipsToBounds(true);
}

void HotSearchKeyTableViewCell::setData(const Json& data) {
    if (data.is_array()) data_ = data;
    setNeedsLayout();
}

// Requests no layout itself, so the new order shows after the next pass. The generator is seeded
// once and shared by all cells.
void HotSearchKeyTableViewCell::randomArray() {
    if (data_.size() < 2) return;
    static std::mt19937 generator{std::random_device{}()};
    std::shuffle(data_.begin(), data_.end(), generator);
}

// Rows are rounded up, and an incomplete last row gets 10 below it instead of 5. At scale 1, 7
// words give 3 * 39 + 2 * 5 + 10 = 137, 6 words give 93 and an empty list gives 5.
CGFloat HotSearchKeyTableViewCell::cellHeight(const Json& data) {
    long n = data.is_array() ? static_cast<long>(data.size()) : 0;
    long rows = (n + 2) / 3;
    double s = searchScreenScale();
    return s * (39.0 * rows + 5.0 * (n / 3) + (n % 3 != 0 ? 10 : 5));
}

void HotSearchKeyTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    CGRect bounds = this->bounds();
    contentView()->setFrame(bounds);
    containerView->setFrame(CGRectMake(0, 0, bounds.size.width - 20, bounds.size.height));
    // Every pass rebuilds the buttons from the words.
    for (auto view : std::vector<Ref<UIView>>(containerView->subviews())) view->removeFromSuperview();
    double s = searchScreenScale();
    double d = 97 * s, f = 39 * s, W = bounds.size.width;
    // What is left after the margins and three buttons is split over two gaps. At width 320 and
    // scale 1 the gap is 4.5 and the columns start at 10, 111.5 and 213.
    double gap = (W - 20 - 3 * d) / 2;
    for (size_t i = 0; i < data_.size(); ++i) {
        const Json& word = data_[i];
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        button->tag = static_cast<long>(i);
        button->setFrame(CGRectMake(10 + (i % 3) * (d + gap), (i / 3) * (f + 5), d, f));
        button->setTitle(jsonText(word, "name"), UIControlStateNormal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(13));
        button->setBackgroundImage(imageWithColor(UIColor::whiteColor()), UIControlStateNormal);
        button->setBackgroundImage(imageWithColor(vx_grey_300()), UIControlStateHighlighted);
        button->setTitleColor(UIColor::colorWithRed(0.2, 0.2, 0.2, 1), UIControlStateNormal);
        button->setTitleColor(UIColor::orangeColor(), UIControlStateSelected);
        button->setSelected(jsonBool(word, "flag"));
        button->addTarget(self<HotSearchKeyTableViewCell>(), &HotSearchKeyTableViewCell::btnClicked, UIControlEventTouchUpInside);
        containerView->addSubview(button);
    }
}

// The list may have become shorter since the buttons were built, so the tag is checked before it
// is used as an index.
void HotSearchKeyTableViewCell::btnClicked(const Ref<UIButton>& sender) {
    if (!sender || sender->tag < 0 || sender->tag >= static_cast<long>(data_.size())) return;
    if (auto d = delegate.lock())
        d->hotSearchKeyTableViewCell_didSelectData(self<HotSearchKeyTableViewCell>(), data_[sender->tag]);
}
