/*
 * Runs the vote composer as a three-section table: title and description, the options, and the
 * validity row. The cells pass their edits back through delegate calls into titleString,
 * descibeString and optionModelArray, and the table is reloaded from that state when rows are
 * added, removed or resized. A picked photo is shown and stored in its option, then uploaded at
 * once, and the reply writes the image id into the same option object. Sending commits the open
 * edit, checks the texts, repeats failed uploads if there are some, and posts the JSON built by
 * voteData. The sending_ flag spans that post, from request to reply.
 */
#include "forum/post/vote/BBSVoteThreadViewController.h"

#include <fmt/format.h>

#include <random>

#include "forum/core/BBSDiskOperateUtil.h"
#include "forum/core/BBSFramework.h"
#include "forum/core/BBSThreadAPI.h"
#include "forum/ui/BBSViewKit.h"
#include "forum/ui/UIColor+BBS.h"
#include "platform/foundation/text/NSCharacterSet.h"
#include "platform/foundation/text/NSString.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/hud/HUDView.h"

namespace {
constexpr CGFloat kVoteLeast = 0.01, kVoteHeader = 54, kVoteBand = 44;
constexpr const char* kSendFailed = "发送失败";

// Strips both ends and leaves inner spaces alone, so a text of nothing but blanks and line breaks
// comes out empty. The length checks and the option texts both depend on that.
std::string voteTrimmed(const std::string& text) {
    return NSString_stringByTrimmingCharactersInSet(text, NSCharacterSet::whitespaceAndNewlineCharacterSet());
}
}  // namespace

// The folder name is first set in setUpView, so a screen whose view was never loaded has no folder
// to delete and must skip the call.
BBSVoteThreadViewController::~BBSVoteThreadViewController() {
    if (!folderName_.empty()) BBSDiskOperateUtil::deleteTargetFile(BBSDiskOperateUtil::directoryPath(folderName_));
}

void BBSVoteThreadViewController::viewDidLoad() {
    BBSTableViewController::viewDidLoad();
    setUpView();
}

void BBSVoteThreadViewController::setUpView() {
    auto me = self<BBSVoteThreadViewController>();
    view()->setBackgroundColor(UIColor::whiteColor());
    setTitle("发布帖子");
    sendItem = make<UIBarButtonItem>("发帖", UIBarButtonItemStyleDone, me, &BBSVoteThreadViewController::sendTopic);
    sendItem->tintColor = UIColor_VXCommon::bbs_orange();
    addRightBarButtonItem(sendItem);
    edgesForExtendedLayout = UIRectEdgeNone;
    // optionsNumber gives the table its row count while optionModelArray gives the rows their
    // content, so the two have to stay equal. Code that adds or removes an option must change both
    // before reloading.
    optionsNumber = 3;
    optionModelArray.clear();
    for (int i = 0; i < 3; ++i) optionModelArray.push_back(make<BBSOptionsModel>());
    validityString = "一周";
    std::random_device random;
    // Two random numbers keep the folder apart from that of another composer. This matters because
    // the destructor deletes the folder as a whole.
    folderName_ = fmt::format("vote-{}-{}", random(), random());
}

void BBSVoteThreadViewController::backButton() {
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

void BBSVoteThreadViewController::showMessage(const std::string& text) { HUDView::showMessage(text, view(), 2.0); }

// --- table

long BBSVoteThreadViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    return section == 0 ? 2 : section == 1 ? static_cast<long>(optionsNumber) : 1;
}

