// The ask-a-question form and screen against the sandbox: the reward cap and the chip clamp,
// submit enablement, the remembered subject, and the submission with and without a photo.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/common/VXFileManagerTool.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/testing/TextTyping.h"
#include "qa/Ask/AskQuestionViewController.h"
#include "qa/List/MyQuestionViewController.h"
#include "qa/tests/QaTestSupport.h"
#include "ui/base/ScreenKeys.h"
#include "ui/widgets/categories/UIBarButtonItem+Badge.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"
#include "ui/widgets/labels/UIPlaceHolderTextView.h"

namespace {

// Opens the ask screen through its key and works it with typing and touches, so the tests go
// through the form's own handlers.
class AskQuestionTest : public QaTest {
protected:
    // The ask screen made as the router makes it, its subject tree loaded.
    Ref<AskQuestionViewController> openAsk() {
        auto screen = kAskQuestionViewController.makeAs<AskQuestionViewController>();
        EXPECT_TRUE(screen);
        push(screen);
        // The subject tree arrives from the server after the screen is shown, and the picker has
        // no rows until then. The idle wait below also lets the other start-up answers in, such as
        // the dot and the numbers.
        EXPECT_TRUE(runUntil([&] { return !screen->listArray.empty(); }));
        runUntilIdle();
        return screen;
    }
    void typeQuestion(const Ref<AskQuestionViewController>& screen, const std::string& text) {
        auto inner = screen->askQuestionView->addDescriptionTextView->textView();
        // The text view has to hold the keyboard before anything can be typed into it.
        inner->becomeFirstResponder();
        int typed = TextTyping::type(*inner, text);
        runUntilIdle();
        // Typing is counted in UTF-16 units, not bytes: the nine characters of "勾股定理怎么证明？" are 9
        // units but 27 bytes in UTF-8. A shortfall means that some input was refused.
        EXPECT_EQ(typed, int(TextUTF16::length(text)));
    }
    // Picks the second-level subject `row` of the first-level subject `first` by touches.
    void pickSubject(const Ref<AskQuestionViewController>& screen, const std::string& first, const std::string& second) {
        // The second table depends on the row chosen in the first, so the taps must come in this
        // order, with a layout before each so that the rows exist and have frames to touch.
        tap(screen->askQuestionView->subjectButton);
        advance(0.5);
        layout();
        ASSERT_TRUE(tapText(first));
        layout();
        ASSERT_TRUE(tapText(second));
        runUntilIdle();
    }
    Ref<UIImage> photo(CGSize size = {400, 300}) { return UIImage_utils::imageWithColor(UIColor::orangeColor(), size); }
};

TEST_F(AskQuestionTest, TheRewardIsCappedByTheBalanceAndAnUnaffordableChipFallsBack) {
    // The form stands in a bare controller without the ask screen, so the balance comes only from
    // the table and no server answer can change it.
    auto form = make<AskQuestionView>(CGRect{{0, 0}, {375, 667}});
    showWindow(make<UIViewController>())->addSubview(form);
    layout();
    // balance, chip tapped → reward selected, toast shown
    const std::tuple<long, long, unsigned long, bool> cases[] = {
        {149, 3, 100, true}, {149, 1, 50, false}, {150, 3, 150, false}, {100, 2, 100, false}, {99, 2, 50, true},
        {50, 1, 50, false},  {49, 1, 0, true},    {0, 0, 0, false},     {-20, 3, 0, true},
    };
    // Chip n stands for n * 50 points. The cap is the highest chip the balance covers: 149 reaches
    // 100, and tapping chip 3 (150) falls back to 100 with the notice. A debt of -20 allows only
    // 0. Chip 0 costs nothing, so it brings no notice even with an empty balance.
    for (const auto& [balance, chip, expected, toast] : cases) {
        SCOPED_TRACE(balance);
        SCOPED_TRACE(chip);
        form->setCurrentScore(balance);
        // Setting the balance also selects the highest affordable reward, so a case does not
        // inherit the chip tapped in the one before.
        EXPECT_EQ(form->selectedScore(), AskQuestionView::getMaxAvailableScore(balance));
        tap(form->scoreButtons[size_t(chip)]);
        EXPECT_EQ(form->selectedScore(), expected);
        // Checks all four chips, so exactly one may be lit. For an expected 100 that is index 2,
        // since 2 * 50 == 100.
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(form->scoreButtons[i]->isSelected(), i * 50 == expected) << i;
        EXPECT_EQ(findViewByText("抱歉，学分不足") != nullptr, toast);
        // The notice must be gone before the next case: 149 with chip 3 shows it, and the
        // following case expects none.
        advance(3);
    }
}

TEST_F(AskQuestionTest, SubmitNeedsATextOrAPhotoAndASubject) {
    auto screen = openAsk();
    auto form = screen->askQuestionView;
    EXPECT_FALSE(form->submitBtn->isEnabled());
    typeQuestion(screen, "   ");
    EXPECT_TRUE(form->submitBtn->isEnabled()) << "white space counts as text";
    // Three backspaces take back exactly the three spaces typed above, which leaves the field
    // empty again.
    TextTyping::backspace(*form->addDescriptionTextView->textView(), 3);
    runUntilIdle();
    EXPECT_FALSE(form->submitBtn->isEnabled());
    // A photo counts alone, with the text still empty, and taking it away disables the button
    // again.
    form->setPhoto(photo());
    EXPECT_TRUE(form->submitBtn->isEnabled());
    form->setPhoto(nullptr);
    EXPECT_FALSE(form->submitBtn->isEnabled());

    typeQuestion(screen, "勾股定理怎么证明？");
    // The button does not wait for a subject; a missing one is noticed only when it is tapped, and
    // the notice takes the place of the request.
    tap(form->submitBtn);
    EXPECT_TRUE(findViewByText("请选择科目"));
    runUntilIdle();
    EXPECT_TRUE(server.requests("/wenda/askQuestion").empty());
}

TEST_F(AskQuestionTest, TheLoadedTreeEnablesThePickerAndShowsTheDotAndTheNumbers) {
    auto screen = openAsk();
    EXPECT_TRUE(screen->askQuestionView->subjectButton->isEnabled());
    EXPECT_EQ(screen->askQuestionView->selectedScore(), 100u) << "a balance of 149 preselects +100";
    // The badge value is a text: "-1" stands for a dot without a number, and "0" is what opening
    // the list leaves below.
    EXPECT_EQ(UIBarButtonItem_Badge::badgeValue(screen->myQuestionItem), std::optional<std::string>("-1"))
        << "a question with a new answer shows the dot";
    auto text = screen->bottomLabel->attributedText();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->string(), "已有12806个问题得到解答，平均解答时间为5分钟");
    // Exactly the two numbers are orange.
    std::string orange;
    // Walks the text one UTF-16 unit at a time and collects the orange ones. The characters here
    // take one unit each, so a one-unit substring converts cleanly.
    for (unsigned long i = 0; i < text->length(); ++i)
        if (auto c = text->attributesAtIndex(i).text.foregroundColor; c && c->isEqual(UIColor_VXCommon::vx_orange()))
            orange += TextUTF16::toUTF8(text->utf16().substr(i, 1));
    // The two numbers, 12806 and 5, run together because nothing between them is orange.
    EXPECT_EQ(orange, "128065");
    tap(screen->myQuestionItem->customView);
    runUntilIdle();
    EXPECT_EQ(UIBarButtonItem_Badge::badgeValue(screen->myQuestionItem), std::optional<std::string>("0"));
    EXPECT_EQ(navigationStackClassNames().back(), "MyQuestionViewController");
    // Popped without animation so that the stack is already changed when it is checked.
    nav->popViewControllerAnimated(false);
    runUntilIdle();
    EXPECT_EQ(nav->topViewController(), screen) << "the list opened from the button keeps the ask screen";
}

