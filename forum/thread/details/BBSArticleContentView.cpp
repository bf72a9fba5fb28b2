/*
 * Builds the top block of a thread page and keeps its height in step with an embedded web page.
 * didInit creates the subviews once; setDataWithCellWidth then stores the inputs, fills the
 * labels, measures the texts and starts the page load; layoutSubviews turns those stored sizes
 * into frames. After the load, measure asks the page for its height by script and stores it in
 * webViewHeight, and a change there asks for another layout pass. Laying out the web view can
 * trigger measure again, so the loop ends only because an unchanged height requests nothing. Taps
 * and links leave through the weakly held delegate.
 */
#include "forum/thread/details/BBSArticleContentView.h"

#include <fmt/format.h>

#include <cstdlib>

#include "forum/ui/NSString+WidthOrHeight.h"
#include "forum/ui/UIColor+BBS.h"
#include "platform/foundation/text/NSString.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/views/UIView+LayoutObserving.h"

namespace {
// In points. The bar is 44 high and its buttons 27, which is where the 8.5 top inset in
// layoutSubviews comes from: (44 - 27) / 2.
constexpr CGFloat kArticleAvatarSide = 35, kArticleMargin = 10, kArticleBarHeight = 44;
constexpr CGFloat kArticleButtonWidth = 65, kArticleButtonHeight = 27;
constexpr const char* kArticleAvatarPlaceholder = "ic_my_defaultavatar_n.png";

}  // namespace

// Sets the title, the colours and the border only, not whether the button is enabled, so a caller
// that wants a dead button must disable it as well. The thread page's controller uses it too,
// after a successful mute, which keeps both places looking alike. A null button is ignored.
void BBSArticleContentView::styleModeratorButton(const Ref<UIButton>& button, const std::string& title, bool undo) {
    if (!button) return;
    button->setTitle(title, UIControlStateNormal);
    button->setTitleColor(undo ? UIColor_VXCommon::bbs_grey_500() : UIColor::whiteColor(), UIControlStateNormal);
    button->setBackgroundColor(undo ? UIColor::whiteColor() : UIColor_VXCommon::bbs_orange());
    button->layer()->borderColor = undo ? UIColor_VXCommon::bbs_grey_500() : UIColor_VXCommon::bbs_orange();
}

// contentWebView is null if didInit never ran. The delegate is dropped before stopLoading, so
// nothing the stopping sets off finds its way back into a view being destroyed. The layout
// observer is removed under the same object it was registered for in setUpView.
BBSArticleContentView::~BBSArticleContentView() {
    if (contentWebView) {
        contentWebView->delegate.reset();
        UIView_LayoutObserving::removeLayoutObservers(contentWebView->scrollView().get(), this);
        contentWebView->stopLoading();
    }
}

void BBSArticleContentView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::whiteColor());
    onlyOneLoad = false;
    setUpView();
    webViewHeight = kLeastWebViewHeight;
}

