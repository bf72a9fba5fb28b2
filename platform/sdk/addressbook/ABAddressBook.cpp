#include "platform/sdk/addressbook/ABAddressBook.h"

#include <mutex>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSData.h"
#include "platform/foundation/storage/NSFileManager.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/sdk/journal/SDKJournal.h"

namespace {
// Saves may come from any queue; one store file, one writer at a time.
std::mutex storeMutex;

Ref<PermissionProvider> provider() { return PermissionProvider::forKind(PermissionKindContacts); }

bool permitted(Ref<NSError>* error) {
    auto status = provider()->status;
    if (status == PlatformAuthorizationAuthorized || status == PlatformAuthorizationAuthorizedWhenInUse) return true;
    if (error)
        *error = NSError::errorWithDomain(ABAddressBookErrorDomain, kABOperationNotPermittedByUserError,
                                          "The operation couldn't be completed: access to the address book is not granted.");
    return false;
}

Json readStore() {
    Json store = Json::object();
    if (auto data = NSDataWithContentsOfFile(ABAddressBook::storePath())) {
        auto parsed = NSJSONSerialization::JSONObjectWithData(*data);
        if (parsed && parsed->is_object()) store = *parsed;
    }
    if (!store["people"].is_array()) store["people"] = Json::array();
    return store;
}
}  // namespace

std::string ABAddressBook::storePath() {
    return NSStringByAppendingPathComponent(NSHomeDirectory(), "Library/AddressBook/AddressBook.json");
}

PlatformAuthorizationStatus ABAddressBook::authorizationStatus() { return provider()->status; }

void ABAddressBook::requestAccess(AccessCompletion completion) {
    SDKJournal::shared()->record("addressbook", "requestAccess");
    provider()->requestAccess("access", [completion](bool granted, const Json&) {
        if (!completion) return;
        completion(granted, granted ? nullptr
                                    : NSError::errorWithDomain(ABAddressBookErrorDomain, kABOperationNotPermittedByUserError,
                                                               "access denied"));
    });
}

bool ABAddressBook::addRecord(const Ref<ABPerson>& person, Ref<NSError>* error) {
    SDKJournal::shared()->record("addressbook", "addRecord");
    if (!person || !permitted(error)) return false;
    pending_.push_back(person);
    return true;
}

bool ABAddressBook::save(Ref<NSError>* error) {
    SDKJournal::shared()->record("addressbook", "save");
    if (!permitted(error)) return false;
    std::lock_guard lock(storeMutex);
    Json store = readStore();
    long nextId = jsonLong(store, "nextId", 1);
    for (auto& person : pending_) {
        Json phones = Json::array();
        if (person->phones)
            for (auto& e : person->phones->entries) phones.push_back({{"value", e.value}, {"label", e.label}});
        person->recordID = nextId++;
        store["people"].push_back(
            {{"id", person->recordID}, {"firstName", person->firstName}, {"lastName", person->lastName}, {"phones", phones}});
    }
    store["nextId"] = nextId;
    std::string folder = ABAddressBook::storePath().substr(0, ABAddressBook::storePath().rfind('/'));
    NSFileManager::defaultManager()->createDirectoryAtPath(folder, true);
    if (!NSStringWriteToFile(store.dump(2), storePath(), true)) {
        if (error)
            *error = NSError::errorWithDomain(ABAddressBookErrorDomain, kABOperationNotPermittedByStoreError,
                                              "The address book store could not be written.");
        return false;
    }
    pending_.clear();
    return true;
}

std::vector<Ref<ABPerson>> ABAddressBook::people() const {
    std::lock_guard lock(storeMutex);
    std::vector<Ref<ABPerson>> out;
    const Json store = readStore();
    for (const auto& p : store["people"]) {
        auto person = make<ABPerson>();
        person->recordID = jsonLong(p, "id", -1);
        person->firstName = jsonString(p, "firstName");
        person->lastName = jsonString(p, "lastName");
        if (const Json& phones = jsonArray(p, "phones"); phones.is_array()) {
            person->phones = make<ABMultiValue>();
            for (const auto& e : phones) person->phones->addValueAndLabel(jsonString(e, "value"), jsonString(e, "label"));
        }
        out.push_back(person);
    }
    return out;
}