TEST_F(AskQuestionTest, ThePickedSubjectIsRememberedAcrossScreensAndClampedToASmallerTree) {
    auto screen = openAsk();
    pickSubject(screen, "物理", "高中物理");
    // The picked child's server id becomes the form's subject; the title and the two rows are
    // stored beside it, as the next lines check.
    EXPECT_EQ(screen->askQuestionView->childId, std::optional<std::string>("302"));
    auto defaults = NSUserDefaults::standardUserDefaults();
    EXPECT_EQ(defaults->stringForKey("ChildId"), std::optional<std::string>("302"));
    EXPECT_EQ(defaults->stringForKey("SubjectTitleLabel"), std::optional<std::string>("高中物理"));
    // Rows count from 0: the third first-level subject and the second child under it.
    EXPECT_EQ(defaults->objectForKey("SubjectRankInfo"), (Json{{"FirstRankRow", 2}, {"SecondRankRow", 1}}));

    // A new screen (as after a relaunch) starts on that subject and opens the picker on it.
    auto again = openAsk();
    // Nothing has been picked on this second screen, so the id and the title can only come from
    // the stored defaults.
    EXPECT_EQ(again->askQuestionView->childId, std::optional<std::string>("302"));
    EXPECT_EQ(again->askQuestionView->subjectButton->titleForState(UIControlStateNormal), std::optional<std::string>("高中物理"));
    tap(again->askQuestionView->subjectButton);
    advance(0.5);
    // The rows are restored separately from the id: they decide what the picker highlights, while
    // the id decides what is posted.
    EXPECT_EQ(again->askQuestionView->firstRankTableView->indexPathForSelectedRow()->row, 2);
    EXPECT_EQ(again->askQuestionView->secondRankeTableView->indexPathForSelectedRow()->row, 1);

    // A tree with one subject of one child: the remembered rows fall back to the first.
    auto tree = AllSubjectModel::initWithNSArrayDic(
        Json::parse(R"([{"id": 9, "name": "语文", "childs": [{"id": 901, "name": "初中语文", "dname": "初中语文"}]}, 7, "x"])"));
    ASSERT_EQ(tree.size(), 1u) << "elements that are no objects are skipped";
    // Numeric ids in the JSON arrive as text: 9 becomes "9" and 901 becomes "901".
    EXPECT_EQ(tree[0]->list_id, std::optional<std::string>("9"));
    EXPECT_EQ(tree[0]->childs[0]->child_id, std::optional<std::string>("901"));
    again->askQuestionView->subjectsListArray = tree;
    // The stored rows are 2 and 1, but each table now has a single row, so both must be brought
    // down to 0 before a row is selected.
    again->askQuestionView->reloadTheView();
    advance(0.5);
    EXPECT_EQ(again->askQuestionView->firstRankTableView->indexPathForSelectedRow()->row, 0);
    EXPECT_EQ(again->askQuestionView->secondRankeTableView->indexPathForSelectedRow()->row, 0);

    // Dropping the login forgets the subject and its rows.
    UserDefaultTool::shareInstance()->clearAskUserData();
    // The id, the title and the rows have to go together: rows left behind would highlight a
    // subject that is no longer chosen.
    for (const char* key : {"ChildId", "SubjectTitleLabel", "FirstRankRow", "SubjectRankInfo"})
        EXPECT_TRUE(defaults->objectForKey(key).is_null()) << key;
}

