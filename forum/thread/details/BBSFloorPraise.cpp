#include "forum/thread/details/BBSFloorPraise.h"

#include "forum/core/BBSProfileAlert.h"
#include "forum/core/BBSThreadAPI.h"
#include "forum/ui/UIColor+BBS.h"
#include "platform/uikit/images/UIImage.h"

void BBSFloorPraise::send(const Ref<UIViewController>& page, int64_t postId, const Ref<BBSAllPostModel>& floor,
                          const Ref<UIButton>& button, const Ref<BBSWonderfulCommentsTableViewCell>& cell,
                          std::function<void(const std::string&)> show, std::function<void()> retry,
                          std::function<void()> taken) {
    if (!floor) return;
    if (button) button->setEnabled(false);
    Weak<UIViewController> weak = page;
    Weak<BBSWonderfulCommentsTableViewCell> weakCell = cell;
    BBSThreadAPI::requestPraiseThreadWithThreadId(
        postId, 2, floor->isZan ? 0 : 1,
        [weak, floor, button, weakCell, show, retry, taken](const Json& reply, const Json&, const Ref<VXCNRequestParams>&,
                                                            const BBSNetwork::Failure&) {
            auto me = weak.lock();
            if (!me) return;
            if (button) button->setEnabled(true);
            const long code = jsonLong(reply, "code");
            if (code == BBSReplyCode::muted) return show("您已被禁言");
            if (code == BBSReplyCode::nicknameTaken || code == BBSReplyCode::nicknameTakenElsewhere ||
                code == BBSReplyCode::avatarMissing)
                return BBSProfileAlert::ask(me, code, nullptr, retry);
            // Praise state and count change only when the server took the praise.
            if (code != BBSReplyCode::success) return;
            floor->isZan = !floor->isZan;
            floor->threadZans += floor->isZan ? 1 : -1;
            if (button) {
                button->setTitleColor(floor->isZan ? UIColor_VXCommon::bbs_orange() : UIColor_VXCommon::bbs_grey_500(),
                                      UIControlStateNormal);
                button->setImage(
                    floor->isZan ? UIImage::imageNamed("ic_praise_sel_n.png") : UIImage::imageNamed("ic_praise_nor_n.png"),
                    UIControlStateNormal);
                button->setTitle(BBSWonderfulCommentsTableViewCell::praiseTitle(floor->threadZans), UIControlStateNormal);
            }
            if (auto shown = weakCell.lock()) shown->setZansNumbet(floor->threadZans, floor->isZan);
            if (taken) taken();
        },
        [weak, button](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (!weak.lock()) return;
            if (button) button->setEnabled(true);
        });
}
