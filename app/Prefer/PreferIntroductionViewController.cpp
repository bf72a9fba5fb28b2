/*
 * Builds a strip of category tabs over a row of tag pages and keeps the two in step. viewDidLoad
 * reads the packaged list and makes tab n and page n from perfers[n], so one position means the
 * same category in all three. Scrolling drives the rest: the observer on contentOffset calls
 * offsetDidChange, which picks or blends the tabs and fades the pages, while a tapped tab just
 * sets the offset. okBtnAction gathers the chosen IDs from the pages, sends them and dismisses the
 * screen whether the request succeeds or fails.
 */
#include "app/Prefer/PreferIntroductionViewController.h"

#include <algorithm>
#include <cmath>

#include "app/Prefer/detail/PreferShared.h"
#include "foundation/common/UIColor+Util.h"
#include "network/api/APIClient+Map.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/coding/JsonReader.h"
#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/NSData.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"

using namespace UIColor_VXCommon;
using prefer_detail::centredLabel;
using prefer_detail::markHomeForReload;

namespace {
constexpr CGFloat kStripWidth = 275, kStripHeight = 25, kOkCorner = 22;

// The tab and tag colour of each category, by position.
Ref<UIColor> categoryColour(size_t n) {
    // Positions past the fourth share the default colour, so a longer list still has a colour for
    // its tabs.
    switch (n) {
        case 0: return vx_green();
        case 1: return vx_blue();
        case 2: return vx_red();
        case 3: return vx_orange();
        default: return UIColor_Util::colorWithHexString("#149588");
    }
}

// A missing file, or content that isn't a JSON array, gives an empty list; viewDidLoad then builds
// no tabs and no pages.
std::vector<Ref<PreferSubjectSectionModel>> packagedList() {
    auto path = NSBundle::mainBundle()->pathForResource("Perfers", "json");
    if (!path) return {};
    Json list = jsonParse(NSStringWithContentsOfFile(*path).value_or(""));
    return list.is_array() ? PreferSubjectSectionModel::initWithNSArrayDic(list) : std::vector<Ref<PreferSubjectSectionModel>>{};
}

}  // namespace

CGFloat PreferIntroductionViewController::screenRatio() {
    auto screen = UIScreen::mainScreen();
    const CGSize size = screen->bounds().size;
    const bool wide = screen->scale() == 3 || (screen->scale() == 2 && size.height == 667);
    // A 3x screen 414 wide gives 414 / 320 = 1.29 and a 2x screen of 375 by 667 gives 1.17; other
    // screens stay at 1 whatever their width.
    return wide ? size.width / 320 : 1;
}

PreferIntroductionViewController::~PreferIntroductionViewController() {
    // scrollView is null if viewDidLoad hasn't run. Another holder could keep the scroll view
    // alive after this object, so the observer comes off here.
    if (scrollView) scrollView->contentOffsetKVO.removeObservers(this);
}

// --- views

void PreferIntroductionViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::whiteColor());
    const CGFloat k = screenRatio(), w = view()->bounds().size.width, h = view()->bounds().size.height;
    const bool shortScreen = UIScreen::mainScreen()->bounds().size.height == 480;
    auto me = self<PreferIntroductionViewController>();

    auto heading = centredLabel({10, 50 * k, w - 20, 20}, 15, vx_grey_500(), "请选择感兴趣的分类");
    view()->addSubview(heading);
    auto line = centredLabel({10, CGRectGetMaxY(heading->frame()) + 13 * k, w - 20, 20}, 12, vx_grey_400(),
                             "对你的了解越多，我们的服务越精准");
    view()->addSubview(line);

    selectPreferTabView = make<SelectPreferTabView>(
        CGRect{(w - kStripWidth) / 2, CGRectGetMaxY(line->frame()) + 20 * k, kStripWidth, kStripHeight});
    perfers = packagedList();
    std::vector<Ref<SelectPreferTabItem>> items;
    for (size_t n = 0; n < perfers.size(); ++n) {
        auto item = make<SelectPreferTabItem>();
        item->title = perfers[n]->name.value_or("");
        item->titleColor = categoryColour(n);
        items.push_back(item);
    }
    selectPreferTabView->setItems(items);
    selectPreferTabView->delegate = std::static_pointer_cast<SelectPreferTabViewDelegate>(me);
    view()->addSubview(selectPreferTabView);

    const CGFloat stripBottom = CGRectGetMaxY(selectPreferTabView->frame());
    scrollView = make<UIScrollView>(CGRect{0, stripBottom + (shortScreen ? 30 : 40) * k, w, h - (stripBottom + 20) - 64});
    scrollView->showsHorizontalScrollIndicator = false;
    scrollView->pagingEnabled = true;
    scrollView->setClipsToBounds(false);
    // Set before the observer and the pages below, which work from it. At k = 1 the pitch is 216
    // and a page is 258 wide, so neighbouring frames overlap by 42.
    pageWidth_ = kPagePitch * k;
    scrollView->setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(me));
    Weak<PreferIntroductionViewController> weak = me;
    // The controller holds the scroll view, so the observer takes a weak reference; a strong one
    // would close a cycle and keep both alive.
    scrollView->contentOffsetKVO.observe(me, [weak](const CGPoint&, const CGPoint& now) {
        if (auto page = weak.lock()) page->offsetDidChange(now.x);
    });
    view()->addSubview(scrollView);

    for (size_t n = 0; n < perfers.size(); ++n) {
        // The margin centres page n when the offset is n pitches. With w = 320 and k = 1, page 1
        // starts at 216 + 31 = 247, and at offset 216 it covers 31 to 289 of the screen.
        auto page = make<PreferPageView>(
            CGRect{pageWidth_ * static_cast<CGFloat>(n) + (w - kPageWidth * k) / 2, 0, kPageWidth * k, kPageHeight * k});
        page->delegate = std::static_pointer_cast<PreferPageViewDelegate>(me);
        page->updateWithTags(perfers[n], categoryColour(n));
        scrollView->addSubview(page);
        pageViews.push_back(page);
    }
    // The width is chosen so the last page can come to rest centred. With five pages, w = 320 and
    // k = 1 it is 1080 + 43 + 62 = 1185; less the view's 320 that lets the offset reach 865, just
    // past the last page's 864.
    scrollView->setContentSize({pageWidth_ * static_cast<CGFloat>(perfers.size()) + 38 * k + 5 * k + (w - kPageWidth * k),
                                scrollView->frame().size.height});

    okBtn = make<UIButton>(CGRect{15, h - 63, w - 30, 44});
    okBtn->setTitle(std::string("进入Quorvel"), UIControlStateNormal);
    okBtn->setTitleColor(vx_orange_300(), UIControlStateNormal);
    okBtn->setBackgroundImage(UIImage_utils::imageWithColor(vx_orange_50(), kOkCorner), UIControlStateNormal);
    okBtn->setTitle(std::string("请至少选择一个标签"), UIControlStateDisabled);
    okBtn->setTitleColor(vx_grey_300(), UIControlStateDisabled);
    okBtn->setBackgroundImage(UIImage_utils::imageWithColor(vx_grey_50(), kOkCorner), UIControlStateDisabled);
    okBtn->titleLabel()->setFont(UIFont::systemFontOfSize(15));
    okBtn->addTarget(me, &PreferIntroductionViewController::okBtnAction, UIControlEventTouchUpInside);
    view()->addSubview(okBtn);
}

void PreferIntroductionViewController::viewDidAppealedFistHangdle() {
    // The screen opens on the second category. The animated scroll passes through offsetDidChange,
    // so the pages fade along the way. viewDidLoad must have run, since it makes both views.
    selectPreferTabView->setSelectedIndex(1, false);
    scrollView->setContentOffset({pageWidth_, 0}, true);
}

// --- tabs and pages

void PreferIntroductionViewController::selectPreferTabView_didSelectButtonAtIndex(const Ref<SelectPreferTabView>&,
                                                                                  unsigned long index) {
    // The jump waits for the main queue, so the offset change and the setSelectedIndex it leads to
    // happen after the strip's callback has returned. The screen may be gone by then, hence the
    // weak reference.
    Weak<PreferIntroductionViewController> weak = self<PreferIntroductionViewController>();
    dispatch_async(dispatch_get_main_queue(), [weak, index] {
        if (auto me = weak.lock()) me->scrollView->setContentOffset({me->pageWidth_ * static_cast<CGFloat>(index), 0}, false);
    });
}