TEST_F(AskQuestionTest, AQuestionWithoutAPhotoIsPostedWithoutAPicFieldAndHandsOverToTheList) {
    // Must be stored before the screen opens, as the form takes its subject from here; this spares
    // the test the picker.
    NSUserDefaults::standardUserDefaults()->setString("101", "ChildId");
    auto screen = openAsk();
    typeQuestion(screen, "一元二次方程的判别式有什么用？");
    tap(screen->askQuestionView->submitBtn);
    ASSERT_TRUE(waitForRequests("/wenda/askQuestion"));
    auto ask = server.requests("/wenda/askQuestion").front();
    EXPECT_EQ(ask.field("subject_id"), "101");
    EXPECT_EQ(ask.field("content"), "一元二次方程的判别式有什么用？");
    // No chip was tapped: 100 is the reward preselected from the balance of 149.
    EXPECT_EQ(ask.field("integral"), "100");
    // Checks the names, since a field sent empty would not be the same as a field left out.
    for (const auto& [key, value] : ask.fields) EXPECT_NE(key, "pic");
    EXPECT_TRUE(server.requests("/storage/uploadImage").empty());
    ASSERT_TRUE(runUntil([&] { return navigationStackClassNames().back() == "MyQuestionViewController"; }));
    runUntilIdle();
    auto list = cast<MyQuestionViewController>(nav->topViewController());
    ASSERT_TRUE(list);
    // The overlay belongs to a question with a reward; the photo test below posts with 0 and
    // expects none.
    EXPECT_TRUE(list->showTheAnimationView);
    EXPECT_FALSE(list->animationView->isHidden());
    EXPECT_EQ(list->chickenLabel->attributedText()->string(), "+100学分");
    advance(1);  // the push's animation ends: the list has appeared
    EXPECT_EQ(navigationStackClassNames().size(), 2u) << "the spent ask screen is dropped";
    for (const auto& name : navigationStackClassNames()) EXPECT_NE(name, "AskQuestionViewController");
    // The reward is charged on posting: 149 - 100 = 49.
    EXPECT_EQ(api->qaRoutes().balance(), 49);
}

