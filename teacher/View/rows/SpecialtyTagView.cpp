/*
 * Measures text tags, keeps them in order in tags_ and flows them into lines, giving the end of
 * the first line to a fold arrow once they overflow. Adding or removing a tag leads to
 * rearrangeTags, which lays out the whole list from scratch; bulk callers can put that off until
 * the last tag is in. The look is shared by every cloud through one static store, which also
 * supplies the font for measuring. Taps on tags arrive by notification and taps on the arrow by
 * target, and both are handed on to the host's handlers.
 */
#include "teacher/View/rows/SpecialtyTagView.h"

#include <cmath>
#include <numbers>

#include "app/Base/NSString+utils.h"
#include "platform/uikit/views/UIAppearance.h"
#include "platform/uikit/images/UIImage.h"

namespace {
constexpr double kArrowWidth = 50, kArrowHeight = 30;
constexpr double kTagPadding = 10;

// A function-local static is built on first use, so the store is ready even if it is asked for
// during static initialization.
SpecialtyTagView::TagAppearance& appearanceStore() {
    static SpecialtyTagView::TagAppearance appearance;
    return appearance;
}

// An unset font or colour leaves the tag's own value in place, but the radius is written each
// time, as 0 by default.
void applyAppearance(STagView& tag) {
    const auto& a = appearanceStore();
    if (a.textFont) tag.setTextFont(a.textFont);
    if (a.textColor) tag.setTextColor(a.textColor);
    if (a.tagColor) tag.setTagColor(a.tagColor);
    if (a.innerTagColor) tag.setInnerTagColor(a.innerTagColor);
    tag.setRadius(a.radius);
}
}  // namespace

SpecialtyTagView::SpecialtyTagView(CGRect frame) : UIScrollView(frame) {}

SpecialtyTagView::~SpecialtyTagView() {
    // The token is empty if didInit never ran, hence the check.
    if (tagNotification_) NSNotificationCenter::defaultCenter()->removeObserver(tagNotification_.get());
}

void SpecialtyTagView::setTagAppearance(const TagAppearance& appearance) {
    appearanceStore() = appearance;
    static bool registered = false;
    // The hook reads the store when it runs, so registering it once is enough; later calls need
    // only replace the stored look.
    if (registered) return;
    registered = true;
    UIAppearance::configure<STagView>([](STagView& tag) { applyAppearance(tag); });
}

const SpecialtyTagView::TagAppearance& SpecialtyTagView::tagAppearance() { return appearanceStore(); }

void SpecialtyTagView::didInit() {
    UIScrollView::didInit();
    setClipsToBounds(true);
    // A strong capture would let the notification centre keep this view alive, and the destructor
    // that removes the observer would not run.
    auto weak = weakSelf<SpecialtyTagView>();
    tagNotification_ = NSNotificationCenter::defaultCenter()->addObserverForName(kAMTagViewNotification, nullptr, nullptr,
                                                                                 [weak](const NSNotification& n) {
                                                                                     if (auto me = weak.lock()) me->tagTapped(n);
                                                                                 });
    arrowBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    arrowBtn->setFrame({0, 0, kArrowWidth, kArrowHeight});
    arrowBtn->setBackgroundColor(UIColor::clearColor());
    auto image = UIImage::imageNamed("ic_arrow_down_gray_n");
    arrowBtn->setImage(image, UIControlStateNormal);
    double iw = image ? image->size().width : 0;
    // Equal and opposite insets move the image without resizing it: up by 3, and right until it
    // meets the button's edge. An image 10 wide moves by 20, from 20..30 to 40..50.
    arrowBtn->imageEdgeInsets = {-3, (kArrowWidth - iw) / 2, 3, -(kArrowWidth - iw) / 2};
    arrowBtn->setHidden(true);
    arrowBtn->addTarget(self<SpecialtyTagView>(), &SpecialtyTagView::tapArrowAction, UIControlEventTouchUpInside);
    addSubview(arrowBtn);
}

CGSize SpecialtyTagView::tagSize(const std::string& text, double maxWidth) {
    auto font = appearanceStore().textFont ? appearanceStore().textFont : UIFont::systemFontOfSize(14);
    CGSize size = NSString_utils::stringSizeWithFont(text, font, {1e6, font->pointSize()});
    // The fraction is dropped before padding: a text 60.7 wide gives 60 + 20 = 80, unless maxWidth
    // is smaller.
    double w = std::trunc(size.width) + 2 * kTagPadding;
    return {std::min(w, maxWidth), std::trunc(size.height) + kTagPadding};
}

void SpecialtyTagView::addTag(const std::string& text, bool rearrange) {
    // The limit comes from the current frame, so the cloud needs its width before tags are added;
    // rearrangeTags does not measure them again.
    CGSize size = tagSize(text, frame().size.width - 2 * marginX);
    auto tag = make<STagView>(CGRect{0, 0, size.width, size.height});
    applyAppearance(*tag);
    tag->setupWithText(text);
    tags_.push_back(tag);
    if (rearrange) rearrangeTags();
}

