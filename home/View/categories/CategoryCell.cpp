/*
 * Builds a grid of eight tappable entries and keeps their icon animations running one at a time.
 * setupCategoryBtn creates a sprite for each entry, registers it with the shared SpriteHelper
 * under its index as text, and starts the first. When a sprite ends its single pass it calls
 * spriteFinished through its delegate, which prepares and starts the next one. spriteViewIndex and
 * tmpSpriteArr must stay in step with the grid order, because the ring picks its next sprite by
 * that index.
 */
#include "home/View/categories/CategoryCell.h"

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"

CGFloat CategoryCell::iconSide() {
    auto screen = UIScreen::mainScreen();
    if (screen->scale() == 3) return 60;
    if (screen->scale() == 2) return screen->bounds().size.height == 667 ? 48 : 40;
    return 40;
}

// Every frame is computed from the current bounds, so the cell must have its final size before
// this is called.
void CategoryCell::setupCategoryBtn() {
    tmpSpriteArr.clear();
    nameLabelTextArr = {"艺术体育", "生活兴趣", "出国留学", "学前小学", "初中高中", "大学考试", "语言培训", "更多科目"};
    const CGFloat w = bounds().size.width, h = bounds().size.height;
    auto holder = make<UIView>(CGRect{0, 0, w, h});
    holder->setBackgroundColor(UIColor::whiteColor());
    addSubview(holder);
    const CGFloat S = iconSide();
    auto helper = SpriteHelper::sharedInstance();
    auto me = self<CategoryCell>();
    for (long i = 0; i < kEntries; ++i) {
        const CGFloat entryW = (w - 20) / 4 - 10;
        auto entry = UIButton::buttonWithType(UIButtonTypeCustom);
        entry->setBackgroundColor(UIColor::whiteColor());
        // Four columns and two rows. In a cell of 320 by 180 the column pitch is 75 and the row
        // pitch 80, so entry 5 (column 1, row 1) lands at x = 85, y = 95 and is 65 wide.
        entry->setFrame(CGRect{static_cast<CGFloat>(i % 4) * (w - 20) / 4 + 10, static_cast<CGFloat>(i / 4) * (h - 20) / 2 + 15,
                               entryW, (h - 20) / 2});
        // tapped subtracts the same base, so tag 1003 is reported as index 3.
        entry->tag = kTagBase + i;
        entry->addTarget(me, &CategoryCell::tapped, UIControlEventTouchUpInside);
        holder->addSubview(entry);

        imageNameLabel = make<UILabel>(CGRect{0, S + 5, entryW, 10});
        imageNameLabel->setBackgroundColor(UIColor::clearColor());
        imageNameLabel->textAlignment = NSTextAlignmentCenter;
        imageNameLabel->setFont(UIFont::systemFontOfSize(11));
        imageNameLabel->textColor = UIColor::colorWithRed(67 / 255.0, 67 / 255.0, 67 / 255.0, 1);
        imageNameLabel->setText(nameLabelTextArr[static_cast<size_t>(i)]);
        entry->addSubview(imageNameLabel);

        auto sprite = make<CategoryImageView>(CGRect{(entryW - S) / 2, 0, S, S});
        sprite->setBackgroundColor(UIColor::clearColor());
        // Must be set before formatImg, which numbers the files from it. Entry 0 then gets
        // Category_1_1.jpg to Category_1_25.jpg, the category number also counting from one.
        sprite->firstImgIndex = 1;
        sprite->formatImg(kFramePattern, kSetUpFrames[i], 1, i + 1);
        if (i == 1) sprite->isTransFormLR = true;
        // Comes after formatImg, since showing the first picture needs a filled name list.
        setTmpSprite(sprite);
        entry->addSubview(sprite);
        tmpSpriteArr.push_back(sprite);
        helper->sprites[std::to_string(i)] = sprite;
    }
    spriteViewIndex = 0;
    helper->startTimer();
    startSprite(0);
}

void CategoryCell::setTmpSprite(const Ref<CategoryImageView>& sprite) {
    sprite->showImgWithIndex(0);
    sprite->delegate = self<CategoryCell>();
}

void CategoryCell::startSprite(unsigned long index) {
    auto helper = SpriteHelper::sharedInstance();
    helper->startTimer();
    auto found = helper->sprites.find(std::to_string(index));
    if (found != helper->sprites.end()) helper->startASprites(found->second);
}

void CategoryCell::stopSprite(unsigned long index) {
    auto helper = SpriteHelper::sharedInstance();
    auto found = helper->sprites.find(std::to_string(index));
    if (found != helper->sprites.end()) helper->stopASprites(found->second);
}

// The clock is stopped while the next sprite is prepared and started again at the end. formatImg
// also rewinds that sprite, which lets it play again on every round of the ring. After index 7 the
// ring returns to 0.
void CategoryCell::spriteFinished(const Ref<CategoryImageView>&) {
    auto helper = SpriteHelper::sharedInstance();
    helper->stopTimer();
    spriteViewIndex = spriteViewIndex == kEntries - 1 ? 0 : spriteViewIndex + 1;
    if (static_cast<size_t>(spriteViewIndex) >= tmpSpriteArr.size()) return;
    auto next = tmpSpriteArr[static_cast<size_t>(spriteViewIndex)];
    next->formatImg(kFramePattern, kRingFrames[spriteViewIndex], 1, spriteViewIndex + 1);
    helper->startASprites(next);
    helper->startTimer();
}

void CategoryCell::spriteOnIndex_sprite(int index, const Ref<CategoryImageView>&) {
    if (index == 1) ++count;
}

void CategoryCell::tapped(const Ref<UIButton>& button) {
    // The delegate is held weakly, so a tap after its owner has gone does nothing.
    if (auto d = delegate.lock()) d->categoryCell_didSelectBtn(self<CategoryCell>(), button->tag - kTagBase);
}