TEST_F(AskQuestionTest, APhotoIsCroppedUploadedOnceAndItsIdPosted) {
    NSUserDefaults::standardUserDefaults()->setString("201", "ChildId");
    auto screen = openAsk();
    // A landscape picture is offered to the crop screen as its centred square.
    EXPECT_EQ(AskQuestionViewController::centredSquare({400, 300}), (CGRect{{50, 0}, {300, 300}}));
    // Puts the photo straight into the form, past the crop screen, whose starting square is
    // checked on its own above.
    screen->askQuestionView->setPhoto(photo({1600, 1600}));
    // Without this the preselected reward would be posted, and the list would open with its
    // overlay.
    screen->askQuestionView->setSelectedScore(0);
    tap(screen->askQuestionView->submitBtn);
    ASSERT_TRUE(waitForRequests("/wenda/askQuestion"));
    runUntilIdle();
    // Counted after everything has settled, so a second upload of the same photo would be seen.
    ASSERT_EQ(server.requests("/storage/uploadImage").size(), 1u);
    auto ask = server.requests("/wenda/askQuestion").front();
    EXPECT_EQ(ask.field("pic"), "100001");
    EXPECT_EQ(ask.field("content"), "") << "a photo alone is a question";
    EXPECT_EQ(ask.field("integral"), "0");
    ASSERT_TRUE(runUntil([&] { return navigationStackClassNames().back() == "MyQuestionViewController"; }));
    auto list = cast<MyQuestionViewController>(nav->topViewController());
    EXPECT_FALSE(list->showTheAnimationView) << "no reward, no overlay";
    std::error_code ec;
    auto dir = std::filesystem::path(VXFileManagerTool::tmpDir()) / "qa-uploads";
    // On an error, such as a folder that does not exist, is_empty returns false, so this also
    // shows that the folder was made.
    EXPECT_TRUE(std::filesystem::is_empty(dir, ec)) << "the upload's file is gone";
    // The mask leaves only the owner, group and other bits; they must equal 0700, the owner's
    // rights alone.
    EXPECT_EQ(std::filesystem::status(dir).permissions() & std::filesystem::perms::all, std::filesystem::perms::owner_all);
}

TEST_F(AskQuestionTest, AFailedUploadOrWritePostsNothingAndEndsTheHUD) {
    NSUserDefaults::standardUserDefaults()->setString("201", "ChildId");
    // Replaces the upload's answer with a failure: code 0 and a message, which is expected on the
    // screen word for word.
    server.route("POST", "/storage/uploadImage",
                 [](const SandboxRequest&) { return SandboxReply::json(R"({"code":0,"result":{},"message":"图片太大了"})"); });
    auto screen = openAsk();
    screen->askQuestionView->setPhoto(photo());
    tap(screen->askQuestionView->submitBtn);
    ASSERT_TRUE(runUntil([&] { return findViewByText("图片太大了") != nullptr; }));
    // The question depends on the picture's id, so a failed upload must end the submission before
    // anything is posted.
    EXPECT_TRUE(server.requests("/wenda/askQuestion").empty());
    advance(3);
    EXPECT_FALSE(findViewByText("提交中..."));

    // The private folder cannot be made: the photo is never written, and the HUD ends.
    std::filesystem::remove_all(std::filesystem::path(VXFileManagerTool::tmpDir()) / "qa-uploads");
    // A plain file under the folder's name keeps the folder from being created. The real folder
    // has to be removed first, or the name would be taken.
    std::ofstream(std::filesystem::path(VXFileManagerTool::tmpDir()) / "qa-uploads") << "in the way";
    // The failed attempt above already made an upload request, so the second attempt is measured
    // against this count and not against zero.
    size_t uploads = server.requests("/storage/uploadImage").size();
    tap(screen->askQuestionView->submitBtn);
    ASSERT_TRUE(runUntil([&] { return findViewByText("图片上传失败") != nullptr; }));
    EXPECT_EQ(server.requests("/storage/uploadImage").size(), uploads);
    EXPECT_TRUE(server.requests("/wenda/askQuestion").empty());
    // The kept photo is also what lets the second tap above submit again without choosing a
    // picture anew.
    EXPECT_EQ(screen->askQuestionView->photo() != nullptr, true) << "the form keeps its input";
}

TEST_F(AskQuestionTest, LeavingAlwaysAsksFirst) {
    auto screen = openAsk();
    // Nothing has been typed or chosen, and the question is still asked.
    screen->backAction(nullptr);
    runUntilIdle();
    ASSERT_EQ(shownAlerts().size(), 1u);
    EXPECT_EQ(shownAlerts().front()->message, "亲，提问还没提交，确定要放弃吗？");
    // Cancelling keeps the same screen on top, and the next attempt to leave has to ask again;
    // only confirming lets it go.
    ASSERT_TRUE(pressAlertButton("取消"));
    runUntilIdle();
    EXPECT_EQ(nav->topViewController(), screen);
    screen->backAction(nullptr);
    runUntilIdle();
    ASSERT_TRUE(pressAlertButton("确定"));
    runUntilIdle();
    EXPECT_NE(nav->topViewController(), screen);
}

}  // namespace
