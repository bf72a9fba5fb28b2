/*
 * Builds a bar of three equal buttons and reports their clicks with the current thread. didInit
 * creates the buttons in a fixed order, and that order gives the tag sent to the delegate, the
 * named button references and the position on screen. setdata then writes the thread's counts and
 * praised state into them, and layoutSubviews places them by the current width. didInit has to run
 * before the other methods, since they use the views it creates.
 */
#include "forum/thread/comments/BBSStatusToolbar.h"

#include "forum/thread/details/BBSPraiseAnimation.h"
#include "forum/thread/comments/BBSWonderfulCommentsTableViewCell.h"
#include "forum/ui/UIColor+BBS.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/images/UIImageView.h"

void BBSStatusToolbar::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor_VXCommon::bbs_grey_100());
    // This plain view becomes the one-point line along the top edge in layoutSubviews.
    view = make<UIView>(CGRectZero);
    view->setBackgroundColor(UIColor_VXCommon::bbs_grey_300());
    addSubview(view);
    // The forum's own pictures ("bbs" in the name) come from its bundle, the others from the
    // main resources.
    const std::pair<Ref<UIImage>, const char*> rows[] = {
        {UIImage::imageNamed("ic_detail_share_n.png"), "分享"},
        {UIImage::imageNamed("ic_detail_chat_n.png"), "评论"},
        {UIImage_BBSFramework::imageNamedInBBSFrameworkBundle("ic_bbs_praise_n.png"), "赞"}};
    auto me = self<BBSStatusToolbar>();
    for (size_t i = 0; i < 3; ++i) {
        auto button = make<UIButton>(CGRectZero);
        // The tag is the row index, and btnClick hands it on as the button number. Reordering the
        // rows changes what the delegate receives and which button each reference below points to.
        button->tag = static_cast<long>(i);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(13));
        button->setImage(rows[i].first, UIControlStateNormal);
        button->setTitle(rows[i].second, UIControlStateNormal);
        button->addTarget(me, &BBSStatusToolbar::btnClick, UIControlEventTouchUpInside);
        addSubview(button);
        btns.push_back(button);
    }
    repostBtn = btns[0];
    commentBtn = btns[1];
    attitudeBtn = btns[2];
    for (int i = 0; i < 2; ++i) {
        auto divider = make<UIImageView>(CGRectZero);
        divider->setBackgroundColor(UIColor_VXCommon::bbs_grey_300());
        addSubview(divider);
        dividers.push_back(divider);
    }
}

void BBSStatusToolbar::setdata(const Ref<BBSThreadModel>& thread) {
    threaddata = thread;
    // Colours go back to grey first, so the orange of an earlier praised thread does not stay when
    // the next one is null.
    for (const auto& button : btns) {
        button->setTitleColor(UIColor_VXCommon::bbs_grey_500(), UIControlStateNormal);
        button->titleEdgeInsets = {0, 0, 0, -5};
    }
    repostBtn->setTitle("分享", UIControlStateNormal);
    if (!thread) return;
    // A count of zero or less shows the word instead of a number; 12 posts show "12".
    commentBtn->setTitle(thread->threadPosts <= 0 ? "评论" : std::to_string(thread->threadPosts), UIControlStateNormal);
    attitudeBtn->setTitleColor(thread->isZan ? UIColor_VXCommon::bbs_orange() : UIColor_VXCommon::bbs_grey_500(),
                               UIControlStateNormal);
    attitudeBtn->setImage(
        UIImage_BBSFramework::imageNamedInBBSFrameworkBundle(thread->isZan ? "ic_bbs_praise_s.png" : "ic_bbs_praise_n.png"),
        UIControlStateNormal);
    attitudeBtn->setTitle(BBSWonderfulCommentsTableViewCell::praiseTitle(thread->threadZans), UIControlStateNormal);
}

void BBSStatusToolbar::setZansNumbet(int64_t, bool isZans) {
    // The animation gets the praise button and the new state. The praise title and colour
    // themselves are written in setdata.
    BBSPraiseAnimation::play(zanAnimateLabel, self<BBSStatusToolbar>(), attitudeBtn, isZans, 22);
}

void BBSStatusToolbar::btnClick(const Ref<UIButton>& button) {
    if (auto target = delegate.lock(); target && button)
        target->articleDetailstatusToolbar_didClickButton_button_thread(self<BBSStatusToolbar>(),
                                                                        static_cast<int32_t>(button->tag), button, threaddata);
}

void BBSStatusToolbar::layoutSubviews() {
    UIView::layoutSubviews();
    const double w = bounds().size.width, h = bounds().size.height;
    // With a width of 375 and three buttons the step is 125, so the buttons start at 0, 125 and
    // 250.
    const double step = w / static_cast<double>(btns.size());
    view->setFrame({0, 0, w, 1});
    for (size_t i = 0; i < btns.size(); ++i) btns[i]->setFrame({static_cast<double>(i) * step, 0, step, h});
    // Dividers stand where two buttons meet. At a height of 49 they run from 9.5 to 39.5, which
    // leaves equal space above and below.
    for (size_t i = 0; i < dividers.size(); ++i) dividers[i]->setFrame({static_cast<double>(i + 1) * step, 9.5, 1, h - 19});
}
