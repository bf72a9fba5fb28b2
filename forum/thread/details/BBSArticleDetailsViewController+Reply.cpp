// The thread page's replying: the reply box over the keyboard, its growth with the text, the
// length limit, the cover that closes it, and sending a floor: the photos uploaded at once, the
// floor added with their ids in photo order, then every reply code.

#include "forum/core/BBSDiskOperateUtil.h"
#include "forum/core/BBSFramework.h"
#include "forum/core/BBSProfileAlert.h"
#include "forum/core/BBSThreadAPI.h"
#include "forum/thread/details/BBSArticleDetailsViewController.h"
#include "forum/ui/BBSTextLimit.h"
#include "forum/ui/BBSViewKit.h"
#include "forum/ui/NSString+WidthOrHeight.h"
#include "platform/foundation/text/NSCharacterSet.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/text/NSString.h"
#include "platform/net/NetworkReachabilityManager.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/events/UISwipeGestureRecognizer.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"

namespace {
// Height kept free at the top of the page: the cover starts here while text is typed, and
// placeReplyBox subtracts it when working out the cover's height.
constexpr double kReplyNavigationHeight = 64;
// Measured text above the first value counts as grown, so replyBoxHeight keeps the box's current
// height. Below the second, contenttextchenge puts the box back to its starting size.
constexpr double kReplyOneLine = 18, kReplyLayoutReset = 20;
}  // namespace

// The running request is cancelled and the observers are removed before the page's memory goes.
// After a successful send inputTextView is null, so the folder that floorReplied has already
// deleted is not touched again.
BBSArticleDetailsViewController::~BBSArticleDetailsViewController() {
    if (currentRequestOperation) currentRequestOperation->cancel();
    NSNotificationCenter::defaultCenter()->removeObserver(this);
    // The box's photos go with the page.
    if (inputTextView) BBSDiskOperateUtil::deleteTargetFile(BBSDiskOperateUtil::directoryPath(inputTextView->folderName()));
}

void BBSArticleDetailsViewController::viewWillAppear(bool animated) {
    BBSTableViewController::viewWillAppear(animated);
    // Either flag means that the page is coming back from something it opened itself. Both are
    // used up here, the box, its photo strip and the cover are hidden, and the keyboard stays
    // down. Without a flag an existing box is shown again with the keyboard.
    if (isComment || isPost) {
        isComment = isPost = false;
        if (!inputTextView) return;
        inputTextView->inputTextView->resignFirstResponder();
        inputTextView->setHidden(true);
        if (inputTextView->selectPhotoView) inputTextView->selectPhotoView->setHidden(true);
        if (coverView) coverView->setHidden(true);
        return;
    }
    if (!inputTextView) return;
    inputTextView->inputTextView->becomeFirstResponder();
    inputTextView->setHidden(false);
    if (inputTextView->selectPhotoView) inputTextView->selectPhotoView->setHidden(false);
    if (coverView) coverView->setHidden(false);
}

// Gives the height to use when only the keyboard moves: a box that has grown with its text keeps
// its frame's height, any other gets the standard one. It relies on inputSize, which
// contenttextchenge measures and openReplyBox resets.
double BBSArticleDetailsViewController::replyBoxHeight() const {
    if (!inputTextView) return kReplyBoxHeight;
    return inputSize.height > kReplyOneLine ? inputTextView->frame().size.height : kReplyBoxHeight;
}