void PreferIntroductionViewController::offsetDidChange(CGFloat x) {
    const CGFloat p = pageWidth_;
    if (p <= 0 || !selectPreferTabView) return;
    // t is the offset in pages. A pull past the left edge gives a negative x, which is held at 0
    // so that the casts to unsigned below stay valid.
    const CGFloat t = std::max<CGFloat>(0, x / p), f = std::floor(t), c = std::ceil(t);
    const unsigned long tabs = selectPreferTabView->items().size();
    auto tab = [tabs](CGFloat i) { return std::min<unsigned long>(static_cast<unsigned long>(i), tabs ? tabs - 1 : 0); };
    if (t - f < 0.1) {
        selectPreferTabView->setSelectedIndex(tab(f), true);
    } else if (c - t < 0.1) {
        selectPreferTabView->setSelectedIndex(tab(c), true);
    } else {
        // Between two pages the tabs share the highlight by distance. At p = 216 and x = 54, r is
        // 0.25, so tab 0 gets 0.75 and tab 1 gets 0.25.
        const CGFloat r = (x - f * p) / p;
        selectPreferTabView->updateIndex1(static_cast<unsigned long>(f), 1 - r, static_cast<unsigned long>(c), r);
    }
    for (size_t n = 0; n < pageViews.size(); ++n) {
        const CGFloat at = static_cast<CGFloat>(n);
        const CGFloat d = std::abs(at * p - x) / p;
        // Opacity falls from 1 at the centre to 0.3 one page away, with no jump at d = 1. In the x
        // = 54 case page 0 has 0.825, page 1 has 0.475 and page 2 has 0.3.
        pageViews[n]->setAlpha(d > 1 ? 0.3 : 1 - 0.7 * d);
        // Tags take touches only within a tenth of a page of rest, so at most one page is live at
        // a time.
        pageViews[n]->userInteractionEnabled = std::abs(at - t) < 0.1;
    }
}

// The scroll view pages by its bounds; these pages are narrower, so a release settles on the
// nearest multiple of the page width, a flick on the next one from where the drag began.
void PreferIntroductionViewController::scrollViewWillBeginDragging(const Ref<UIScrollView>& sv) {
    dragStartX_ = sv->contentOffset().x;
}

void PreferIntroductionViewController::scrollViewWillEndDragging_withVelocity_targetContentOffset(const Ref<UIScrollView>& sv,
                                                                                                  CGPoint velocity,
                                                                                                  CGPoint* target) {
    const CGFloat p = pageWidth_;
    if (!target || p <= 0) return;
    const CGFloat start = std::round(dragStartX_ / p);
    // A flick counts from the page where the drag began, however far the finger went: from offset
    // 216 a forward flick aims at 432. A still release at 330 rounds 1.53 to page 2. The clamp
    // below catches a flick back from page 0, which would aim at -216.
    const CGFloat index = velocity.x > 0 ? start + 1 : velocity.x < 0 ? start - 1 : std::round(sv->contentOffset().x / p);
    target->x = std::clamp(index * p, sv->minimumContentOffset().x, sv->maximumContentOffset().x);
}

// --- confirm

void PreferIntroductionViewController::okBtnAction(const Ref<NSObject>&) {
    Json ids = Json::array();
    std::string joined;
    for (size_t n = 0; n < pageViews.size() && n < perfers.size(); ++n)
        for (unsigned long at : pageViews[n]->selectedIndexes()) {
            const auto& list = perfers[n]->list;
            // An index outside the category's list, an empty entry or a subject without an ID is
            // skipped, so ids and joined hold the same subjects in the same order.
            if (at >= list.size() || !list[at] || !list[at]->ID) continue;
            ids.push_back(*list[at]->ID);
            joined += (joined.empty() ? "" : ",") + *list[at]->ID;
        }
    CustomProgressHUD::showInView(view());
    AnalyticsSDK::shared()->event("guideInterestClick", Json{{"interest", joined}});

    // The reply may arrive after the screen has gone. The saved flag and the home reload don't
    // depend on the screen, so success records them first; a failure dismisses without either.
    Weak<PreferIntroductionViewController> weak = self<PreferIntroductionViewController>();
    APIClient::networkSetPreferSubjectWithPreferIds(
        ids, Json(),
        [weak](const Ref<Response>&, const Json&, const Ref<VXCNRequestParams>&) {
            NSUserDefaults::standardUserDefaults()->setBool(true, "HasShowPreferIntroduction");
            markHomeForReload();
            if (auto me = weak.lock()) me->dismissViewControllerAnimated(true);
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) me->dismissViewControllerAnimated(true);
        });
}
