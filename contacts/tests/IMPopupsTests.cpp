// The IM pop-ups over a shown root screen, pressed through touches: the confirmation box, the
// single choice, the bottom sheet and the name field, their sizes by screen and text, and what
// their buttons report; the contact record made from a stored contact.

#include <gtest/gtest.h>

#include "contacts/dialog/IMActionSheet.h"
#include "contacts/dialog/IMDialog.h"
#include "contacts/dialog/IMInputDialog.h"
#include "contacts/dialog/IMSingleSelectDialog.h"
#include "contacts/model/ContactModel.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

// Keeps the root controller so that `onRoot` can tell whether a pop-up is still attached to it.
class IMPopupsTest : public UIKitTest {
protected:
    // The setting is written first, then the screen reads it again, and only then is the root made
    // and shown, so that its layout and the pop-ups' sizes follow the new screen.
    void showOn(const std::string& screen) {
        Settings::shared()->set("device.screen", screen);
        UIScreen::mainScreen()->reloadProfile();
        root = make<UIViewController>();
        showWindow(root);
    }
    // True only if both the controller and its view hang on the root; losing either one counts as
    // closed.
    bool onRoot(const Ref<UIViewController>& popup) const {
        return popup->parentViewController() == root && popup->view()->superview() == root->view();
    }
    Ref<UIViewController> root;
};

TEST_F(IMPopupsTest, TheConfirmationShowsAtMostThreeLinesAndClosesBeforeItsClosure) {
    showOn("375x667@2");
    struct Case {
        const char* name;
        std::string text;
        CGFloat boxHeight;
    } cases[] = {
        {"empty: the buttons only", "", 64},
        {"one line", "确定要解散该群吗？", 104},
        {"four lines or more: the first three", std::string(160, 'a'), 184},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto dialog = make<IMDialog>();
        // Starts as true, so a closure that never runs fails the check as well.
        bool confirmed = false, attachedWhenRun = true;
        dialog->showWithContent(
            c.text,
            [&] {
                confirmed = true;
                attachedWhenRun = onRoot(dialog);
            },
            nullptr);
        ASSERT_TRUE(onRoot(dialog));
        // Three quarters of the width, centred: on 375 that is 281.25 wide and 46.875 from the
        // left. The one-line box of 104 has its top at (667 - 104) / 2 = 281.5.
        EXPECT_EQ(dialog->contentView->frame(), CGRectMake(375.0 / 8, (667 - c.boxHeight) / 2, 375 * 0.75, c.boxHeight));
        tap(findViewByText("确定"));
        EXPECT_TRUE(confirmed);
        EXPECT_FALSE(attachedWhenRun) << "off the screen before the closure runs";
        EXPECT_FALSE(onRoot(dialog));
    }
    // No closure: the button only closes.
    auto dialog = make<IMDialog>();
    dialog->showWithContent("退出该群？", nullptr, nullptr);
    tap(findViewByText("取消"));
    EXPECT_FALSE(onRoot(dialog));
}

// Selection moves only by the mark, and a result is reported only by the confirm button.
TEST_F(IMPopupsTest, TheSingleChoiceStartsOnTheFirstAndOnlyTheMarkTakesTaps) {
    showOn("320x568@2");
    auto dialog = make<IMSingleSelectDialog>();
    // A value that is no position, so a closure that wasn't called can't pass for a choice.
    long chosen = -2;
    dialog->showWithTitle(
        "请选择将要进行的操作", {"设置该成员为管理员", "移交群给该成员"}, [&](long i) { chosen = i; }, nullptr);
    // Two options of 35 each make 70; the other 88 is the rest of the box.
    EXPECT_EQ(dialog->contentView->frame().size.height, 70 + 88);
    EXPECT_TRUE(dialog->selectItemArray[0]->selectState());
    tap(findViewByText("移交群给该成员"));  // the text takes no tap
    EXPECT_TRUE(dialog->selectItemArray[0]->selectState());
    tap(dialog->selectItemArray[1]->bCView);
    EXPECT_FALSE(dialog->selectItemArray[0]->selectState());
    EXPECT_TRUE(dialog->selectItemArray[1]->selectState());
    EXPECT_FALSE(dialog->selectItemArray[1]->sCView->isHidden());
    tap(findViewByText("确定"));
    EXPECT_EQ(chosen, 1);

    // More options than fit in two thirds of the screen: a fixed box whose list scrolls; an
    // empty list reports the first position.
    auto many = make<IMSingleSelectDialog>();
    many->showWithTitle("选择", std::vector<std::string>(12, "选项"), nullptr, nullptr);
    // On a height of 568 the list may take 378.67 - 88 = 290.67. Twelve options need 420, so the
    // content is taller than its frame and scrolls.
    const CGFloat limit = 2 * 568.0 / 3 - 88;
    EXPECT_DOUBLE_EQ(many->scrollView->frame().size.height, limit);
    EXPECT_EQ(many->scrollView->contentSize().height, 12 * 35);
    many->cancelBtnAction();
    auto none = make<IMSingleSelectDialog>();
    none->showWithTitle(
        "选择", {}, [&](long i) { chosen = i; }, nullptr);
    // `chosen` still holds 1 from the first dialog, so the 0 below must come from this call.
    none->comfireBtnAction();
    EXPECT_EQ(chosen, 0);
}