// Title, description and option cells are dequeued by identifier, and the delegate is set once at
// creation because a reused cell keeps it. The validity row is different: the screen holds that
// one cell itself, so that a picked validity can be written to it directly.
Ref<UITableViewCell> BBSVoteThreadViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                  const NSIndexPath& path) {
    auto me = self<BBSVoteThreadViewController>();
    if (path.section == 0 && path.row == 0) {
        auto cell = std::dynamic_pointer_cast<BBSVoteTitleCell>(table->dequeueReusableCellWithIdentifier("title"));
        if (!cell) {
            cell = make<BBSVoteTitleCell>(UITableViewCellStyleSubtitle, std::string("title"));
            cell->voteTitleCellDelegate = std::static_pointer_cast<BBSVoteTitleCellDelegate>(me);
            cell->selectionStyle = UITableViewCellSelectionStyleNone;
        }
        return cell;
    }
    if (path.section == 0) {
        auto cell = std::dynamic_pointer_cast<BBSVoteDescribeCell>(table->dequeueReusableCellWithIdentifier("describtion"));
        if (!cell) {
            cell = make<BBSVoteDescribeCell>(UITableViewCellStyleSubtitle, std::string("describtion"));
            cell->voteDescribeCellDelegate = std::static_pointer_cast<BBSVoteDescribeCellDelegate>(me);
            cell->selectionStyle = UITableViewCellSelectionStyleNone;
        }
        return cell;
    }
    if (path.section == 1) {
        auto cell = std::dynamic_pointer_cast<BBSVoteOptionCell>(table->dequeueReusableCellWithIdentifier("option"));
        if (!cell) {
            cell = make<BBSVoteOptionCell>(UITableViewCellStyleSubtitle, std::string("option"));
            cell->voteOptionCellDelegate = std::static_pointer_cast<BBSVoteOptionCellDelegate>(me);
            cell->selectionStyle = UITableViewCellSelectionStyleNone;
        }
        const size_t row = static_cast<size_t>(path.row);
        // Runs on each pass, new cell or reused, since a reused cell may have last shown another
        // option. A row beyond the array gets a null model instead of an out-of-range read. The
        // switch is null until the section's header is first built, which counts as images off.
        // The last argument is true when two options remain, the same limit that the delete
        // callback enforces.
        cell->setOptionData(row < optionModelArray.size() ? optionModelArray[row] : nullptr, path,
                            voteSwitch && voteSwitch->isOn(), optionsNumber == kFewestOptions);
        cell->setNeedsUpdateConstraints();
        return cell;
    }
    if (!validityCell_) {
        validityCell_ = make<BBSVoteValidityCell>(UITableViewCellStyleSubtitle, std::string("time"));
        validityCell_->accessibilityIdentifier = "forum.vote.validity";
    }
    return validityCell_;
}

std::optional<CGFloat> BBSVoteThreadViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                      const NSIndexPath& path) {
    if (path.section == 0) return path.row == 0 ? 44 : 64;
    return path.section == 1 ? optionRowHeight() : 44;
}

std::optional<CGFloat> BBSVoteThreadViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long section) {
    return section == 0 ? kVoteLeast : kVoteHeader;
}

std::optional<CGFloat> BBSVoteThreadViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long section) {
    if (section == 1) return 44;
    if (section != 2) return kVoteLeast;
    // The last footer takes up the height left under the rows, so it shrinks as options are added
    // or images are turned on. In a 603-point view, three 44-point rows leave 603 - 304 - 132 =
    // 167; at 90 points a row they leave 29. With eight such rows the result is negative and
    // kVoteLeast is returned.
    const double rest = view()->bounds().size.height - 220 - 20 - 64 - static_cast<double>(optionsNumber) * optionRowHeight();
    return rest > 0 ? rest : kVoteLeast;
}