void SpecialtyTagView::addTags(const std::vector<std::string>& texts, bool rearrange) {
    // Laying out once after the loop avoids a full pass for each tag.
    for (const auto& t : texts) addTag(t, false);
    if (rearrange) rearrangeTags();
}

void SpecialtyTagView::addTagView(const Ref<STagView>& tag, bool rearrange) {
    if (!tag) return;
    // A ready-made tag is measured with the shared font but keeps its own colours, as
    // applyAppearance is not called here.
    CGSize size = tagSize(tag->tagText(), frame().size.width - 2 * marginX);
    tag->setFrame({0, 0, size.width, size.height});
    tags_.push_back(tag);
    if (rearrange) rearrangeTags();
}

void SpecialtyTagView::removeTag(const Ref<STagView>& tag) {
    std::erase(tags_, tag);
    if (tag) tag->removeFromSuperview();
    rearrangeTags();
}

void SpecialtyTagView::removeAllTags() {
    for (const auto& t : tags_) t->removeFromSuperview();
    tags_.clear();
    rearrangeTags();
}

void SpecialtyTagView::rearrangeTags() {
    for (const auto& t : tags_) t->removeFromSuperview();
    // The arrow is shown again only if a tag overflows the first line.
    arrowBtn->setHidden(true);
    // Single precision, as the layout has always been measured.
    const float W = static_cast<float>(frame().size.width), m = marginX, n = marginY;
    const float arrowW = static_cast<float>(arrowBtn->frame().size.width);
    float x = m, y = 0, th = 0;
    bool folded = false;
    long i = 0;
    const long count = static_cast<long>(tags_.size());
    while (i < count) {
        auto tag = tags_[static_cast<size_t>(i)];
        float tw = static_cast<float>(tag->frame().size.width);
        th = static_cast<float>(tag->frame().size.height);
        // Tags are placed at x + m, so this asks whether the right edge would pass W. With W =
        // 200, margins of 4 and tags 60 wide, three fit (8..68, 72..132, 136..196) and the fourth
        // overflows.
        if (tw + x > W - m) {
            if (!folded) {
                // The first overflow makes room for the arrow at the end of the first line.
                while (true) {
                    // Tags are taken back until the arrow fits. In the same example x = 196 fails,
                    // as 196 + 50 + 4 > 200; dropping the third tag gives x = 132, which fits, and
                    // the arrow goes to 146. At i = 0 the loop stops anyway and the arrow has the
                    // line to itself.
                    if (x + arrowW + m <= W || i <= 0) {
                        arrowBtn->setFrame({W - m - arrowW, 0, arrowW, arrowBtn->frame().size.height});
                        arrowBtn->setHidden(false);
                        // Pushes x to the end of the line so that, with equal margins, the next
                        // tag wraps instead of landing under the arrow.
                        x = W - n;
                        break;
                    }
                    --i;
                    auto back = tags_[static_cast<size_t>(i)];
                    back->removeFromSuperview();
                    x -= static_cast<float>(back->frame().size.width) + m;
                }
                folded = true;
                // Retries from the tag now at i, which may be one just taken back; folded sends it
                // to the plain wrap below.
                continue;
            }
            y += th + n;
            x = m;
        }
        tag->setFrame({x + m, y, tw, th});
        addSubview(tag);
        x += tw + m;
        ++i;
    }
    setContentSize({W, y + th + n});
}

void SpecialtyTagView::setIsExpand(bool expand, bool animate) {
    // An unchanged state ends here, so the arrow is not animated again for nothing.
    if (expand == isExpand_) return;
    isExpand_ = expand;
    auto image = arrowBtn->imageView();
    CGAffineTransform turn = expand ? CGAffineTransformMakeRotation(-std::numbers::pi) : CGAffineTransformIdentity;
    // Both values are captured by copy, so the block does not depend on this view.
    if (animate) UIView::animateWithDuration(0.25, [image, turn] { image->setTransform(turn); });
    else image->setTransform(turn);
}

void SpecialtyTagView::tapArrowAction(const Ref<UIButton>&) {
    setIsExpand(!isExpand_, true);
    // The host hears only of taps, with the new state; calling setIsExpand from code does not
    // reach this handler.
    if (tapArrowHandler) tapArrowHandler(isExpand_);
}

void SpecialtyTagView::tagTapped(const NSNotification& notification) {
    auto tag = std::dynamic_pointer_cast<STagView>(notification.object);
    if (!tag || !tapHandler) return;
    // The tag names its parent as the note's user object.
    if (notification.userObject.get() != this) return;
    // The observer is registered without an object filter, so tags of other clouds report here too
    // and must be dropped.
    tapHandler(tag);
}