// Builds the box on first use and shows the same one later, so a draft and its chosen photos
// outlive a close. After a successful send the box is null and the next tap builds a fresh one.
// The button is remembered because floorReplied writes the new comment count on it.
void BBSArticleDetailsViewController::openReplyBox(const Ref<UIButton>& button) {
    messageButton = button;
    if (inputTextView) {
        inputTextView->setHidden(false);
        if (inputTextView->selectPhotoView) inputTextView->selectPhotoView->setHidden(false);
        inputTextView->inputTextView->becomeFirstResponder();
        if (coverView) coverView->setHidden(false);
        return;
    }
    auto me = self<BBSArticleDetailsViewController>();
    const CGRect bounds = view()->bounds();
    // The cover goes in before the box, so it lies over the page but under the box and takes the
    // taps and swipes that close the reply.
    coverView = make<UIView>(bounds);
    view()->addSubview(coverView);
    auto tap = make<UITapGestureRecognizer>(me, &BBSArticleDetailsViewController::singleTap);
    coverView->addGestureRecognizer(tap);
    auto swipe = make<UISwipeGestureRecognizer>(me, &BBSArticleDetailsViewController::handleSwipeFrom);
    swipe->direction = UISwipeGestureRecognizerDirectionUp | UISwipeGestureRecognizerDirectionDown;
    coverView->addGestureRecognizer(swipe);
    // Photo ids and the text size left by an earlier box must not reach the new one.
    imageDict.clear();
    inputSize = {};
    inputTextView = make<BBSInputTextView>(CGRect{0, bounds.size.height - kReplyBoxHeight, bounds.size.width, kReplyBoxHeight},
                                           std::static_pointer_cast<UIViewController>(me));
    inputTextView->inputTextView->setDelegate(std::static_pointer_cast<UITextViewDelegate>(me));
    auto center = NSNotificationCenter::defaultCenter();
    center->addObserver(me, &BBSArticleDetailsViewController::textFiledEditChanged, UITextViewTextDidChangeNotification,
                        inputTextView->inputTextView);
    center->addObserver(me, &BBSArticleDetailsViewController::keyboardWillChangeFrame, UIKeyboardWillChangeFrameNotification);
    inputTextView->sendButton->addTarget(me, &BBSArticleDetailsViewController::sendClick, UIControlEventTouchUpInside);
    view()->addSubview(inputTextView);
    // A text view can take the keyboard only once it is on screen.
    if (!inputTextView->inputTextView->isFirstResponder()) inputTextView->inputTextView->becomeFirstResponder();
    // The box raised the keyboard while it was built, before the page listened to it.
    if (auto keyboard = UIKeyboard::shared(); keyboard->isVisible()) {
        // A null source view means window coordinates, which are turned into the page's own.
        // Without a window there is nothing to convert from, so the frame is taken as it is.
        keyboardF = view()->window()
                        ? CGRect{view()->convertPointFromView(keyboard->frame().origin, nullptr), keyboard->frame().size}
                        : keyboard->frame();
        placeReplyBox(kReplyBoxHeight, 30);
    }
}

// Puts the box on top of the keyboard and the photo strip on top of the box, or both just below
// the view when the keyboard is away. With a view 800 high, a keyboard of 300 and a box of 50, the
// box starts at 450.
void BBSArticleDetailsViewController::placeReplyBox(double boxHeight, double textHeight) {
    if (!inputTextView) return;
    const CGRect bounds = view()->bounds();
    // The keyboard counts as away when its top is at or below the view's bottom edge, even if its
    // frame still has a height.
    const double keyboard = keyboardF.origin.y >= bounds.size.height || keyboardF.size.height <= 0 ? 0 : keyboardF.size.height;
    const double top = keyboard > 0 ? bounds.size.height - keyboard - boxHeight : bounds.size.height;
    inputTextView->setFrame({0, top, bounds.size.width, boxHeight});
    CGRect text = inputTextView->inputTextView->frame();
    text.size.height = textHeight;
    inputTextView->inputTextView->setFrame(text);
    inputTextView->setNeedsLayout();
    if (auto strip = inputTextView->selectPhotoView) {
        if (keyboard > 0) strip->setHidden(false);
        CGRect frame = strip->frame();
        frame.origin.y = keyboard > 0 ? top - frame.size.height : bounds.size.height;
        strip->setFrame(frame);
    }
    // Despite the name this is a height: contenttextchenge gives it to the cover. In the example
    // above it is 800 - 50 - 300 - 64 = 386, so a cover starting at 64 ends at 450, exactly where
    // the box begins.
    curentInputTextViewX = bounds.size.height - boxHeight - keyboard - kReplyNavigationHeight;
    view()->bringSubviewToFront(inputTextView);
    if (inputTextView->selectPhotoView) view()->bringSubviewToFront(inputTextView->selectPhotoView);
}