TEST_F(IMPopupsTest, TheSheetFitsHalfTheScreenMarksTheCurrentChoiceAndReportsItsIndex) {
    showOn("320x568@2");
    // The panel is the list plus 110. Two choices take 100, so it starts at 568 - 210 = 358; seven
    // would need 350, but the list is cut to 174, which makes the panel 284, exactly half the
    // screen.
    struct Case {
        size_t choices;
        CGFloat list, panelY;
        bool scrolls;
    } cases[] = {{2, 100, 358, false}, {7, 174, 568 - 284, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choices);
        auto sheet = make<IMActionSheet>();
        sheet->showWithTitle("请选择消息接收方式", std::vector<std::string>(c.choices, "接收所有消息并提醒"), 1, nullptr,
                             nullptr);
        EXPECT_EQ(sheet->scrollView->frame().size.height, c.list);
        EXPECT_EQ(sheet->contentView->frame().origin.y, c.panelY);
        EXPECT_EQ(sheet->scrollView->contentSize().height > c.list, c.scrolls);
        sheet->cancelBtnAction();
    }
    auto sheet = make<IMActionSheet>();
    long picked = -2;
    bool cancelled = false;
    sheet->showWithTitle(
        "请选择上传方式", {"从相册选择", "打开相机拍照"}, 1, [&](long i) { picked = i; }, [&] { cancelled = true; });
    const auto& current = sheet->selectItemArray[1];
    ASSERT_TRUE(current->flagImageView);
    EXPECT_FALSE(sheet->selectItemArray[0]->flagImageView);
    // The label keeps at least 90 of the screen's width free, here leaving it no more than 230.
    EXPECT_LE(current->contenrtLabel->frame().size.width, 320 - 90);
    // Unlike in the single choice, tapping the text is enough: it reports the index and closes the
    // sheet without a confirm button, and the cancel closure stays silent.
    tap(findViewByText("从相册选择"));
    EXPECT_EQ(picked, 0);
    EXPECT_FALSE(cancelled);
    EXPECT_FALSE(onRoot(sheet));
    auto again = make<IMActionSheet>();
    again->showWithTitle(
        "请选择上传方式", {"从相册选择"}, -1, [&](long i) { picked = i; }, [&] { cancelled = true; });
    EXPECT_FALSE(again->selectItemArray[0]->flagImageView) << "-1 marks none";
    tap(findViewByText("取消"));
    EXPECT_TRUE(cancelled);
}

TEST_F(IMPopupsTest, TheNameFieldHandsOnItsTextAsItStands) {
    showOn("375x667@2");
    std::vector<std::string> names;
    // Both rounds open with the same default name. The empty one clears the field first, the other
    // confirms the default untouched, so an empty name is passed on and not replaced.
    for (const char* typed : {"", "讲义.pdf"}) {
        auto dialog = make<IMInputDialog>();
        dialog->showWithDefaultContent(
            "讲义.pdf", [&](const std::string& t) { names.push_back(t); }, nullptr);
        // Centred across, but raised by 100 from the middle: (667 - 100) / 2 - 100 = 183.5.
        EXPECT_EQ(dialog->contentView->frame(), CGRectMake(375 * 0.125, (667 - 100) / 2.0 - 100, 375 * 0.75, 100));
        if (std::string(typed).empty()) dialog->textField->setText("");
        tap(dialog->comfireBtn);
        EXPECT_FALSE(onRoot(dialog));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"", "讲义.pdf"}));
}

// The stored number fills both id fields, the numeric role becomes text, and the status is
// "offline" although the entity has no such field.
TEST(ContactModelTest, AStoredContactIsOfflineWithItsNumberAsId) {
    ContactEntity entity;
    entity.chatter = "im-t1";
    entity.username = "王老师";
    entity.avatarurl = "http://img.example/t.png";
    entity.teachernumber = "880001";
    entity.user_role = 0;
    auto contact = ContactModel::initWithContactEntity(entity);
    EXPECT_EQ(contact->user_id, "880001");
    EXPECT_EQ(contact->user_number, "880001");
    EXPECT_EQ(contact->user_role, "0");
    EXPECT_EQ(contact->im_user_name, "im-t1");
    EXPECT_EQ(contact->status, "offline");
    EXPECT_TRUE(contact->ext.empty());
    // The number 7 between the two dictionaries is skipped and the order is kept, so the third
    // entry becomes the second record.
    auto list = ContactModel::initWithNSArrayDic(Json::parse(R"([{"user_id":"1","status":"online"},7,{"user_name":"李老师"}])"));
    ASSERT_EQ(list.size(), 2u) << "an entry that is no dictionary yields no record";
    EXPECT_EQ(list[0]->status, "online");
    EXPECT_EQ(list[1]->user_name, "李老师");
}

}  // namespace
