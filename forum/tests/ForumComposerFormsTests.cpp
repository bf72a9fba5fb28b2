// The forum's forms that collect and upload before they send: the moderator application of a
// group and the vote composer opened from a group's post button, on the sandbox; and the rows the
// lists show for a vote and for the member's own page.

#include <gtest/gtest.h>

#include "forum/groups/BBSGroupPages.h"
#include "forum/groups/cells/BBSGroupContentTableviewCell.h"
#include "forum/groups/pages/BBSGroupManagerApplicationViewController.h"
#include "forum/personal/BBSCommunityThreadModel.h"
#include "forum/post/BBSMainThreadViewController.h"
#include "forum/post/vote/BBSVoteThreadViewController.h"
#include "forum/tests/ForumSandboxTest.h"
#include "forum/ui/UIColor+BBS.h"
#include "platform/foundation/NSData.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/net/HTTPClient.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/sdk/photopicker/MultiplePhotoPickerController.h"
#include "platform/uikit/images/UIImagePickerController.h"
#include "platform/uikit/UIScreen.h"
#include "sandbox/api/social/ForumRoutes.h"

namespace {

// Fills in the forum's forms as a member would, with typed text, picked photos and pressed
// buttons, then checks the messages shown and the requests that reached the sandbox. The base
// fixture acts as user 2002 and has the helpers for typing, leaving fields, picking a photo and
// submitting; the vote fixture adds the way from a group page to its composer. The helpers work on
// the key window, so a screen has to be shown first. Clock advances between steps let old messages
// and animations end. The identity card and row height checks call static functions directly and
// send nothing.
class ForumFormsTest : public ForumSandboxTest {
protected:
    void SetUp() override {
        ForumSandboxTest::SetUp();
        api->forum().setTokenUser("token-applicant", "2002");
        // The local user and the token describe the same member: the server maps the token to
        // 2002, and the forms are given this id and role.
        host->user = make<BBSUser>();
        host->user->ID = 2002;
        host->user->userRole = 2;
        host->user->cityID = "1";
        host->commonFields = Json{{"auth_token", "token-applicant"}};
    }
    // This one does no layout, so the tests call layout() themselves before they tap or read rows
    // changed by a reply.
    void settle() {
        ASSERT_TRUE(runUntil([] { return HTTPClient::sharedClient()->activeCount() == 0; }));
        runUntilIdle();
    }
    // Types into a field or text view as the keyboard does, then leaves it.
    void typeInto(const Ref<UIView>& input, const std::string& text) {
        tap(input);
        auto typed = std::dynamic_pointer_cast<UITextInput>(input);
        ASSERT_TRUE(typed);
        ASSERT_TRUE(input->isFirstResponder());
        // insertText takes the keyboard's path, so length limits and edit handlers run. It needs
        // the focus gained by the tap, and it adds to whatever text is already there.
        typed->insertText(text);
        runUntilIdle();
    }
    void leaveFields() {
        // Ending the editing by force makes the field give up focus, which runs its end-of-editing
        // handling before the test goes on.
        keyWindow()->endEditing(true);
        runUntilIdle();
    }
    // Picks a photo through the shown picker, from the sheet's 选取照片.
    void pickPhoto(uint32_t colour) {
        ASSERT_TRUE(pressAlertButton("选取照片"));
        // Gives the sheet time to close and the picker time to appear before it is looked up.
        advance(1);
        auto picker = MultiplePhotoPickerController::presentedPicker();
        ASSERT_TRUE(picker);
        EXPECT_EQ(picker->maximumNumberOfSelection, 1u) << "one photo a row";
        // The colour is part of the file name, so photos of different colours do not overwrite
        // each other.
        const std::string file = home() + "/pick-" + std::to_string(colour) + ".jpg";
        // The picker takes a file, so a real JPEG is written for it first.
        ASSERT_TRUE(NSDataWriteToFile(UIImageJPEGRepresentation(UIImage::imageWithSize({400, 300}, 1, colour), 0.9), file, true));
        ASSERT_TRUE(picker->pickFile(file));
        advance(1);
    }
    // Searches the whole key window, so a message counts even when it lies outside the current
    // screen's own view.
    bool shows(const std::string& text) { return findViewByText(text, keyWindow()) != nullptr; }
    // The submit button sits under the form: scrolled into view, then tapped.
    void submit(const Ref<BBSGroupManagerApplicationViewController>& form) {
        auto table = form->tableView;
        // The content height is known only after layout, and a second layout after the scroll puts
        // the button where the tap will look for it.
        layout();
        // The last page starts at content height minus visible height, for example 700 - 500 =
        // 200. A form shorter than its table would give a negative offset, so 0 is the least.
        table->setContentOffset({0, std::max(0.0, table->contentSize().height - table->bounds().size.height)});
        layout();
        ASSERT_TRUE(tap(form->pushButton));
        runUntilIdle();
    }
};

TEST_F(ForumFormsTest, TheIdentityCardCheckTakesFifteenOrEighteenCharacters) {
    // Accepted are 15 digits, or 17 digits followed by a digit, x or X. The same 17 digits pass
    // with 4, x and X at the end, so the form is checked and not a check digit. Sixteen
    // characters, another letter, a space among the 18 or an empty text fail.
    const std::pair<const char*, bool> cases[] = {
        {"110105198001011", true},    {"110105198001011234", true},  {"11010519800101123x", true},
        {"11010519800101123X", true}, {"1101051980010112", false},   {"11010519800101123y", false},
        {"1101051980a101123", false}, {"110105 98001011234", false}, {"", false},
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(BBSGroupManagerApplicationViewController::validateIdentityCard(text), valid) << text;
}

// The form checks in its order and sends nothing until every check passes; the photo goes first
// and the application carries its storage id; a second application is refused by the server.
TEST_F(ForumFormsTest, TheModeratorApplicationChecksUploadsThePhotoThenApplies) {
    // The predicate is true at once, so the form is used as soon as it is pushed, with no load to
    // wait for.
    auto form =
        pushLoaded(make<BBSGroupManagerApplicationViewController>(11, 2002, 2, "小学数学交流", "", ""), [] { return true; });
    EXPECT_TRUE(shows("小学数学交流"));
    EXPECT_TRUE(shows("管理员申请"));
    // Submitting is possible only after the agreement is ticked, and the ticking alone enables the
    // button even though the form is still empty.
    EXPECT_FALSE(form->pushButton->isEnabled());
    tap(form->agreeButton);
    EXPECT_TRUE(form->pushButton->isEnabled());
    EXPECT_TRUE(form->pushButton->backgroundColor()->isEqual(UIColor_VXCommon::bbs_orange()));
    submit(form);
    EXPECT_TRUE(shows("请将信息填写完整"));

    // Looks a field up by its role; at() throws on a role the form does not have, so a misspelt
    // one cannot pass unnoticed.
    auto field = [&](const char* role) { return form->textfieldSetDictionary.at(role); };
    // Eleven characters are typed, one over the limit of 10, so the last one is cut.
    typeInto(field("username"), "欧阳一二三四五六七八九");
    EXPECT_EQ(field("username")->text(), "欧阳一二三四五六七八") << "cut at 10";
    EXPECT_TRUE(shows("不能超过10字"));
    // setText puts in a one-character name, while the card number typed next has 16 digits. Both
    // are wrong at once, so the message that appears tells which check comes first.
    field("username")->setText("李");
    typeInto(field("identifierNumber"), "1101051980010112");
    typeInto(field("speechWord"), "热心解答每位家长的问题");
    leaveFields();
    // The earlier message must be gone before the next submit, or the lookup could find the old
    // one.
    advance(3);
    submit(form);
    EXPECT_TRUE(shows("姓名不能少于2个字"));
    advance(3);
    field("username")->setText("李明");
    submit(form);
    EXPECT_TRUE(shows("身份证信息不正确"));
    advance(3);
    // Now the name and card pass, leaving the photo as the last thing missing.
    field("identifierNumber")->setText("11010519800101123x");
    submit(form);
    EXPECT_TRUE(shows("请选择图片"));
    // Four submits have been refused by now, and neither the upload nor the application has been
    // sent.
    EXPECT_TRUE(server.requests("/storage/uploadImage").empty());
    EXPECT_TRUE(server.requests("/permission/moderation_request").empty());

    advance(3);
    tap(form->selectedHeaderIconCell->bbsGMASelectButton);
    pickPhoto(0xFF336699);
    EXPECT_TRUE(form->isRemaked);
    EXPECT_TRUE(form->selectedHeaderIconCell->isPhotoHolder());
    // From here two requests follow each other: the photo's reply brings the storage id that the
    // application needs.
    submit(form);
    settle();
    const auto uploads = server.requests("/storage/uploadImage");
    const auto sent = server.requests("/permission/moderation_request");
    ASSERT_EQ(uploads.size(), 1u);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("storage_id"), std::to_string(form->imageID));
    // A positive id rules out that the comparison above matched two unset values.
    EXPECT_GT(form->imageID, 0);
    EXPECT_EQ(sent[0].field("realname"), "李明");
    EXPECT_EQ(sent[0].field("id_card_number"), "11010519800101123x");
    EXPECT_EQ(sent[0].field("group_id"), "11");
    EXPECT_EQ(sent[0].field("user_id"), "2002");
    EXPECT_TRUE(shows("已提交申请"));
    advance(1);
    EXPECT_NE(navigation->topViewController(), form) << "the page closes after the application";
    // The server lists an application as user, group and name, here 2002 at group 11.
    EXPECT_EQ(api->forum().applications(), (std::vector<std::string>{"2002@11 李明"}));

    // The same user again: the server's own message, and the page stays.
    auto again = make<BBSGroupManagerApplicationViewController>(11, 2002, 2, "小学数学交流", "", "");
    // A fresh form is pushed, so nothing typed or uploaded before carries over and the refusal can
    // come only from the server.
    navigation->pushViewController(again, false);
    runUntilIdle();
    layout();
    tap(again->agreeButton);
    again->textfieldSetDictionary.at("username")->setText("李明");
    again->textfieldSetDictionary.at("identifierNumber")->setText("110105198001011");
    again->textfieldSetDictionary.at("speechWord")->setText("继续申请");
    // Hands the image straight to the form, skipping the sheet and the picker that were covered
    // above.
    again->takePhoto(UIImage::imageWithSize({40, 30}, 1, 0xFF884422));
    submit(again);
    settle();
    EXPECT_TRUE(shows("你已提交过该小组的申请，请等待审核"));
    EXPECT_EQ(navigation->topViewController(), again);
}

class ForumVoteTest : public ForumFormsTest {
protected:
    // The group page's floating post button, then 发起投票.
    Ref<BBSVoteThreadViewController> openVote(Ref<BBSGroupViewController>& list) {
        auto page = make<BBSGroupTabsViewController>(11, 0);
        navigation = make<UINavigationController>(page);
        showWindow(navigation);
        settle();
        layout();
        // The list goes out through the parameter, so a test can look at the group's threads after
        // the composer has closed.
        list = page->groupTabViewControllerOfPage(0);
        // ASSERT needs a function returning void, so this helper reports trouble with null and its
        // callers assert on that.
        if (!list || !list->bbsDraggableButton) return nullptr;
        tap(list->bbsDraggableButton);
        advance(0.5);
        if (!pressAlertButton("发起投票")) return nullptr;
        advance(1);
        layout();
        return std::dynamic_pointer_cast<BBSVoteThreadViewController>(navigation->topViewController());
    }
    // A table has cells only for rows near the visible part, so the row is scrolled to the middle
    // and laid out before it is fetched. Options are section 1. Fetch the cell anew after adding
    // or deleting, as an earlier one may by then stand for another row.
    Ref<BBSVoteOptionCell> option(const Ref<BBSVoteThreadViewController>& vote, long row) {
        vote->tableView->scrollToRowAtIndexPath({row, 1}, UITableViewScrollPositionMiddle, false);
        layout();
        return std::dynamic_pointer_cast<BBSVoteOptionCell>(vote->tableView->cellForRowAtIndexPath({row, 1}));
    }
};

TEST_F(ForumVoteTest, OptionsStayBetweenTwoAndEightAndImagesWidenTheRows) {
    Ref<BBSGroupViewController> list;
    auto vote = openVote(list);
    ASSERT_TRUE(vote);
    EXPECT_EQ(vote->groupID, "11");
    EXPECT_EQ(vote->optionsNumber, 3);
    EXPECT_TRUE(shows("支持带图"));
    EXPECT_TRUE(shows("一周"));
    // Five taps on top of the 3 starting options reach the limit of 8; the sixth, below, only
    // brings the message.
    for (int i = 0; i < 5; ++i) tap(vote->moreOptionButton);
    EXPECT_EQ(vote->optionsNumber, 8);
    tap(vote->moreOptionButton);
    EXPECT_TRUE(shows("最多8个选项"));
    EXPECT_EQ(vote->optionModelArray.size(), 8u);

    // Deleting the middle of three renumbers the rows below; at two nothing deletes.
    while (vote->optionsNumber > 3) tap(option(vote, 0)->deleteButton);
    typeInto(option(vote, 2)->optionsTitleTextField, "每天30题");
    // The text has to leave the field before a row is removed, so that it moves with its option
    // and not with the cell.
    leaveFields();
    // Removing index 1 of three moves the typed option from index 2 to 1, and its placeholder
    // changes with it to number 2.
    tap(option(vote, 1)->deleteButton);
    EXPECT_EQ(vote->optionsNumber, 2);
    auto second = option(vote, 1);
    EXPECT_EQ(second->optionsTitleTextField->text(), "每天30题");
    EXPECT_EQ(second->optionsTitleTextField->attributedPlaceholder->string(), "选项2（1至15个字）");
    // Two is the lower limit, so the remaining rows cannot be deleted.
    EXPECT_FALSE(second->deleteButton->isEnabled());

    // Images on: 90-point rows with their squares; a photo uploads at once for its option.
    EXPECT_EQ(vote->tableView_heightForRowAtIndexPath(vote->tableView, {0, 1}), 44);
    // Setting a switch from code sends no event in UIKit, so the value change is sent by hand to
    // reach the handler.
    vote->voteSwitch->setOn(true);
    vote->voteSwitch->sendActionsForControlEvents(UIControlEventValueChanged);
    layout();
    EXPECT_EQ(vote->tableView_heightForRowAtIndexPath(vote->tableView, {0, 1}), 90);
    auto first = option(vote, 0);
    ASSERT_FALSE(first->optionsImageImageView->isHidden());
    tap(first->optionsImageImageView);
    pickPhoto(0xFF2266AA);
    settle();
    ASSERT_TRUE(vote->optionModelArray[0]->optionImageId);
    EXPECT_TRUE(vote->optionModelArray[0]->uploaded());
    // The vote has not been posted, so this upload came from the picking alone.
    EXPECT_EQ(server.requests("/storage/uploadImage").size(), 1u);
}

// The vote is checked, posted as the group's thread and shown in the group's list as a vote row
// with its options.
TEST_F(ForumVoteTest, APostedVoteComesBackAsAVoteRowOfTheGroup) {
    Ref<BBSGroupViewController> list;
    auto vote = openVote(list);
    ASSERT_TRUE(vote);
    // Everything is still empty, and the title is the first check to answer.
    vote->sendItem->press();
    runUntilIdle();
    EXPECT_TRUE(shows("标题少于4个字"));
    advance(3);
    typeInto(findViewByAccessibilityId("forum.vote.title", vote->view()), "孩子每天口算练多少题");
    advance(3);
    vote->sendItem->press();
    runUntilIdle();
    EXPECT_TRUE(shows("描述少于4个字"));
    advance(3);
    typeInto(findViewByAccessibilityId("forum.vote.describe", vote->view()), "三年级的家长来投个票吧");
    // The third option is left empty on purpose; the posted data below must not contain it.
    typeInto(option(vote, 0)->optionsTitleTextField, "20题以内");
    typeInto(option(vote, 1)->optionsTitleTextField, "20到50题");
    // Moves the last typed text out of its field before the vote is sent.
    leaveFields();

    // The validity picker hands its choice back at once.
    tap(findViewByAccessibilityId("forum.vote.validity", vote->view()));
    advance(1);
    ASSERT_TRUE(tapText("一个月"));
    // The choice is already in the composer while the picker screen is still on top; the pop after
    // it only returns to the form, which then shows it.
    EXPECT_EQ(vote->validityString, "一个月");
    navigation->popViewControllerAnimated(false);
    runUntilIdle();
    layout();
    EXPECT_TRUE(shows("一个月"));

    advance(3);
    vote->sendItem->press();
    settle();
    const auto sent = server.requests("/forum/addThread");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("thread_type"), "2");
    EXPECT_EQ(sent[0].field("forum_group_id"), "11");
    // The vote travels as JSON text inside one form field, so it has to be parsed on its own.
    const Json data = Json::parse(sent[0].field("vote_data"));
    EXPECT_EQ(data["title"], "孩子每天口算练多少题");
    EXPECT_EQ(data["validity"], "一个月");
    ASSERT_EQ(data["options"].size(), 2u) << "the empty third option is left out";
    EXPECT_EQ(data["options"][1]["content"], "20到50题");
    // Time for the composer to close, then a wait for the group's list to load again, then layout
    // so that the new row exists.
    advance(1);
    settle();
    layout();
    // The list is a child of the tabs page, and it is that page, not the list, that the navigation
    // stack holds.
    EXPECT_EQ(navigation->topViewController(), list->parentViewController());