// Runs once, from didInit. The frames are left to layoutSubviews, and the parts that depend on the
// thread or the reader (role mark, VIP icon, moderator bar) start hidden until data shows they
// apply.
void BBSArticleContentView::setUpView() {
    auto me = self<BBSArticleContentView>();
    headImageView = make<AsynImageView>(CGRect{});
    // Half the side, 17.5, makes the square avatar a circle; the clipping on the next line is what
    // cuts the image to it.
    headImageView->layer()->cornerRadius = kArticleAvatarSide / 2;
    headImageView->setClipsToBounds(true);
    headImageView->contentMode = UIViewContentModeScaleAspectFill;
    headImageView->userInteractionEnabled = true;
    headImageView->addGestureRecognizer(make<UITapGestureRecognizer>(me, &BBSArticleContentView::userTap));
    addSubview(headImageView);

    nameLabel = make<UILabel>();
    nameLabel->setFont(UIFont::systemFontOfSize(16));
    nameLabel->textColor = UIColor_VXCommon::bbs_grey_600();
    nameLabel->userInteractionEnabled = true;
    nameLabel->addGestureRecognizer(make<UITapGestureRecognizer>(me, &BBSArticleContentView::userTap));
    addSubview(nameLabel);

    flageLabel = make<UILabel>();
    flageLabel->textColor = UIColor::whiteColor();
    flageLabel->textAlignment = NSTextAlignmentCenter;
    flageLabel->setHidden(true);
    addSubview(flageLabel);

    vipImageView = make<AsynImageView>(CGRect{});
    vipImageView->setHidden(true);
    addSubview(vipImageView);

    timeLabel = make<UILabel>();
    timeLabel->setFont(UIFont::systemFontOfSize(12));
    timeLabel->textColor = UIColor_VXCommon::bbs_grey_400();
    addSubview(timeLabel);

    contentNameLabel = make<UILabel>();
    contentNameLabel->setFont(UIFont::boldSystemFontOfSize(17));
    contentNameLabel->textColor = UIColor_VXCommon::bbs_grey_600();
    contentNameLabel->setNumberOfLines(0);
    addSubview(contentNameLabel);

    manageView = make<UIView>();
    manageView->setBackgroundColor(UIColor_VXCommon::bbs_grey_50());
    manageView->setHidden(true);
    addSubview(manageView);
    // Each button starts in the orange "offered" look. Later data restyles three of them; the
    // delete button has no state to undo and keeps this look.
    auto button = [&](const char* title, void (BBSArticleContentView::*action)()) {
        auto b = UIButton::buttonWithType(UIButtonTypeCustom);
        b->titleLabel()->setFont(UIFont::systemFontOfSize(13));
        b->layer()->cornerRadius = 2;
        b->layer()->borderWidth = 0.5;
        styleModeratorButton(b, title, false);
        b->addTarget(me, action, UIControlEventTouchUpInside);
        manageView->addSubview(b);
        return b;
    };
    pluseButton = button("加精", &BBSArticleContentView::pluseClick);
    topButton = button("置顶", &BBSArticleContentView::topClick);
    deleteButton = button("删帖", &BBSArticleContentView::deleteClick);
    bannedButton = button("禁言", &BBSArticleContentView::bannedClick);

    // The size is provisional: layoutSubviews gives the real width and webViewHeight. Bouncing and
    // scrolling are off because the view is made as tall as its page, so the scrolling belongs to
    // whatever contains it.
    contentWebView = make<UIWebView>(CGRect{0, 0, 320, 0});
    contentWebView->setClipsToBounds(true);
    contentWebView->scalesPageToFit = true;
    contentWebView->scrollView()->bounces = false;
    contentWebView->scrollView()->scrollEnabled = false;
    contentWebView->delegate = std::static_pointer_cast<UIWebViewDelegate>(me);
    addSubview(contentWebView);
    // Every layout pass of the page re-measures it.
    Weak<BBSArticleContentView> weak = me;
    // The callback holds the view weakly: the web view belongs to this view, and a strong capture
    // would let the view keep itself alive through its own child.
    UIView_LayoutObserving::observeLayout(contentWebView->scrollView(), me, [weak](CGRect) {
        if (auto view = weak.lock()) view->measure(true);
    });
}