// Builds the header shared by both switch sections and hands the new label and switch back through
// the reference parameters, which are the screen's own members. Calling it again for the same
// section would replace the switch and lose its setting.
Ref<UIView> BBSVoteThreadViewController::switchHeader(const Ref<UITableView>& table, Ref<UILabel>& label, Ref<UISwitch>& toggle,
                                                      const char* title) {
    const CGFloat width = table->bounds().size.width;
    auto header = make<UIView>(CGRect{0, 0, width, kVoteHeader});
    header->setBackgroundColor(UIColor_VXCommon::bbs_grey_200());
    auto band = make<UIView>(CGRect{0, 10, width, kVoteBand});
    band->setBackgroundColor(UIColor::whiteColor());
    header->addSubview(band);
    label = make<UILabel>(CGRect{15, 0, 100, kVoteBand});
    label->setFont(UIFont::systemFontOfSize(14));
    label->textColor = UIColor_VXCommon::bbs_grey_600();
    band->addSubview(label);
    toggle = make<UISwitch>();
    // Measured from the right edge: at a width of 375 the switch starts at 294 and ends at 345, 30
    // points short of the edge.
    toggle->setFrame({width - 30 - 51, 7, 51, 31});
    band->addSubview(toggle);
    label->setText(title);
    return header;
}

Ref<UIView> BBSVoteThreadViewController::tableView_viewForHeaderInSection(const Ref<UITableView>& table, long section) {
    if (section == 1) {
        // The header is built once and kept, because voteSwitch is the sole record of whether
        // images are on. reloadData asks for this view again, and a fresh one would come back with
        // a fresh switch.
        if (!optionHeader_) {
            optionHeader_ = switchHeader(table, voteLabel, voteSwitch, "支持带图");
            voteSwitch->accessibilityIdentifier = "forum.vote.images";
            voteSwitch->addTarget(self<BBSVoteThreadViewController>(), &BBSVoteThreadViewController::haveImageOption,
                                  UIControlEventValueChanged);
        }
        voteLabel->setText("支持带图");
        return optionHeader_;
    }
    if (section == 2) {
        if (!timeHeader_) {
            timeHeader_ = switchHeader(table, timeLabel, timeSwitch, "支持多选");
            timeSwitch->accessibilityIdentifier = "forum.vote.multiple";
        }
        timeLabel->setText("支持多选");
        return timeHeader_;
    }
    return nullptr;
}

Ref<UIView> BBSVoteThreadViewController::tableView_viewForFooterInSection(const Ref<UITableView>& table, long section) {
    const CGFloat width = table->bounds().size.width;
    if (section == 1) {
        if (!moreFooter_) {
            moreFooter_ = make<UIView>(CGRect{0, 0, width, 44});
            moreFooter_->setBackgroundColor(UIColor::whiteColor());
            moreOptionButton = UIButton::buttonWithType(UIButtonTypeCustom);
            moreOptionButton->setFrame({0, 0, width, 44});
            moreOptionButton->setTitle("+ 增加投票选项", UIControlStateNormal);
            moreOptionButton->titleLabel()->setFont(UIFont::systemFontOfSize(14));
            moreOptionButton->setTitleColor(UIColor_VXCommon::bbs_grey_600(), UIControlStateNormal);
            moreOptionButton->addTarget(self<BBSVoteThreadViewController>(), &BBSVoteThreadViewController::moreOptionClick,
                                        UIControlEventTouchUpInside);
            moreFooter_->addSubview(moreOptionButton);
        }
        return moreFooter_;
    }
    if (section != 2) return nullptr;
    // The dereference is sound because the height method returns a value for section 2 on both of
    // its paths. The view is made anew on each call, as its height follows the number and size of
    // the option rows.
    const double height = *tableView_heightForFooterInSection(table, 2);
    if (height <= kVoteLeast) return nullptr;
    auto fill = make<UIView>(CGRect{0, 0, width, height});
    fill->setBackgroundColor(UIColor_VXCommon::bbs_grey_200());
    return fill;
}

void BBSVoteThreadViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) {
    table->deselectRowAtIndexPath(path, true);
    if (path.section != 2) return;
    auto picker = make<BBSValidityViewController>();
    picker->validityViewControllerDelegate =
        std::static_pointer_cast<BBSValidityViewControllerDelegate>(self<BBSVoteThreadViewController>());
    // The picker is given the current choice, and its answer comes back through
    // validityViewController_dateString.
    picker->timeString = validityString;
    if (auto navigation = navigationController()) navigation->pushViewController(picker, true);
}

