/*
 * Fills the detail tabs with stacked white text blocks. Each reload removes the old blocks, adds
 * new ones from the top while passing a running y along, and ends by setting the content size from
 * the last y. Block widths come from the scroll view's frame at that moment, so it must have its
 * size before a reload.
 */
#include "teacher/TeacherDetailTabs.h"

#include "platform/uikit/UIFont.h"
#include "teacher/Model/TeacherDetailHomeModel.h"
#include "ui/widgets/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {

// A white block of a title over its text, added at `y`; returns the y below it.
double addSection(const Ref<UIScrollView>& scroll, double y, const std::string& title, const std::string& text) {
    double w = scroll->frame().size.width;
    auto block = make<UIView>(CGRect{0, y, w, 0});
    block->setBackgroundColor(UIColor::whiteColor());
    block->tag = 7001;
    auto titleLabel = make<UILabel>(CGRect{10, 10, w - 20, 20});
    titleLabel->setFont(UIFont::boldSystemFontOfSize(15));
    titleLabel->textColor = vx_grey_800();
    titleLabel->setText(title);
    auto body = make<UILabel>();
    body->setFont(UIFont::systemFontOfSize(14));
    body->textColor = vx_grey_600();
    body->setNumberOfLines(0);
    body->setText(text);
    CGSize size = body->sizeThatFits({w - 20, 1000});
    body->setFrame({10, 36, w - 20, size.height});
    block->addSubview(titleLabel);
    block->addSubview(body);
    // 46 is the body's top at 36 plus a 10-point bottom margin. A 34-point text at y = 10 makes an
    // 80-point block and returns 100, leaving a 10-point gap.
    block->setFrame({0, y, w, 46 + size.height});
    scroll->addSubview(block);
    return y + 46 + size.height + 10;
}

// Goes by the tag addSection sets, so other subviews, such as the header added by loadHeadView,
// stay in place.
void clearSections(const Ref<UIScrollView>& scroll) {
    auto views = scroll->subviews();  // a copy: removing changes the list
    for (const auto& v : views)
        if (v->tag == 7001) v->removeFromSuperview();
}

void finish(const Ref<UIScrollView>& scroll, double y) {
    // Content is never shorter than the frame, even with no blocks.
    scroll->setContentSize({scroll->frame().size.width, std::max(y, scroll->frame().size.height)});
}

}  // namespace

void TeacherDetailHomeViewController::reloadContent() {
    auto scroll = getScrollView();
    clearSections(scroll);
    double y = 10;
    if (!homeModel) return finish(scroll, y);
    // A missing text skips its block and leaves y unchanged, so the next one closes up without a
    // gap.
    if (homeModel->introduce) y = addSection(scroll, y, "老师介绍", *homeModel->introduce);
    if (homeModel->experience && homeModel->experience->item && homeModel->experience->item->content)
        y = addSection(scroll, y, "教学经历", *homeModel->experience->item->content);
    if (homeModel->cases && homeModel->cases->item && homeModel->cases->item->content)
        y = addSection(scroll, y, "教学案例", *homeModel->cases->item->content);
    finish(scroll, y + 600);
}

// Keeps the offset and answers true, unlike the protocol's default; the scroll view itself is not
// moved here.
bool TeacherDetailCoursesViewController::setScrollViewOffsetY(double y) {
    followedOffsetY = y;
    return true;
}

void TeacherDetailCoursesViewController::reloadContent() {
    auto scroll = getScrollView();
    clearSections(scroll);
    // Without a teacher or a name the block still appears, with its title over an empty text.
    finish(scroll, addSection(scroll, 10, "课程", teacherInfo && teacherInfo->name ? *teacherInfo->name + "的课程" : "")
                       + 600);
}

void TeacherDetailAlbumViewController::reloadContent() {
    auto scroll = getScrollView();
    clearSections(scroll);
    finish(scroll, addSection(scroll, 10, "相册", "") + 600);
}
