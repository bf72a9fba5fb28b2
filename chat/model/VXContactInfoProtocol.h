#pragma once
// What any row of a conversation or contact list can say about the person or group behind it.
// Lists and the chat screen branch on the contact type: the user's IM role (0 teacher,
// 2 student, 6 institution, 7 customer service, 100 system secretary, -1 visitor), 1001 for a
// group, 1002 for anything else.

#include <cstdint>
#include <optional>
#include <string>

class VXContactInfoProtocol {
public:
    static constexpr int64_t kContactTypeGroup = 1001;
    static constexpr int64_t kContactTypeOther = 1002;

    virtual ~VXContactInfoProtocol() = default;
    // A remark name when one is set, else the name.
    virtual std::string getContactName() const = 0;
    // An image URL, or the name of an image the app ships.
    virtual std::string getContactAvatar() const = 0;
    virtual int64_t getContactTime() const = 0;  // 0 when the row shows no time
    // The row's second line (a preview), or none.
    virtual std::optional<std::string> getContactContentAttr() const = 0;
    virtual int64_t getContactType() const = 0;
    virtual int64_t getContactId() const = 0;
    virtual std::optional<std::string> getContactHeader() const = 0;
    virtual std::string getContactNickName() const { return {}; }
    virtual std::string getContactRemarkName() const { return {}; }
};