// Ending the edit makes the active cell hand over its text before its row can scroll away and be
// reused.
void BBSVoteThreadViewController::scrollViewWillBeginDragging(const Ref<UIScrollView>&) { view()->endEditing(true); }

// --- options

void BBSVoteThreadViewController::moreOptionClick() {
    // Options are added one at a time from three, so the count meets eight exactly and an equality
    // test is enough. Code that adds several at once would need a range test here.
    if (optionsNumber == kMostOptions) {
        showMessage("最多8个选项");
        return;
    }
    optionsNumber += 1;
    optionModelArray.push_back(make<BBSOptionsModel>());
    tableView->reloadData();
}

void BBSVoteThreadViewController::voteOptionCell_deleteCellWithIndexPath(const Ref<BBSVoteOptionCell>&, const NSIndexPath& path) {
    // The path comes from the cell, so it is checked against the array before the erase. The lower
    // limit is enforced here as well as in the flag given to the cell.
    if (optionsNumber <= kFewestOptions || path.row < 0 || path.row >= static_cast<long>(optionModelArray.size())) return;
    optionModelArray.erase(optionModelArray.begin() + path.row);
    optionsNumber -= 1;
    // Later options move up by one: deleting row 1 of A, B, C leaves C at row 1. The reload gives
    // the cells their new paths, which their later callbacks use to find the option.
    tableView->reloadData();
}

void BBSVoteThreadViewController::voteOptionCell_updataOptionModel_WithIndexPath(const Ref<BBSVoteOptionCell>&,
                                                                                 const Ref<BBSOptionsModel>& option,
                                                                                 const NSIndexPath& path) {
    if (option && path.row >= 0 && path.row < static_cast<long>(optionModelArray.size()))
        optionModelArray[static_cast<size_t>(path.row)] = option;
}

// The reload asks for the row heights again, 90 with images and 44 without, and passes the new
// switch state to the cells through setOptionData.
void BBSVoteThreadViewController::haveImageOption() { tableView->reloadData(); }

// Scrolls the table just far enough to bring the edited row above the keyboard. The row is
// converted to the table's superview, because its own frame does not account for scrolling. With a
// 600-point view and a 250-point keyboard the limit is 350, so a row ending at 400 moves the
// offset down by 50, and one ending at 350 or less moves nothing.
void BBSVoteThreadViewController::voteOptionCell_keyboardRect(const Ref<BBSVoteOptionCell>& cell, CGRect keyboard) {
    auto holder = tableView->superview();
    if (!cell || !holder) return;
    const CGRect row = tableView->convertRectToView(cell->frame(), holder);
    const double limit = view()->bounds().size.height - keyboard.size.height;
    const double bottom = row.origin.y + row.size.height;
    if (bottom <= limit) return;
    CGPoint offset = tableView->contentOffset();
    offset.y += bottom - limit;
    tableView->setContentOffset(offset);
}

// --- photos

void BBSVoteThreadViewController::voteOptionCell_indexPath(const Ref<BBSVoteOptionCell>& cell, const NSIndexPath& path) {
    // The picker answers later, so the tapped row is remembered here for takeOptionImage. The cell
    // is held weakly and may be gone by then; the path still leads to the option.
    voteOptionCell = cell;
    voteOptionindexPath = path;
    if (!open) {
        open = make<BBSOpenCameraOrImagePicker>(self<BBSVoteThreadViewController>());
        open->delegate = std::static_pointer_cast<BBSOpenCameraOrImagePickerDelegate>(self<BBSVoteThreadViewController>());
    }
    open->imageCount = 1;
    open->showSourceSheet();
}