// Can be called again whenever the thread's data changes; texts and button states are refreshed
// each time, the web page is not. With a null thread it stores the inputs and returns, leaving the
// labels as they were and asking for no layout.
void BBSArticleContentView::setDataWithCellWidth(double width, const Ref<BBSThreadModel>& threaddata, bool admin,
                                                 const NSIndexPath& path) {
    // The gap between the four buttons after 10 at each edge. At width 375 it is (375 - 260 - 20)
    // / 3, about 31.7; at 280 it reaches 0, and narrower widths would make the buttons overlap.
    leftmargin = (width - 4 * kArticleButtonWidth - 2 * kArticleMargin) / 3;
    thread = threaddata;
    indexPath = path;
    isAdmin = admin;
    cellWidth = width;
    if (!thread) return;

    auto placeholder = UIImage::imageNamed(kArticleAvatarPlaceholder);
    if (thread->threadAvatar && !thread->threadAvatar->empty()) {
        // The picture is requested in pixels, not points: at scale 2 the suffix asks for 70w_70h,
        // at scale 3 for 105w_105h.
        const int side = static_cast<int>(UIScreen::mainScreen()->scale() * kArticleAvatarSide);
        headImageView->setImageWithURL(
            NSURL::URLWithString(fmt::format("{}@0e_{}w_{}h_1c_0i_1o_90Q_1x.png", *thread->threadAvatar, side, side)),
            placeholder);
    } else {
        headImageView->setImageWithURL(nullptr, placeholder);
    }

    nameLabel->setText(thread->threadUserName.value_or(""));
    timeLabel->setText(thread->threadTimeTip.value_or(""));
    // The sizes are measured here and kept, since layoutSubviews only reads them. A text or font
    // changed elsewhere would need its size measured again.
    timeSize = NSString_WidthOrHeight::sizeWithFont_maxH(timeLabel->text(), timeLabel->font(), 10);
    contentNameLabel->setText(thread->threadName.value_or(""));
    contentNameLSize =
        NSString_WidthOrHeight::sizeWithFont(contentNameLabel->text(), contentNameLabel->font(), width - 2 * kArticleMargin);

    // Hidden first, so an icon shown for an earlier author does not stay when the new one is no
    // teacher or no VIP.
    vipImageView->setHidden(true);
    if (isTeacher()) {
        flageLabel->setText("师");
        flageLabel->setFont(UIFont::systemFontOfSize(9));
        flageLabel->setBackgroundColor(UIColor_VXCommon::bbs_orange());
        // Measured with the label's own font, so the font must be set before this line.
        flageSize = NSString_WidthOrHeight::sizeWithFont_maxH("师", flageLabel->font(), 12);
        vipImageView->setHidden(!thread->threadUserIsVIP);
        if (thread->threadUserIsVIP)
            vipImageView->setImageWithURL(NSURL::URLWithString(thread->threadUserVIPIconURLString.value_or("")));
    }

    styleModeratorButton(pluseButton, thread->isGood ? "取消加精" : "加精", thread->isGood);
    styleModeratorButton(topButton, thread->isTop ? "取消置顶" : "置顶", thread->isTop);
    styleModeratorButton(bannedButton, thread->isBaned ? "已禁言" : "禁言", thread->isBaned);
    // Muting is one-way here: unlike the other two states it offers no undo, so the button goes
    // dead once the author is muted.
    bannedButton->setEnabled(!thread->isBaned);

    // The flag is set only after a request was really started, so a missing or unparsable murl
    // leaves it false and a later call tries again. Once it is true, further calls keep the page
    // already loaded.
    if (!onlyOneLoad && thread->murl) {
        if (auto url = NSURL::URLWithString(*thread->murl)) {
            contentWebView->loadRequest(NSURLRequest::requestWithURL(url));
            onlyOneLoad = true;
        }
    }
    setNeedsLayout();
}