// The observer for this notification is not taken off when a sent box is dropped, so the handler
// must cope with there being no box.
void BBSArticleDetailsViewController::keyboardWillChangeFrame(const NSNotification& notification) {
    if (!inputTextView) return;
    keyboardF = UIKeyboardFrameFromUserInfo(notification.userInfo, UIKeyboardFrameEndUserInfoKey);
    // The keyboard's frame is in the window; the page's view may sit below a bar.
    if (view()->window()) keyboardF.origin = view()->convertPointFromView(keyboardF.origin, nullptr);
    // The text keeps the height it has grown to, but never less than the 30 of an empty box.
    placeReplyBox(replyBoxHeight(), std::max(30.0, inputTextView->inputTextView->frame().size.height));
    inputTextView->inputTextView->scrollRangeToVisible(NSMakeRange(inputTextView->inputTextView->textLength(), 0));
    if (coverView) {
        coverView->setFrame(view()->bounds());
        coverView->setHidden(false);
        // The order matters: the cover is raised over the page first, then the box and the strip
        // over the cover, or the cover would take their touches.
        view()->bringSubviewToFront(coverView);
        view()->bringSubviewToFront(inputTextView);
        if (inputTextView->selectPhotoView) view()->bringSubviewToFront(inputTextView->selectPhotoView);
    }
}

// Fits the box to its text. Empty or one-line text gets the standard box; taller text gets its own
// height plus 14 for the box, so 40 gives a box of 54 if 40 is under kReplyTextMostHeight; beyond
// that limit the box stops growing and the text scrolls.
void BBSArticleDetailsViewController::contenttextchenge() {
    if (!inputTextView) return;
    const auto& text = inputTextView->inputTextView;
    inputTextView->sendButton->setEnabled(true);
    inputSize = NSString_WidthOrHeight::sizeWithFont(text->text(), text->font(), text->frame().size.width);
    const double h = inputSize.height;
    if (text->text().empty() || h < kReplyLayoutReset) placeReplyBox(kReplyBoxHeight, 30);
    else if (h > kReplyOneLine && h < kReplyTextMostHeight) placeReplyBox(h + 14, h);
    else if (h > kReplyTextMostHeight) placeReplyBox(kReplyBoxFullHeight, kReplyTextMostHeight);
    text->scrollRangeToVisible(NSMakeRange(text->textLength(), 0));
    if (coverView) {
        coverView->setFrame({0, kReplyNavigationHeight, view()->bounds().size.width, curentInputTextViewX});
        coverView->setHidden(false);
    }
}

bool BBSArticleDetailsViewController::textView_shouldChangeTextInRange_replacementText(const Ref<UITextView>& textView,
                                                                                       NSRange range, const std::string& text) {
    // An empty replacement is a deletion, which cannot break the length limit, so it is let
    // through without a check.
    if (text.empty() || !textView) return true;
    contenttextchenge();
    if (BBSTextLimit::takeChange(*textView, range, text, static_cast<unsigned long>(kReplyLimit))) return true;
    contenttextchenge();
    messageShow("内容超过1000个字的限制");
    return false;
}

// Catches text that is over the limit after a change has been made. While composing reports true
// the text is left alone, because cutting it would disturb unfinished input; sendClick cuts once
// more before sending.
void BBSArticleDetailsViewController::textFiledEditChanged(const NSNotification&) {
    contenttextchenge();
    if (!inputTextView) return;
    const auto& text = inputTextView->inputTextView;
    if (BBSTextLimit::composing(*text)) return;
    if (text->textLength() > static_cast<unsigned long>(kReplyLimit)) {
        text->setText(BBSTextLimit::cutTo(text->text(), kReplyLimit));
        messageShow("内容超过1000个字的限制");
    }
}