void BBSVoteThreadViewController::openCameraOrImagePicker_imageArray(const Ref<BBSOpenCameraOrImagePicker>&,
                                                                     const std::vector<Ref<UIImage>>& images) {
    // An empty result or a null first image leaves the option as it was.
    if (!images.empty() && images.front()) takeOptionImage(images.front());
}

void BBSVoteThreadViewController::takeOptionImage(const Ref<UIImage>& image) {
    const long row = voteOptionindexPath.row;
    auto option =
        row >= 0 && row < static_cast<long>(optionModelArray.size()) ? optionModelArray[static_cast<size_t>(row)] : nullptr;
    // While the cell is alive, its own model is put back into the array and read out again, so
    // that the photo, the later upload and the cell all work on one object.
    if (auto cell = voteOptionCell.lock()) {
        cell->setOptionsImageViewWith(image);
        if (cell->optionData) cell->optionData->optionImage = image;
        // Taps on the square are off while the photo uploads, so a second photo cannot be chosen
        // over one in flight. The settle step in uploadWithImage turns them on again when the
        // request ends.
        cell->optionsImageImageView->userInteractionEnabled = false;
        voteOptionCell_updataOptionModel_WithIndexPath(cell, cell->optionData, voteOptionindexPath);
        option = row < static_cast<long>(optionModelArray.size()) ? optionModelArray[static_cast<size_t>(row)] : nullptr;
    }
    // Covers the case where the cell is gone: the model still receives the photo, and a retry at
    // send time reads it from there.
    if (option) option->optionImage = image;
    uploadWithImage(image, option);
}