// The layout table, from the current state; the teacher mark and the bar get no place when
// they do not apply and stay hidden.
void BBSArticleContentView::layoutSubviews() {
    UIView::layoutSubviews();
    const CGFloat left = kArticleMargin + kArticleAvatarSide + kArticleMargin;
    headImageView->setFrame({kArticleMargin, kArticleMargin, kArticleAvatarSide, kArticleAvatarSide});

    const bool teacher = isTeacher();
    flageLabel->setHidden(!teacher);
    if (teacher) {
        // 2 points of padding on each side of the mark's text.
        const CGFloat markWidth = flageSize.width + 4;
        const CGFloat nameText = NSString_WidthOrHeight::sizeWithFont_maxH(nameLabel->text(), nameLabel->font(), 18).width;
        // The name hugs its text and gives way first; the mark keeps 10 from the right edge.
        const CGFloat nameWidth = std::max<CGFloat>(0, std::min(nameText, cellWidth - left - 10 - markWidth - 10));
        nameLabel->setFrame({left, kArticleMargin, nameWidth, 18});
        flageLabel->setFrame({left + nameWidth + 10, 13, markWidth, 12});
        // The 14-point icon is centred on the mark: the mark's middle is 13 + 6 = 19, less 7 gives
        // 12. The name's middle, 10 + 9, is also 19, so all three share one line.
        vipImageView->setFrame({flageLabel->frame().origin.x + markWidth + 5, 13 + 6 - 7, 14, 14});
    } else {
        // The name starts at 55, so a width of cellWidth - 65 ends it 10 before the right edge.
        nameLabel->setFrame({left, kArticleMargin, cellWidth - 65, 18});
        vipImageView->setHidden(true);
    }
    timeLabel->setFrame({left, kArticleMargin + 18 + 7, timeSize.width, 12});

    const CGFloat titleTop = kArticleMargin + kArticleAvatarSide + 20;
    contentNameLabel->setFrame({kArticleMargin, titleTop, cellWidth - 2 * kArticleMargin, contentNameLSize.height});
    // The running bottom edge. With a title 21 high it is 65 + 21 = 86; the bar, if shown, sits at
    // 96 and moves it to 140, so the page starts at 150 for a moderator and at 96 for other
    // readers.
    CGFloat below = titleTop + contentNameLSize.height;

    manageView->setHidden(!isAdmin);
    if (isAdmin) {
        manageView->setFrame({0, below + 10, cellWidth, kArticleBarHeight});
        CGFloat x = kArticleMargin;
        for (const auto& b : {pluseButton, topButton, deleteButton, bannedButton}) {
            b->setFrame({x, 8.5, kArticleButtonWidth, kArticleButtonHeight});
            x += kArticleButtonWidth + leftmargin;
        }
        below = below + 10 + kArticleBarHeight;
    }
    contentWebView->setFrame({kArticleMargin, below + 10, cellWidth - 2 * kArticleMargin, webViewHeight});
}

// --- the body page

Json BBSArticleContentView::linkParameters(const std::string& query) {
    // The start index ends at size + 1, so an empty query makes one pass, skips its empty piece
    // and gives an empty object. "a=open&id=5&x" gives a "open", id "5" and x ""; "k=b=c" keeps
    // "b=c" as the value.
    Json params = Json::object();
    size_t start = 0;
    while (start <= query.size()) {
        size_t amp = query.find('&', start);
        std::string piece = query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        start = amp == std::string::npos ? query.size() + 1 : amp + 1;
        if (piece.empty()) continue;
        size_t eq = piece.find('=');
        auto key = NSString_stringByRemovingPercentEncoding(piece.substr(0, eq));
        auto value = eq == std::string::npos ? std::optional<std::string>("")
                                             : NSString_stringByRemovingPercentEncoding(piece.substr(eq + 1));
        params[key.value_or("")] = value.value_or("");
    }
    return params;
}

bool BBSArticleContentView::webView_shouldStartLoadWithRequest_navigationType(const Ref<UIWebView>&,
                                                                              const Ref<NSURLRequest>& request,
                                                                              UIWebViewNavigationType navigationType) {
    if (!request || !request->URL) return false;
    const auto& url = request->URL;
    // The view's own load is no tapped link, so it must be let through before the tests below,
    // which would refuse it. The match is on the exact text of murl.
    if (thread && thread->murl && url->absoluteString() == *thread->murl) return true;
    // The body is a server page that runs scripts and holds frames of any host: only a link the
    // reader tapped in the body itself may steer the client. A frame's or a script's navigation
    // goes nowhere.
    bool ofFrame = request->mainDocumentURL && request->mainDocumentURL->absoluteString() != url->absoluteString();
    if (navigationType != UIWebViewNavigationTypeLinkClicked || ofFrame) return false;
    auto me = self<BBSArticleContentView>();
    auto listener = delegate.lock();
    // The web view never follows a tapped link itself: the address goes to the delegate and the
    // answer is still false, so the thread's page stays in place.
    if (url->scheme() == "http" || url->scheme() == "https") {
        if (listener) listener->articleContentView_loadUrl(me, url->absoluteString());
        return false;
    }
    // Links of other schemes are treated as actions, and only the query is read. One without a
    // non-empty "a" is dropped silently.
    Json params = linkParameters(url->query().value_or(""));
    if (!jsonText(params, "a").empty() && listener) listener->articleContentView_handleWithParameters(me, params);
    return false;
}