// Drops the keyboard and moves the box and strip below the view without destroying them.
// openReplyBox raises the keyboard again, and its frame notification brings them back into place.
void BBSArticleDetailsViewController::closeReplyBox() {
    if (!inputTextView) return;
    inputTextView->inputTextView->resignFirstResponder();
    const CGRect bounds = view()->bounds();
    CGRect box = inputTextView->frame();
    inputTextView->setFrame({0, bounds.size.height, bounds.size.width, box.size.height});
    if (auto strip = inputTextView->selectPhotoView) {
        CGRect frame = strip->frame();
        strip->setFrame({0, bounds.size.height, bounds.size.width, frame.size.height});
    }
    if (coverView) coverView->setHidden(true);
}

void BBSArticleDetailsViewController::singleTap() { closeReplyBox(); }
void BBSArticleDetailsViewController::handleSwipeFrom() { closeReplyBox(); }

// Checks the input, then sends either the text alone or the photos first. Being offline ends it
// before the button is disabled; an empty reply enables the button again.
void BBSArticleDetailsViewController::sendClick(const Ref<UIButton>& button) {
    if (!inputTextView || !threadModelData) return;
    if (NetworkReachabilityManager::sharedManager()->networkReachabilityStatus() == NetworkReachabilityStatusNotReachable) {
        messageShow("您的网络有点问题");
        return;
    }
    const auto& text = inputTextView->inputTextView;
    text->resignFirstResponder();
    if (button) button->setEnabled(false);
    // Trimming only decides whether there is anything to send. The text goes out with its spaces,
    // and photos alone are enough.
    const std::string trimmed =
        NSString_stringByTrimmingCharactersInSet(text->text(), NSCharacterSet::whitespaceAndNewlineCharacterSet());
    if (trimmed.empty() && inputTextView->chosenImages.empty()) {
        messageShow("评论内容不能为空");
        if (button) button->setEnabled(true);
        return;
    }
    if (text->textLength() >= static_cast<unsigned long>(kReplyLimit))
        text->setText(BBSTextLimit::cutTo(text->text(), kReplyLimit));
    BBSViewKit::showProgress(view());
    // The number marks this send. Handlers keep the number they started with and ignore their
    // reply if it has moved on, so a late answer to an earlier send cannot end or post this one.
    sendGeneration_ += 1;
    floorPosted_ = false;
    if (inputTextView->chosenImages.empty()) return postFloor(button, text->text(), std::nullopt);
    uploadReplyPhotos(button, text->text());
}

