#pragma once
// What the group pages share: the page look (background "#ebeced", the 14 × 22 back button,
// the centred 18-point title, no content under the bars, no rotation), colours by hex text,
// the main screen's width, server avatars through the image service, and the owner rule.

#include <string>

#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/events/UIEvent.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/controllers/UIViewController.h"

class GroupDetail;
class NSURL;
class CustomTableViewController;
class CustomTableViewControllerDelegate;

namespace GroupPageLook {
Ref<UIColor> hex(const std::string& text);
double screenWidth();
double screenHeight();
// The height a page's table takes: the screen less the status and navigation bars.
double tableHeight();
// The page's background, back button (popping the page, animated) and title label.
Ref<UILabel> setUp(const Ref<UIViewController>& page, const std::optional<std::string>& title);
// The avatar at `avatar` into the view, sized to the view, without a placeholder.
void loadAvatar(const Ref<UIImageView>& view, const std::string& avatar);
// A row's sliding strip moves to x in 0.2 s (its swipe menu opens or closes).
void slideStrip(const Ref<UIView>& strip, double x);
// A touch that ends on the view, or within 10 points around it, counts as a tap on it.
bool endedNear(const UITouchSet& touches, const Ref<UIView>& view);
// A page's cell-mode table: the page's width, the height below the bars, its view on the page.
Ref<CustomTableViewController> makeTable(const Ref<UIViewController>& page,
                                         const Weak<CustomTableViewControllerDelegate>& delegate);
// A member's server avatar at 40 × 40 points (times the screen scale) through the image
// service; none without an avatar.
Ref<NSURL> memberAvatarURL(const std::optional<std::string>& avatar);
// The size rule of the group information headers: S × screen width / 320 on a 2× screen 667
// points high and on any 3× screen, else S.
double scaledSize(double size);
// The logged-in IM user owns the group when both its id and its role match the detail's owner.
bool isOwner(const Ref<GroupDetail>& detail);
// The logged-in IM user's role, -1 when nobody is logged in.
long imRole();
}  // namespace GroupPageLook
