/*
 * Lays out one image view per page and moves the highlight between them. The subviews are the list
 * of dots, so no other view may be added here. Setup highlights nothing; setCurrentPage has to
 * follow it.
 */
#include "forum/ui/BBSPageControl.h"

void BBSPageControl::setCurrentPage(long page) {
    const auto& dots = subviews();
    if (page < 0 || page >= static_cast<long>(dots.size())) return;
    // The remembered page may lie beyond the dots after a setup with fewer pages.
    if (currentPage_ >= 0 && currentPage_ < static_cast<long>(dots.size()))
        if (auto old = std::dynamic_pointer_cast<UIImageView>(dots[static_cast<size_t>(currentPage_)])) old->highlighted = false;
    currentPage_ = page;
    if (auto dot = std::dynamic_pointer_cast<UIImageView>(dots[static_cast<size_t>(page)])) dot->highlighted = true;
    setNeedsDisplay();
}

void BBSPageControl::setupWithNumberOfPages(long count, CGFloat dotSize, CGFloat dotSpace, const Ref<UIImage>& dotImage,
                                            const Ref<UIImage>& dotImageHighlighted) {
    for (const auto& dot : std::vector<Ref<UIView>>(subviews())) dot->removeFromSuperview();
    if (count <= 0) return;
    CGFloat x = 0;
    for (long i = 0; i < count; ++i) {
        if (i > 0) x += dotSpace;
        auto dot = make<UIImageView>(dotImage, dotImageHighlighted);
        dot->layer()->cornerRadius = dotSize;
        dot->setClipsToBounds(true);
        dot->setFrame({x, (bounds().size.height - dotSize) / 2, dotSize, dotSize});
        addSubview(dot);
        x += dotSize;
    }
    CGRect f = frame();
    // The right edge stays put and the row grows leftwards: three dots of 6 with gaps of 4 make a
    // width of 26.
    setFrame({CGRectGetMaxX(f) - x, f.origin.y, x, f.size.height});
}