void BBSVoteThreadViewController::uploadWithImage(const Ref<UIImage>& image, const Ref<BBSOptionsModel>& option) {
    if (!option) return;
    std::vector<std::string> written;
    if (!image || !BBSDiskOperateUtil::saveImageToTempDirectory(UIImageJPEGRepresentation(image, 1.0), folderName_, written) ||
        written.empty()) {
        // The kFailure mark is what sendTopic searches for, so a photo that could not be written
        // to disk is tried again when the user sends.
        option->optionImageId = BBSOptionsModel::kFailure;
        return;
    }
    const std::string path = written.front();
    // The weak reference is copied now because voteOptionCell changes as soon as another row is
    // tapped. Without the copy, the progress of this upload would show up on that other row.
    Weak<BBSVoteOptionCell> row = voteOptionCell;
    if (auto cell = row.lock()) cell->imageProgressView->setProgress(0);
    // A weak reference lets the screen close during an upload; the callbacks then return without
    // touching anything. The option itself is captured strongly, so the id reaches the right
    // object even if rows were deleted and indexes shifted meanwhile.
    Weak<BBSVoteThreadViewController> weak = self<BBSVoteThreadViewController>();
    auto settle = [row] {
        if (auto cell = row.lock()) {
            cell->imageProgressView->setCompleted(true);
            cell->optionsImageImageView->userInteractionEnabled = true;
        }
    };
    auto network = BBSNetwork::sharedInstance();
    network->sendRequest(
        network->requestParamsWithImageFilePath(path),
        [weak, option, settle](const Json& reply, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {
            if (!weak.lock()) return;
            settle();
            const std::string id = jsonAsText(jsonValue(jsonValue(reply, "result"), "id")).value_or("");
            // An id is stored only when the reply has the success code and a non-empty id.
            if (jsonLong(reply, "code") == BBSReplyCode::success && !id.empty()) option->optionImageId = id;
        },
        [weak, settle](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (weak.lock()) settle();
        },
        [weak, option, row](double fraction, int64_t, int64_t) {
            if (!weak.lock()) return;
            // The fraction is kept in the option as well as shown, so it does not depend on the
            // cell still being there.
            option->progress = fraction;
            if (auto cell = row.lock()) cell->imageProgressView->setProgress(fraction);
        });
}

// --- validity

void BBSVoteThreadViewController::validityViewController_dateString(const Ref<BBSValidityViewController>&,
                                                                    const std::string& text) {
    // An empty text keeps the previous choice. Otherwise validityString is updated first, as that
    // is what voteData posts; the cell just displays it.
    if (text.empty()) return;
    validityString = text;
    // The row may not have been built yet, so the screen makes it through its own table method,
    // which fills validityCell_ before the next line uses it.
    if (!validityCell_) tableView_cellForRowAtIndexPath(tableView, {0, 2});
    validityCell_->setTimeLabelText(text);
}

// --- sending

void BBSVoteThreadViewController::sendTopic() {
    // The field being edited commits first, so what is typed is what is checked.
    view()->endEditing(true);
    // sending_ is set once the vote request is about to go out and cleared in endSending, so a
    // second tap in between does not post the vote twice.
    if (sending_) return;
    // Length is counted in UTF-16 units after trimming: "  ab  " counts as 2 and is refused, while
    // a character outside the basic plane counts as 2 by itself. Trimming serves the check alone;
    // titleString keeps what was typed.
    if (TextUTF16::length(voteTrimmed(titleString)) < 4) {
        showMessage("标题少于4个字");
        return;
    }
    if (TextUTF16::length(voteTrimmed(descibeString)) < 4) {
        showMessage("描述少于4个字");
        return;
    }
    // Looks for the failure mark alone. An option without an image id, such as one that has no
    // photo, does not trigger the retry.
    const bool anyFailed = std::any_of(optionModelArray.begin(), optionModelArray.end(), [](const auto& option) {
        return option && option->optionImageId && *option->optionImageId == BBSOptionsModel::kFailure;
    });
    if (anyFailed) reuploadImageWithBarButton();
    else sendVoteThreadWithBarButton();
}

// Starts one request per option that is not yet uploaded and lets the replies decide when to post.
// Each good reply stores its id and scans the options again; the reply that finds no failure mark
// left goes on to sendVoteThreadWithBarButton. With two failed photos, the reply that clears the
// first still finds the second marked, and the one that clears the second posts.
void BBSVoteThreadViewController::reuploadImageWithBarButton() {
    auto network = BBSNetwork::sharedInstance();
    // Captured strongly, unlike in uploadWithImage, so the screen stays alive until these replies
    // have come in and the vote can follow them.
    Ref<BBSVoteThreadViewController> me = self<BBSVoteThreadViewController>();
    for (size_t i = 0; i < optionModelArray.size(); ++i) {
        auto option = optionModelArray[i];
        if (!option || option->uploaded()) continue;
        std::vector<std::string> written;
        if (!option->optionImage ||
            !BBSDiskOperateUtil::saveImageToTempDirectory(UIImageJPEGRepresentation(option->optionImage, 1.0), folderName_,
                                                          written) ||
            written.empty()) {
            BBSViewKit::hideProgress(view());
            showMessage(kSendFailed);
            return;
        }
        network->sendRequest(
            network->requestParamsWithImageFilePath(written.front()),
            [me, option](const Json& reply, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {
                const std::string id = jsonAsText(jsonValue(jsonValue(reply, "result"), "id")).value_or("");
                if (jsonLong(reply, "code") != BBSReplyCode::success || id.empty()) {
                    option->optionImageId = BBSOptionsModel::kFailure;
                    me->showMessage(kSendFailed);
                    return;
                }
                // The id has to be stored before the scan below, or this option would still count
                // as failed and the vote would not go out.
                option->optionImageId = id;
                const bool stillFailed = std::any_of(me->optionModelArray.begin(), me->optionModelArray.end(), [](const auto& o) {
                    return o && o->optionImageId && *o->optionImageId == BBSOptionsModel::kFailure;
                });
                if (stillFailed) me->showMessage(kSendFailed);
                else me->sendVoteThreadWithBarButton();
            },
            [me](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
                BBSViewKit::hideProgress(me->view());
                me->showMessage(kSendFailed);
            });
    }
}

// Builds the text from the current state without changing it. Options that are blank after
// trimming are left out: "A", "  " and "B " give two entries, "A" and "B". Title and description
// go in as typed.
std::string BBSVoteThreadViewController::voteData() const {
    const bool images = voteSwitch && voteSwitch->isOn();
    Json options = Json::array();
    for (const auto& option : optionModelArray) {
        const std::string content = option ? voteTrimmed(option->optionContent.value_or("")) : std::string();
        if (content.empty()) continue;
        Json row{{"content", content}};
        // With images switched off the ids stay in the models but are not sent, so turning the
        // switch back on brings the photos back without a new upload. uploaded() is tested before
        // the optional id is read.
        if (images && option->uploaded()) row["image_id"] = *option->optionImageId;
        options.push_back(row);
    }
    return Json{{"title", titleString},
                {"describe", descibeString},
                {"options", options},
                {"multiple", timeSwitch && timeSwitch->isOn() ? 1 : 0},
                {"validity", validityString}}
        .dump();
}

// The vote as the group's thread: at least two options with a text.
void BBSVoteThreadViewController::sendVoteThreadWithBarButton() {
    // The built text is parsed back so that the count covers exactly the options that would be
    // posted. Three rows with one filled in give a count of 1, which is refused.
    const Json data = Json::parse(voteData());
    if (data["options"].size() < static_cast<size_t>(kFewestOptions)) {
        showMessage("请至少填写2个选项");
        return;
    }
    // Set after the last early return. From here on the flag is cleared through endSending, which
    // both the reply and the error path reach while the screen exists.
    sending_ = true;
    BBSViewKit::showProgress(view());
    auto user = BBSFramework::sharedInstance()->bbsGetLoginUser();
    Weak<BBSVoteThreadViewController> weak = self<BBSVoteThreadViewController>();
    // groupID is read as a decimal number, and strtol turns a text without leading digits into 0.
    // Without a logged-in user the city is passed as no value instead of an empty text.
    BBSThreadAPI::requestVoteThreadWithForumGroupId(
        std::strtol(groupID.c_str(), nullptr, 10), user ? std::optional<std::string>(user->cityID) : std::nullopt, 2, data.dump(),
        [weak](const Json& reply, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {
            if (auto me = weak.lock()) me->handleVoteReply(reply);
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) me->endSending(kSendFailed);
        });
}

// The common end of a send: it lets the user send again and removes the progress view before a
// message is shown. An empty text means no message here, which the success path uses because it
// shows its own.
void BBSVoteThreadViewController::endSending(const std::string& text) {
    sending_ = false;
    BBSViewKit::hideProgress(view());
    if (!text.empty()) showMessage(text);
}

void BBSVoteThreadViewController::handleVoteReply(const Json& reply) {
    // A reply without a code reads as -1, so it is not mistaken for one that carries a real code.
    const long code = jsonLong(reply, "code", -1);
    auto me = self<BBSVoteThreadViewController>();
    if (code == BBSReplyCode::success) {
        endSending("");
        if (auto listener = delegate.lock()) listener->voteThreadViewController_isSucesess(me, true);
        auto navigation = navigationController();
        // Shown on the navigation controller's view, because this screen's own view leaves with
        // the pop on the next line and would take the message with it.
        if (navigation) HUDView::showMessage("发布成功", navigation->view());
        if (navigation) navigation->popViewControllerAnimated(true);
        return;
    }
    // The listener is told false, but the screen stays open with the draft intact.
    if (code == BBSReplyCode::muted) {
        endSending("您已被禁言");
        if (auto listener = delegate.lock()) listener->voteThreadViewController_isSucesess(me, false);
        return;
    }
    // For other codes the server's own message is shown, with the general failure text as the
    // fallback when it is empty. The draft stays, so the user can try again.
    const std::string message = jsonText(reply, "message");
    endSending(message.empty() ? std::string(kSendFailed) : message);
}
