/*
 * Runs the address book from the access question to the stored file: the helper asks, adds and
 * saves inside the answer, and a fresh book then reads the store back. One test grants access and
 * the other refuses it, and both check the file on disk as well as what the book returns. The
 * granted test also reads from the shared journal that asking came before saving.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "platform/foundation/storage/NSFileManager.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/sdk/addressbook/ABAddressBook.h"
#include "platform/sdk/journal/SDKJournal.h"
#include "platform/testing/PlatformTest.h"

class ABAddressBookTest : public PlatformTest {
protected:
    // Builds a new person on each call, so two saves never share one object. Both numbers carry
    // the same label, so a store that merged entries by label would lose one.
    Ref<ABPerson> servicePerson() {
        auto person = make<ABPerson>();
        person->lastName = "Quorvel";
        person->phones = make<ABMultiValue>();
        person->phones->addValueAndLabel("4006-123-456", "客户服务中心");
        person->phones->addValueAndLabel("010-6000-1234", "客户服务中心");
        return person;
    }
    // Asks for access and, on the answer's queue, adds and saves, as a caller does.
    bool saveAfterAccess(const Ref<ABPerson>& person, bool* granted) {
        // The answer comes on another thread while this one waits, so both flags are atomic.
        // onMain starts true, so an answer that never comes also fails the check below.
        std::atomic<bool> done{false}, onMain{true};
        auto book = ABAddressBook::create();
        book->requestAccess([&](bool ok, const Ref<NSError>&) {
            onMain = NSThread::isMainThread();
            *granted = ok;
            if (ok) {
                EXPECT_TRUE(book->addRecord(person));
                EXPECT_TRUE(book->save());
            }
            // Set last: the wait may end as soon as this is seen, and the results must be written
            // by then.
            done = true;
        });
        bool answered = runUntil([&] { return done.load(); });
        EXPECT_FALSE(onMain);
        return answered;
    }
};

TEST_F(ABAddressBookTest, PersonSavedAfterGrantedAccessIsReadBackFromTheStore) {
    bool granted = false;
    ASSERT_TRUE(saveAfterAccess(servicePerson(), &granted));
    ASSERT_TRUE(granted);
    ASSERT_TRUE(saveAfterAccess(servicePerson(), &granted));  // every save adds a new person

    EXPECT_TRUE(NSFileManager::defaultManager()->fileExistsAtPath(ABAddressBook::storePath()));
    auto people = ABAddressBook::create()->people();
    ASSERT_EQ(people.size(), 2u);
    EXPECT_NE(people[0]->recordID, people[1]->recordID);
    EXPECT_EQ(people[0]->firstName, "");
    EXPECT_EQ(people[0]->lastName, "Quorvel");
    ASSERT_NE(people[0]->phones, nullptr);
    ASSERT_EQ(people[0]->phones->count(), 2);
    EXPECT_EQ(people[0]->phones->entries[1].value, "010-6000-1234");
    EXPECT_EQ(people[0]->phones->entries[1].label, "客户服务中心");
    auto journal = SDKJournal::shared();
    EXPECT_LT(journal->indexOf("addressbook.requestAccess"), journal->indexOf("addressbook.save"));
}

TEST_F(ABAddressBookTest, RefusedAccessSavesNothing) {
    PermissionProvider::forKind(PermissionKindContacts)->grants = false;
    // Starts true so that only the answer can make it false.
    bool granted = true;
    ASSERT_TRUE(saveAfterAccess(servicePerson(), &granted));
    EXPECT_FALSE(granted);
    EXPECT_EQ(ABAddressBook::authorizationStatus(), PlatformAuthorizationDenied);

    // The platform refuses writes without access, whatever the caller does.
    auto book = ABAddressBook::create();
    Ref<NSError> error;
    EXPECT_FALSE(book->addRecord(servicePerson(), &error));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->code, kABOperationNotPermittedByUserError);
    EXPECT_FALSE(book->save());
    EXPECT_TRUE(book->people().empty());
    // A refused save must not leave even an empty file behind.
    EXPECT_FALSE(NSFileManager::defaultManager()->fileExistsAtPath(ABAddressBook::storePath()));
}
