/*
 * Lays the teachers' avatars out in pages and links them with the carousel in both directions.
 * setData rebuilds all subviews, and the position in the list ties everything together: it gives
 * each button its tag and each picture its index in btnArray. A tap moves the highlight and tells
 * the delegate; paging by hand scrolls the linked carousel directly.
 */
#include "me/teachers/TeacherPhotoCoverView.h"

#include <cmath>

#include "platform/foundation/NSURL.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/images/UIImageView.h"

namespace {
// Laid over a picture as its button's background; a clear background unveils the picture.
Ref<UIColor> avatarVeil() { return UIColor::colorWithRed(1 / 3.0, 1 / 3.0, 1 / 3.0, 0.6); }
}  // namespace

void TeacherPhotoCoverView::didInit() {
    UIScrollView::didInit();
    setDelegate(Weak<UIScrollViewDelegate>(std::static_pointer_cast<UIScrollViewDelegate>(self<TeacherPhotoCoverView>())));
    // Page positions use this stored width, while the content size and paging use the current
    // frame, so the width must not change after creation.
    selfWidth = float(frame().size.width);
    setNeedsLayout();
}

void TeacherPhotoCoverView::setData(const std::vector<Ref<MyTeacherListModel>>& teachers) {
    dataAry = teachers;
    layoutImageView();
}

void TeacherPhotoCoverView::layoutImageView() {
    for (auto& sub : subviews()) sub->removeFromSuperview();
    // At least one per page, because the layout divides by this number.
    setUpViewWithArray(dataAry.size(), cellViewWidth, static_cast<unsigned long>(std::max(1L, perNum)));
    // btnArray holds the pictures, not the buttons, in the order of dataAry.
    for (size_t i = 0; i < btnArray.size() && i < dataAry.size(); ++i) {
        const auto& user = dataAry[i]->user;
        const std::string url = user ? user->avatar_url.value_or("") : "";
        btnArray[i]->setImageWithURL(url.empty() ? nullptr : NSURL::URLWithString(url),
                                     UIImage::imageNamed("ic_my_defaultavatar_n"));
    }
}

void TeacherPhotoCoverView::addArrow(bool next, CGFloat x) {
    auto arrow = make<UIImageView>(UIImage::imageNamed(next ? "ic_arrow_next_ss.png" : "ic_arrow_return_ss.png"));
    arrow->setFrame({x, 0, 4, frame().size.height});
    arrow->contentMode = UIViewContentModeScaleAspectFit;
    arrow->tag = kArrowTag + long(imagesTag++);
    addSubview(arrow);
}

// Example with 6 teachers, 4 a page, an area of 160 and a strip 320 wide: slots are 40 wide,
// avatars 30, the side margin 80. The first page has avatars at 80, 120, 160 and 200; the second
// starts at 400 and shifts its two by 40 to centre them, at 440 and 480.
void TeacherPhotoCoverView::setUpViewWithArray(unsigned long n, double A, unsigned long P) {
    btnArray.clear();
    const CGFloat W = frame().size.width, H = frame().size.height;
    const unsigned long c = n / P, r = n % P;
    const unsigned long pages = c + (r > 0 ? 1 : 0);
    setContentSize({W * CGFloat(pages), H});
    buttonsCounts = P;
    setContentOffset({0, 0});
    const float g = float(A / double(P)), d = g - 10, m = (selfWidth - float(A)) / 2;
    auto me = self<TeacherPhotoCoverView>();
    unsigned long i = 0;
    // Runs once more than there are full pages, to place the remainder. When n divides evenly,
    // that last pass has no avatars and both arrow tests fail, so it adds nothing.
    for (unsigned long p = 0; p <= c; ++p) {
        const float x0 = float(p) * selfWidth + m;
        const unsigned long here = n - i >= P ? P : n - i;
        const float shift = here == P ? 0 : (float(A) - g * float(here)) / 2;
        for (unsigned long j = 0; j < here; ++j, ++i) {
            const CGRect box{x0 + g * float(j) + shift, (H - d) / 2, d, d};
            auto image = make<AsynImageView>(box);
            image->tag = kImageTag + long(i);
            image->layer()->cornerRadius = d / 2;
            image->layer()->masksToBounds = true;
            image->setBackgroundColor(UIColor::clearColor());
            image->contentMode = UIViewContentModeScaleAspectFill;
            image->userInteractionEnabled = false;
            auto button = UIButton::buttonWithType(UIButtonTypeCustom);
            button->setFrame(box);
            button->tag = kButtonTag + long(i);
            button->layer()->cornerRadius = d / 2;
            button->layer()->masksToBounds = true;
            const bool first = i % P == 0;
            // Each page starts with its first avatar unveiled, until highlightAvatarAtPosition
            // veils all but one across the whole strip.
            button->setBackgroundColor(first ? UIColor::clearColor() : avatarVeil());
            button->setSelected(first);
            button->addTarget(me, &TeacherPhotoCoverView::changeThePicture, UIControlEventTouchUpInside);
            addSubview(image);
            addSubview(button);
            btnArray.push_back(image);
        }
        // Arrows mark the edges between strip pages.
        const bool hasNext = p + 1 < pages, hasBack = p > 0 && p < pages;
        if (pages >= 2 && hasNext) addArrow(true, x0 + float(A) + 10);
        if (pages >= 2 && hasBack) addArrow(false, x0 - 28);
    }
}

void TeacherPhotoCoverView::highlightAvatarAtPosition(long position) {
    for (auto& sub : subviews())
        if (auto button = std::dynamic_pointer_cast<UIButton>(sub)) button->setBackgroundColor(avatarVeil());
    // A position without a button finds no view, which leaves every avatar veiled.
    if (auto shown = viewWithTag(kButtonTag + position)) shown->setBackgroundColor(UIColor::clearColor());
}

void TeacherPhotoCoverView::changeThePicture(const Ref<UIButton>& button) {
    if (!button) return;
    highlightAvatarAtPosition(button->tag - kButtonTag);
    if (auto d = photoDelegate.lock())
        d->changeTheView_withIndex(self<TeacherPhotoCoverView>(), static_cast<unsigned long>(button->tag));
}

void TeacherPhotoCoverView::scrollViewDidEndDecelerating(const Ref<UIScrollView>&) {
    const CGFloat width = frame().size.width;
    const unsigned long a = width > 0 ? static_cast<unsigned long>(std::floor(contentOffset().x / width)) : 0;
    const unsigned long P = std::max(1UL, buttonsCounts);
    // Going back lands on the last teacher of the page, otherwise on the first. With 4 a page,
    // moving from page 0 to 1 gives position 4, and from 1 to 0 gives 3. Only the last page can be
    // partly filled, so a page reached by going back has that last teacher.
    const unsigned long position = a < lastOffsetX ? a * P + P - 1 : a * P;
    if (auto flow = scrollView.lock()) {
        const CGSize size = flow->frame().size;
        flow->scrollRectToVisible({size.width * CGFloat(position), 0, size.width, size.height}, true);
    }
    highlightAvatarAtPosition(long(position));
    // Stored last, because the direction test above needs the previous page.
    lastOffsetX = a;
}
