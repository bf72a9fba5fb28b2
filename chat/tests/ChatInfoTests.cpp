// The chat target's contact rows, and a target rebuilt from any contact row.

#include <gtest/gtest.h>

#include "chat/model/VXChatInfo.h"
#include "platform/testing/PlatformTest.h"

namespace {

// The two headers differ so that a test can tell which one was chosen: W goes with the name, L
// with the remark. The remark is empty by default.
Ref<User> chatInfoUser(long id, long role, std::string name, std::string remark = {}) {
    auto user = make<User>(id, role);
    user->name = std::move(name);
    user->remarkName = std::move(remark);
    user->avatar = "http://img.example/a.png";
    user->nameHeader = "W";
    user->remarkHeader = "L";
    return user;
}

class ChatInfoTest : public PlatformTest {};

// A target answers from its user or its group, with fixed names and icons for the special roles.
// The remark, when not empty, wins for the contact name and header, while getToName and the
// nickname keep the real name: the first row gives 老王 and L in the list but 王老师 as the name.
TEST_F(ChatInfoTest, ATargetAnswersAsItsUserOrGroup) {
    auto group = make<Group>();
    group->groupId = 88;
    group->groupName = "数学答疑群";
    group->nameHeader = "S";
    struct Case {
        const char* name;
        Ref<VXChatInfo> target;
        // A group has no role and answers -1, though its contact type is 1001; for the users here
        // both numbers equal the role.
        long toRole;
        std::string toName, contactName, nickName, avatar, header;
        int64_t type;
    } cases[] = {
        {"a teacher with a remark", make<VXChatInfo>(chatInfoUser(7001, 0, "王老师", "老王")), 0, "王老师", "老王", "王老师",
         "http://img.example/a.png", "L", 0},
        {"an empty remark names by the name", make<VXChatInfo>(chatInfoUser(7002, 2, "小明", "")), 2, "小明", "小明", "小明",
         "http://img.example/a.png", "W", 2},
        {"the secretary", make<VXChatInfo>(chatInfoUser(100, 100, "secretary")), 100, "secretary", "系统通知", "系统通知",
         "ic_news_radio_small_n", "W", 100},
        {"the service", make<VXChatInfo>(chatInfoUser(9, 7, "kefu")), 7, "kefu", "Quorvel客服", "Quorvel客服", "ic_cservice_n",
         "W", 7},
        {"a group", make<VXChatInfo>(group), -1, "数学答疑群", "数学答疑群", "", "", "S", 1001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.target->getToRole(), c.toRole);
        EXPECT_EQ(c.target->getToName(), c.toName);
        EXPECT_EQ(c.target->getContactName(), c.contactName);
        EXPECT_EQ(c.target->getContactNickName(), c.nickName);
        EXPECT_EQ(c.target->getContactAvatar(), c.avatar);
        EXPECT_EQ(c.target->getContactHeader(), c.header);
        EXPECT_EQ(c.target->getContactType(), c.type);
        // A bare target has no last message, so its time is 0 and its content is absent.
        EXPECT_EQ(c.target->getContactTime(), 0);
        EXPECT_FALSE(c.target->getContactContentAttr().has_value());
    }
}

TEST_F(ChatInfoTest, AnyOtherContactRowIsRebuiltAsAFreshUserOrGroup) {
    auto teacher = chatInfoUser(7001, 0, "王老师", "老王");
    auto old = make<VXChatInfo>(teacher);
    // The cast makes the argument a plain contact row, so the target is rebuilt from what the row
    // answers and not from the user it holds.
    auto rebuilt = VXChatInfo::withContact(static_cast<const VXContactInfoProtocol&>(*old));
    ASSERT_TRUE(rebuilt && rebuilt->chatToUser);
    // A new user object: later changes to the rebuilt target do not touch the teacher's record.
    EXPECT_NE(rebuilt->chatToUser, teacher);
    EXPECT_EQ(rebuilt->chat_t, 0);
    EXPECT_EQ(rebuilt->getToId(), 7001);
    EXPECT_EQ(rebuilt->getToRole(), 0);
    // A contact row offers the name to display, so the remark 老王 is all that a rebuilt user can
    // take as its name; 王老师 is not carried over.
    EXPECT_EQ(rebuilt->getToName(), "老王") << "the old target's remark becomes the name";
    EXPECT_EQ(rebuilt->chatToUser->avatar, "http://img.example/a.png");

    auto group = make<Group>();
    group->groupId = 88;
    group->groupName = "数学答疑群";
    // The temporary target lives only to the end of this statement, so the rebuilt one must own
    // what it needs.
    auto regrouped = VXChatInfo::withContact(static_cast<const VXContactInfoProtocol&>(*make<VXChatInfo>(group)));
    ASSERT_TRUE(regrouped && regrouped->chatToGroup);
    // The row's type 1001 turns back into chat type 1, where a user's row gives 0.
    EXPECT_EQ(regrouped->chat_t, 1);
    EXPECT_EQ(regrouped->getToId(), 88);
    EXPECT_EQ(regrouped->getToName(), "数学答疑群");

    // The IM records themselves keep their class: a user, a group, a conversation's peer.
    EXPECT_EQ(VXChatInfo::withContact(teacher)->chatToUser, teacher);
    // Given the record itself, the target holds that same object and makes no copy, unlike the row
    // above.
    EXPECT_EQ(VXChatInfo::withContact(group)->chatToGroup, group);
}

}  // namespace