// Starts all uploads together and posts the floor when the last id has arrived. The generation is
// copied into each handler so that one failure, by raising the page's number, silences the rest.
void BBSArticleDetailsViewController::uploadReplyPhotos(const Ref<UIButton>& button, const std::string& content) {
    imageDict.clear();
    Weak<BBSArticleDetailsViewController> weak = self<BBSArticleDetailsViewController>();
    const uint64_t generation = sendGeneration_;
    const std::vector<std::string> paths = inputTextView->chosenImages;
    auto network = BBSNetwork::sharedInstance();
    for (size_t i = 0; i < paths.size(); ++i) {
        network->sendRequest(
            network->requestParamsWithImageFilePath(paths[i]),
            [weak, generation, i, button, content, count = paths.size()](
                const Json& reply, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {
                auto me = weak.lock();
                if (!me || generation != me->sendGeneration_ || me->floorPosted_) return;
                const std::string id = jsonAsText(jsonValue(jsonValue(reply, "result"), "id")).value_or("");
                // A refused upload gives no id: this send fails as a failed upload does.
                if (jsonLong(reply, "code") != BBSReplyCode::success || id.empty()) {
                    me->sendGeneration_ += 1;
                    return me->endSending(button, true, "发送失败");
                }
                // Ids are stored by photo position because replies may come in any order. If
                // photos 2, 0 and 1 finish in that order with ids c, a and b, the list is still
                // "a,b,c".
                me->imageDict[static_cast<long>(i)] = id;
                if (me->imageDict.size() < count) return;
                std::string list;
                for (size_t k = 0; k < count; ++k) list += (k ? "," : "") + me->imageDict[static_cast<long>(k)];
                me->postFloor(button, content, list);
            },
            [weak, generation, button](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
                auto me = weak.lock();
                if (!me || generation != me->sendGeneration_ || me->floorPosted_) return;
                // One failure ends this send; the others' late replies are left alone.
                me->sendGeneration_ += 1;
                me->endSending(button, true, "发送失败");
            });
    }
}

void BBSArticleDetailsViewController::postFloor(const Ref<UIButton>& button, const std::string& content,
                                                const std::optional<std::string>& photos) {
    // One send adds one floor at most. The flag stays set until sendClick clears it, and the
    // upload handlers also stop when they see it.
    if (floorPosted_) return;
    floorPosted_ = true;
    Weak<BBSArticleDetailsViewController> weak = self<BBSArticleDetailsViewController>();
    const uint64_t generation = sendGeneration_;
    BBSThreadAPI::requestaddPostWithThreadId(
        threadModelData->threadId, content, photos,
        [weak, generation, button](const Json& reply, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {
            auto me = weak.lock();
            if (me && generation == me->sendGeneration_) me->floorReplied(button, reply);
        },
        [weak, generation, button](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (me && generation == me->sendGeneration_) me->endSending(button, true, "发送失败");
        });
}

// Common end of a send. With enable false the button is left as it is, not disabled here, and an
// empty message shows nothing.
void BBSArticleDetailsViewController::endSending(const Ref<UIButton>& button, bool enable, const std::string& message) {
    BBSViewKit::hideProgress(view());
    if (button && enable) button->setEnabled(true);
    if (!message.empty()) messageShow(message);
}

void BBSArticleDetailsViewController::floorReplied(const Ref<UIButton>& button, const Json& reply) {
    const long code = jsonLong(reply, "code");
    switch (code) {
        case BBSReplyCode::success: {
            endSending(button, true, "发送成功");
            // The folder is read now because inputTextView is set to null below, before the files
            // are deleted.
            const std::string folder = BBSDiskOperateUtil::directoryPath(inputTextView->folderName());
            inputTextView->isSend = true;
            if (inputTextView->selectPhotoView) inputTextView->selectPhotoView->removeFromSuperview();
            inputTextView->removeFromSuperview();
            if (coverView) coverView->removeFromSuperview();
            inputTextView->inputTextView->resignFirstResponder();
            NSNotificationCenter::defaultCenter()->removeObserver(this, UITextViewTextDidChangeNotification);
            inputTextView = nullptr;
            coverView = nullptr;
            imageDict.clear();
            BBSDiskOperateUtil::deleteTargetFile(folder);
            threadModelData->threadPosts += 1;
            if (messageButton)
                messageButton->setTitle(threadModelData->threadPosts < 1 ? "评论" : std::to_string(threadModelData->threadPosts),
                                        UIControlStateNormal);
            // If no pages are left to load, the list is fetched again so that it can take in the
            // new floor. Otherwise only the toolbar is given the new count.
            if (!hasMore) {
                loadData();
                tableView->reloadData();
            } else {
                toolbar->setdata(threadModelData);
            }
            return;
        }
        case BBSReplyCode::muted: return endSending(button, false, "您已被禁言");
        case BBSReplyCode::deleted: return endSending(button, true, "该帖子已被删除");
        case BBSReplyCode::nicknameTaken:
        case BBSReplyCode::nicknameTakenElsewhere:
        case BBSReplyCode::avatarMissing: {
            // The progress goes but the button stays disabled while the alert is open; each of the
            // two closures below enables it.
            endSending(button, false, "");
            Weak<BBSArticleDetailsViewController> weak = self<BBSArticleDetailsViewController>();
            BBSProfileAlert::ask(
                self<BBSArticleDetailsViewController>(), code,
                [button] {
                    if (button) button->setEnabled(true);
                },
                [weak, button] {
                    auto page = weak.lock();
                    if (!page) return;
                    // Sends again from the start: sendClick takes a new generation, and any photos
                    // are uploaded anew, since uploadReplyPhotos clears the ids it had.
                    page->sendClick(button);
                    if (button) button->setEnabled(true);
                });
            return;
        }
        default: return endSending(button, true, "发送失败");
    }
}
