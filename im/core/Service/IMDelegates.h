#pragma once
// The app-facing delegate protocols of the IM library. Every method has an empty default
// body: a delegate implements only what it wants to hear.

#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/NSError.h"
#include "platform/foundation/NSObject.h"

class IMMessage;
class Conversation;
class User;
class Group;
class GroupMemberListData;

class IMConversationChangedDelegate {
public:
    virtual ~IMConversationChangedDelegate() = default;
    virtual void didConversationDidChanged() {}
};
class IMReceiveNewMessageDelegate {
public:
    virtual ~IMReceiveNewMessageDelegate() = default;
    virtual void didReceiveNewMessages(const std::vector<Ref<IMMessage>>&) {}
};
class IMDeliveredMessageDelegate {
public:
    virtual ~IMDeliveredMessageDelegate() = default;
    virtual void willDeliveryMessage(const Ref<IMMessage>&) {}
    virtual void didDeliveredMessage_errorCode_error(const Ref<IMMessage>&, long, const std::optional<std::string>&) {}
};
class IMCmdMessageDelegate {
public:
    virtual ~IMCmdMessageDelegate() = default;
    virtual void didReceiveCommand(const std::vector<Ref<IMMessage>>&) {}
};
class IMContactsChangedDelegate {
public:
    virtual ~IMContactsChangedDelegate() = default;
    virtual void didMyContactsChanged() {}
};
class IMNewGRoupNoticeDelegate {
public:
    virtual ~IMNewGRoupNoticeDelegate() = default;
    virtual void didNewGroupNotice() {}
};
class IMLoadMessageDelegate {
public:
    virtual ~IMLoadMessageDelegate() = default;
    virtual void didLoadMessages_conversation_hasMore(const std::vector<Ref<IMMessage>>&, const Ref<Conversation>&, bool) {}
    virtual void didPreLoadMessages_conversation(const std::vector<Ref<IMMessage>>&, const Ref<Conversation>&) {}
};
class IMRecentContactsDelegate {
public:
    virtual ~IMRecentContactsDelegate() = default;
    virtual void didLoadRecentContacts(const std::vector<Ref<User>>&) {}
};
class IMUserInfoChangedDelegate {
public:
    virtual ~IMUserInfoChangedDelegate() = default;
    virtual void didUserInfoChanged(const Ref<User>&) {}
};
class IMGroupProfileChangedDelegate {
public:
    virtual ~IMGroupProfileChangedDelegate() = default;
    virtual void didGroupProfileChanged(const Ref<Group>&) {}
};
class IMDisconnectionDelegate {
public:
    virtual ~IMDisconnectionDelegate() = default;
    virtual void didDisconnectionServer_errMsg(long, const std::string&) {}
};
class IMLoginLogoutDelegate {
public:
    virtual ~IMLoginLogoutDelegate() = default;
    virtual void didIMManagerLoginFinish() {}
    virtual void didIMManagerLogoutFinish() {}
};
class IMUnReadNumChangedDelegate {
public:
    virtual ~IMUnReadNumChangedDelegate() = default;
    virtual void didUnReadNumChanged_otherUnReadNum(long, long) {}
};

// Results of the group calls of the delegate road; the first argument is the error, absent
// on success.
class IMGroupManagerResultDelegate {
public:
    virtual ~IMGroupManagerResultDelegate() = default;
    virtual void onGetGroupProfileResult_groupId_group(const Ref<NSError>&, long, const Ref<Group>&) {}
    virtual void onGetGroupMemberResult_members(const Ref<NSError>&, const Ref<GroupMemberListData>&) {}
    virtual void onGetGroupMemberResult_members_page_groupId(const Ref<NSError>&, const Ref<GroupMemberListData>&, long, long) {}
    virtual void onGetGroupMemberResult_members_userRole_page_groupId(const Ref<NSError>&, const Ref<GroupMemberListData>&, long,
                                                                      long, long) {}
    virtual void onLeaveGroupResult_groupId(const Ref<NSError>&, long) {}
    virtual void onDisbandGroupResult_groupId(const Ref<NSError>&, long) {}
    virtual void onChangeGroupNameResult_newName_groupId(const Ref<NSError>&, const std::string&, long) {}
    virtual void onChangeMsgStatusResult_msgStatus_groupId(const Ref<NSError>&, long, long) {}
    virtual void onChangePushStatusResult_pushStatus_groupId(const Ref<NSError>&, long, long) {}
};

// A set that holds its members weakly; a freed member drops out by itself. Members are
// the delegate objects themselves (shared_ptr of the concrete object, aliased).
template <class P> class WeakDelegateSet {
public:
    void add(const std::shared_ptr<P>& member) {
        if (!member) return;
        prune();
        for (const auto& w : members_)
            if (!w.owner_before(member) && !member.owner_before(w)) return;
        members_.push_back(member);
    }
    void clear() { members_.clear(); }
    std::vector<std::shared_ptr<P>> snapshot() {
        prune();
        std::vector<std::shared_ptr<P>> out;
        for (const auto& w : members_)
            if (auto s = w.lock()) out.push_back(s);
        return out;
    }

private:
    void prune() {
        std::erase_if(members_, [](const std::weak_ptr<P>& w) { return w.expired(); });
    }
    std::vector<std::weak_ptr<P>> members_;
};
