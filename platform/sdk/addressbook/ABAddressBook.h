#pragma once
// The phone's address book: access is asked of the contacts permission provider and answered
// on a queue of the platform (not the main one); people with names and labelled multi-value
// phone lists are added to a book and written to the store by save. The store is one JSON
// file under the home (Library/AddressBook/AddressBook.json), replaced atomically on each
// save. Without granted access, adding and saving fail and the store is left as it is.

#include <functional>
#include <string>
#include <vector>

#include "platform/foundation/NSError.h"
#include "platform/foundation/NSObject.h"
#include "platform/permissions/PermissionProvider.h"

inline constexpr const char* ABAddressBookErrorDomain = "ABAddressBookErrorDomain";
enum : long { kABOperationNotPermittedByUserError = 1, kABOperationNotPermittedByStoreError = 0 };

class ABMultiValue : public NSObject {
public:
    struct Entry {
        std::string value, label;
    };
    void addValueAndLabel(const std::string& value, const std::string& label) { entries.push_back({value, label}); }
    long count() const { return static_cast<long>(entries.size()); }
    std::vector<Entry> entries;
};

class ABPerson : public NSObject {
public:
    std::string firstName, lastName;
    Ref<ABMultiValue> phones;  // nil: no phone list
    long recordID = -1;        // given on save
};

class ABAddressBook : public NSObject {
public:
    static Ref<ABAddressBook> create() { return make<ABAddressBook>(); }
    static PlatformAuthorizationStatus authorizationStatus();

    using AccessCompletion = std::function<void(bool granted, const Ref<NSError>& error)>;
    // Answers on a background queue of the platform.
    void requestAccess(AccessCompletion completion);

    bool addRecord(const Ref<ABPerson>& person, Ref<NSError>* error = nullptr);
    bool hasUnsavedChanges() const { return !pending_.empty(); }
    bool save(Ref<NSError>* error = nullptr);
    // Everyone in the store, in the order they were saved.
    std::vector<Ref<ABPerson>> people() const;

    static std::string storePath();

private:
    std::vector<Ref<ABPerson>> pending_;
};