    ASSERT_FALSE(list->topicArray.empty());
    auto posted = list->topicArray.front();
    EXPECT_TRUE(posted->isVote());
    ASSERT_EQ(posted->voteOptions.size(), 2u);
    // Threads are section 2 of the group's list, and the new vote is its first row.
    EXPECT_EQ(list->threadIdentifierWithIndexPath({0, 2}), std::optional<std::string>(kBBSVoteThread));
    auto row = std::dynamic_pointer_cast<BBSGroupContentTableviewCell>(list->tableView->cellForRowAtIndexPath({0, 2}));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->layout(), BBSGroupContentTableviewCell::Layout::vote);
    // The tiles are a fixed four whatever the vote holds, and those without an option are hidden.
    // With two options index 1 is the last one filled.
    ASSERT_EQ(row->multiImageview->labelArray.size(), 4u) << "a row of four tiles";
    EXPECT_EQ(row->multiImageview->labelArray[1]->text(), "20到50题");
    EXPECT_TRUE(row->multiImageview->labelArray[2]->isHidden()) << "no third option";
    EXPECT_EQ(row->threadTitleLabel->text(), "孩子每天口算练多少题");
}

TEST_F(ForumVoteTest, TheMembersPageAndVoteRowsTakeTheirHeights) {
    // Sets a screen of 320 by 568 points at scale 2. The profile is read again afterwards so that
    // the setting counts before heights are measured.
    Settings::shared()->set("device.screen", "320x568@2");
    UIScreen::mainScreen()->reloadProfile();
    // Builds a thread with the given number of photos; 0 gives a present but empty list.
    auto community = [](size_t photos) {
        Json list = Json::array();
        for (size_t i = 0; i < photos; ++i) list.push_back({{"id", i}, {"img", "http://x/p.png"}});
        return BBSCommunityThreadModel::initWithDic(Json{{"photo_list", list}});
    };
    const std::vector<Ref<BBSCommunityThreadModel>> collected{community(0), community(4)}, none;
    struct Case {
        NSIndexPath path;
        uint64_t type;
        double height;
    };
    // Row 0 is a heading of 40, so row n stands for thread n - 1. Thread 0 without photos takes
    // 100, thread 1 with four takes 183.7, and row 3 is past the end and takes 0. Section 1 has no
    // threads, and its row 1 takes 120. An unknown section, or type 5, gives 0.
    const Case cases[] = {
        {{0, 0}, 4, 40},    {{0, 1}, 4, 40}, {{1, 1}, 4, 120}, {{1, 0}, 4, 100},
        {{2, 0}, 4, 183.7}, {{3, 0}, 4, 0},  {{0, 2}, 4, 0},   {{1, 0}, 5, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(BBSGroupContentTableviewCell::cellHeightOfTableView(nullptr, c.path, collected, none, c.type), c.height, 1e-9)
            << "row " << c.path.row << " section " << c.path.section << " type " << c.type;
    auto vote = BBSGroupTopicsModel::initWithDic(
        Json{{"thread_id", 9}, {"thread_type", 2}, {"vote_options", Json::array({{{"content", "A"}}, {{"content", "B"}}})}});
    // A vote row has the same height as the row with four photos above.
    EXPECT_NEAR(BBSGroupContentTableviewCell::mainContentCellHeight({0, 2}, {vote}), 183.7, 1e-9);
    EXPECT_EQ(BBSGroupContentTableviewCell::identifierForThread(vote), kBBSVoteThread);
}

// The early composer cuts its title once a composition ends and its 发布 only opens the picker
// for three pictures; a missing camera gives the alert.
TEST_F(ForumFormsTest, TheMainThreadComposerCutsItsTitleAndSendsNothing) {
    auto composer = pushLoaded(make<BBSMainThreadViewController>(), [] { return true; });
    EXPECT_TRUE(shows("发布帖子"));
    EXPECT_EQ(composer->contentHeight, 100);
    // The composer holds its title cell weakly, so lock() gives null if the table has let the cell
    // go.
    auto title = composer->mainThreadTitleCell.lock();
    ASSERT_TRUE(title);
    if (!title->titleTextField->isFirstResponder()) tap(title->titleTextField);
    ASSERT_TRUE(title->titleTextField->isFirstResponder());
    // These are exactly 24 characters, the limit. The marked character after them makes 25, which
    // stays until the composition is committed and is then cut to 24.
    title->titleTextField->insertText("一二三四五六七八九十一二三四五六七八九十一二三四");
    title->titleTextField->setMarkedText("五");
    runUntilIdle();
    EXPECT_EQ(TextUTF16::length(title->titleTextField->text()), 25u) << "nothing is cut while composing";
    title->titleTextField->commitMarkedText("五");
    runUntilIdle();
    EXPECT_EQ(TextUTF16::length(title->titleTextField->text()), 24u);
    EXPECT_TRUE(shows("标题超过24个字的限制"));
    leaveFields();
    // The title is compared after the field is left, and what the composer stored is the cut text.
    EXPECT_EQ(composer->titleString, title->titleTextField->text());

    composer->getRightBarButtonItems().back()->press();
    runUntilIdle();
    advance(1);
    auto picker = MultiplePhotoPickerController::presentedPicker();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->maximumNumberOfSelection, 3u);
    for (uint32_t colour : {0xFF2080FFu, 0xFF20FF80u}) {
        const std::string file = home() + "/several-" + std::to_string(colour) + ".jpg";
        ASSERT_TRUE(NSDataWriteToFile(UIImageJPEGRepresentation(UIImage::imageWithSize({40, 30}, 1, colour), 0.9), file, true));
        ASSERT_TRUE(picker->pickFile(file));
    }
    // With up to three photos allowed, picking leaves the picker open and finish() hands them
    // over; the picks with a limit of one need no such call.
    picker->finish();
    advance(1);
    EXPECT_FALSE(MultiplePhotoPickerController::presentedPicker());
    EXPECT_TRUE(server.requests("/forum/addThread").empty());

    Settings::shared()->set("device.hasCamera", false);
    composer->open->openCamera();
    runUntilIdle();
    // Pressing the button succeeds only if an alert is showing, so this also proves that the alert
    // came up.
    EXPECT_TRUE(pressAlertButton("确定"));
}

}  // namespace