const char* BBSArticleContentView::measuringScript() {
    return "(function(){var line=document.getElementById('bbs_bottom_line');"
           "if(!line){line=document.createElement('div');line.id='bbs_bottom_line';"
           "line.setAttribute('style','display:block !important;position:static !important;float:none !important;"
           "z-index:-1 !important;transform:none !important;width:100% !important;height:1px !important;"
           "margin:0 !important;padding:0 !important;border-style:none !important;outline-style:none !important;"
           "box-shadow:none !important;opacity:0 !important;background-color:transparent !important;');"
           "document.body.appendChild(line);}return line.offsetTop;})()";
}

void BBSArticleContentView::webViewDidFinishLoad(const Ref<UIWebView>&) {
    // Must be set before measure, which otherwise reports the least height without asking the
    // page.
    bodyLoaded_ = true;
    measure(false);
}

// Called with true from the scroll view's layout observer and with false when a load finishes;
// only the layout case rewrites the viewport.
void BBSArticleContentView::measure(bool fromLayout) {
    if (!contentWebView) return;
    // Before its page has loaded, the body's measure is its least height: there is no document
    // of the page to ask, and the engine would answer only once the page's first document is up
    // (a quarter of a second inside the opening's layout pass).
    double measured = 0;
    if (bodyLoaded_) {
        if (fromLayout) {
            // On systems 6 to 8 the viewport's device-width is replaced by the web view's own
            // width, for example 300 in a 320 cell. Once replaced the word is gone, so repeating
            // this on later passes changes nothing. The doubled braces are fmt's escape for single
            // ones.
            const std::string version = UIDevice::currentDevice()->systemVersion();
            if (version.rfind("8.", 0) == 0 || version.rfind("7.", 0) == 0 || version.rfind("6.", 0) == 0)
                contentWebView->stringByEvaluatingJavaScriptFromString(
                    fmt::format("(function(){{var m=document.getElementsByTagName('meta');for(var i=0;i<m.length;i++){{"
                                "if(m[i].name=='viewport'){{m[i].content=m[i].content.replace(/device-width/i,'{}');}}}}}})()",
                                static_cast<int>(contentWebView->frame().size.width)));
        }
        const std::string answer = contentWebView->stringByEvaluatingJavaScriptFromString(measuringScript());
        // An answer that is no number, such as an empty one, reads as 0 and falls to the least
        // height below: "742" gives 742, "60" gives 100.
        measured = static_cast<double>(std::strtol(answer.c_str(), nullptr, 10));
    }
    const double height = measured < kLeastWebViewHeight ? kLeastWebViewHeight : measured;
    // The comparison breaks the cycle of layout, measuring and layout again; without it each pass
    // would request the next.
    if (height != webViewHeight) {
        webViewHeight = height;
        setNeedsLayout();
    }
    // Reported on every measurement, even when webViewHeight stayed the same, so a listener must
    // itself ignore repeated values.
    if (auto listener = delegate.lock())
        listener->articleContentView_loadWebViewHeight(self<BBSArticleContentView>(),
                                                       contentWebView->scrollView()->contentSize().height);
}

// --- taps

void BBSArticleContentView::userTap() {
    // Reached from both the avatar and the name. The thread is null if no data was set yet.
    if (auto listener = delegate.lock()) listener->articleContentView_threadModel(self<BBSArticleContentView>(), thread);
}
// Passes on the button tapped and the index path last given to setDataWithCellWidth, so the
// listener needs no lookup of its own.
void BBSArticleContentView::moderatorTap(int type, const Ref<UIButton>& button) {
    if (auto listener = delegate.lock())
        listener->articleContentView_buttonType_button_beforeThreadindexPath(self<BBSArticleContentView>(), type, button,
                                                                             indexPath);
}
// The numbers are the delegate's contract and do not depend on the order of the buttons in the
// bar; reordering the bar must not renumber them.
void BBSArticleContentView::pluseClick() { moderatorTap(0, pluseButton); }
void BBSArticleContentView::topClick() { moderatorTap(1, topButton); }
void BBSArticleContentView::deleteClick() { moderatorTap(2, deleteButton); }
void BBSArticleContentView::bannedClick() { moderatorTap(3, bannedButton); }
