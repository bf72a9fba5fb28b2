/*
 * Checks two services of the root object class: naming an object's class chain, and holding
 * associated objects under a key. The chain is compared from the dynamic class up to the root,
 * with a protocol base mixed in. For associated objects, a weak reference watches the value to
 * show when the owner lets it go.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"

namespace {

class ChainProtocol {
public:
    virtual ~ChainProtocol() = default;
};
class ChainAnimal : public NSObject {};
// A protocol named before the superclass is still a protocol: the superclass is the first
// base that is an object.
class ChainDog : public ChainProtocol, public ChainAnimal {};
class ChainPuppy : public ChainDog {};

TEST(ObjectTest, TheClassChainRunsThroughTheSuperclassesToTheRoot) {
    EXPECT_EQ(make<ChainPuppy>()->classNameChain(),
              (std::vector<std::string>{"ChainPuppy", "ChainDog", "ChainAnimal", "NSObject"}));
    EXPECT_EQ(make<NSObject>()->classNameChain(), (std::vector<std::string>{"NSObject"}));
    Ref<NSObject> seen = make<ChainDog>();
    EXPECT_EQ(seen->classNameChain().front(), "ChainDog") << "the dynamic class, not the reference's";
}

TEST(ObjectTest, AnAssociatedObjectIsKeptPerKeyAndReleasedWithItsObject) {
    // The address is the key. Both variables hold 0, so a lookup by content could not tell them
    // apart.
    static const char kFirst = 0, kSecond = 0;
    auto value = std::make_shared<std::string>("bar");
    Weak<std::string> watch = value;
    {
        auto object = make<ChainAnimal>();
        object->setAssociatedObject(&kFirst, value);
        // Leaves the object as the sole owner, so that the weak reference expires exactly when the
        // object drops the value.
        value.reset();
        EXPECT_EQ(*std::static_pointer_cast<std::string>(object->associatedObject(&kFirst)), "bar");
        EXPECT_FALSE(object->associatedObject(&kSecond));
        EXPECT_FALSE(make<ChainAnimal>()->associatedObject(&kFirst)) << "per object";
        object->setAssociatedObject(&kSecond, std::make_shared<int>(2));
        // Setting null clears this key; the value under the first key must survive it, as the
        // check on the weak reference shows.
        object->setAssociatedObject(&kSecond, nullptr);
        EXPECT_FALSE(object->associatedObject(&kSecond));
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired());
}

}  // namespace
