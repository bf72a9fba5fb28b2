/*
 * Archives small object graphs, reads them back and compares them field by field, then checks
 * which inputs are refused. Two record classes cover the two ways of decoding, one by constructor
 * and one by an initWithCoder() that can fail. The fixture registers both with the unarchiver
 * before each test and builds the sample graph that the tests save, damage or bend into a cycle.
 */
#include <string>

#include "platform/foundation/NSData.h"
#include "platform/foundation/coding/NSKeyedArchiver.h"
#include "platform/foundation/coding/NSKeyedUnarchiver.h"
#include "platform/testing/PlatformTest.h"

namespace {

// Made by a decoding constructor.
class ArchProduct : public NSObject, public NSCoding {
public:
    ArchProduct() = default;
    // The product has no way to reject a record here: a missing productId simply becomes an empty
    // text. Refusal is left to the receipt's initWithCoder().
    explicit ArchProduct(NSCoder& coder)
        : productId(coder.decodeStringForKey("productId").value_or("")),
          productType(coder.decodeIntegerForKey("productType")),
          ext(coder.decodeJsonForKey("ext")) {}
    void encodeWithCoder(NSCoder& coder) override {
        coder.encodeString(productId, "productId");
        coder.encodeInteger(productType, "productType");
        coder.encodeJson(ext, "ext");
    }
    std::string productId;
    long productType = 0;
    Json ext;
};

// Made by initWithCoder, which rejects a record without a receipt.
class ArchReceipt : public NSObject, public NSCoding {
public:
    bool initWithCoder(NSCoder& coder) {
        auto bytes = coder.decodeBytesForKey("receipt");
        // Returning false makes the whole decode give nothing; the test with the key renamed to
        // "receipz" relies on it.
        if (!bytes) return false;
        receipt = *bytes;
        product = coder.decodeObjectOfClass<ArchProduct>("product");
        userId = coder.decodeStringForKey("userId");
        userRole = coder.decodeIntegerForKey("userRole");
        verified = coder.decodeBoolForKey("verified");
        amount = coder.decodeDoubleForKey("amount");
        // Decoding recurses here, since each related receipt runs this same method. The sample
        // ends the recursion with an inner receipt whose own list is empty.
        related = coder.decodeArrayOfObjectsOfClass<ArchReceipt>("related");
        return true;
    }
    void encodeWithCoder(NSCoder& coder) override {
        coder.encodeBytes(receipt, "receipt");
        coder.encodeObject(product, "product");
        // Written only when set, so that an unset userId comes back unset and not as an empty
        // text. The round trip checks this on the inner receipt.
        if (userId) coder.encodeString(*userId, "userId");
        coder.encodeInteger(userRole, "userRole");
        coder.encodeBool(verified, "verified");
        coder.encodeDouble(amount, "amount");
        coder.encodeObject(related, "related");
    }
    Bytes receipt;
    Ref<ArchProduct> product;
    std::optional<std::string> userId;
    long userRole = 0;
    bool verified = false;
    double amount = 0;
    std::vector<Ref<ArchReceipt>> related;
};

// Lacks NSCoding on purpose: it is the root object that the archiver has to refuse.
class NotCoding : public NSObject {};

class ArchiverTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // Archives name their classes as text, so the unarchiver must know both before a test
        // decodes. A name it does not know, such as "UnknownClass" below, gives nothing.
        NSKeyedUnarchiver::setClass<ArchProduct>();
        NSKeyedUnarchiver::setClass<ArchReceipt>();
    }
    static Ref<ArchReceipt> sample() {
        auto r = make<ArchReceipt>();
        // The bytes 0 and 0xFF would not survive handling as a terminated string or as UTF-8, so
        // they show that the data is kept as raw bytes.
        r->receipt = {0, 0xFF, 'r'};
        r->product = make<ArchProduct>();
        r->product->productId = "coin.60";
        r->product->productType = 2;
        r->product->ext = Json{{"note", "学币"}, {"n", 60}};
        r->userId = "u-1";
        r->userRole = 6;
        r->verified = true;
        r->amount = 6.5;
        // Only the receipt is set, which leaves the product null and the userId unset. The graph
        // thus holds both the filled and the absent form of these fields.
        auto inner = make<ArchReceipt>();
        inner->receipt = {1};
        r->related = {inner};
        return r;
    }
    static Bytes bytes(const std::string& text) { return Bytes(text.begin(), text.end()); }
};

TEST_F(ArchiverTest, ObjectGraphsRoundTripThroughAFile) {
    std::string path = home() + "/Library/receipts.archive";
    ASSERT_TRUE(NSKeyedArchiver::archiveRootObject(Ref<NSObject>(sample()), path));
    auto back = cast<ArchReceipt>(NSKeyedUnarchiver::unarchiveObjectWithFile(path));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->receipt, (Bytes{0, 0xFF, 'r'}));
    ASSERT_TRUE(back->product);
    EXPECT_EQ(back->product->productId, "coin.60");
    EXPECT_EQ(back->product->productType, 2);
    EXPECT_EQ(back->product->ext, (Json{{"note", "学币"}, {"n", 60}}));
    EXPECT_EQ(back->userId, "u-1");
    EXPECT_EQ(back->userRole, 6);
    EXPECT_TRUE(back->verified);
    // 6.5 has an exact binary form, so comparing for equality is sound here; a value such as 0.1
    // would rest on how the number is printed and parsed.
    EXPECT_EQ(back->amount, 6.5);
    ASSERT_EQ(back->related.size(), 1u);
    EXPECT_EQ(back->related[0]->receipt, Bytes{1});
    // The absent fields of the inner receipt must stay absent and not turn into empty objects or
    // texts.
    EXPECT_FALSE(back->related[0]->userId);
    EXPECT_FALSE(back->related[0]->product);
}

TEST_F(ArchiverTest, ListsAndDictionariesOfRecordsAreRoots) {
    std::vector<Ref<ArchReceipt>> list = {sample(), sample()};
    auto data = NSKeyedArchiver::archivedDataWithRootObject(list);
    ASSERT_TRUE(data);
    auto back = NSKeyedUnarchiver::unarchiveArrayWithData<ArchReceipt>(*data);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->size(), 2u);

    std::map<std::string, Ref<ArchProduct>> byUser = {{"u-1", sample()->product}};
    auto dictData = NSKeyedArchiver::archivedDataWithRootObject(byUser);
    ASSERT_TRUE(dictData);
    auto dict = NSKeyedUnarchiver::unarchiveDictionaryWithData<ArchProduct>(*dictData);
    ASSERT_TRUE(dict && dict->count("u-1"));
    EXPECT_EQ(dict->at("u-1")->productId, "coin.60");
    // An empty JSON array is well-formed but is no archive, so the answer is no list at all, which
    // a caller can tell from an empty list.
    EXPECT_FALSE(NSKeyedUnarchiver::unarchiveArrayWithData<ArchReceipt>(bytes("[]")));
}

TEST_F(ArchiverTest, DamagedOrForeignInputGivesNothing) {
    auto goodBytes = *NSKeyedArchiver::archivedDataWithRootObject(Ref<NSObject>(sample()));
    std::string text(goodBytes.begin(), goodBytes.end());
    // Changes the first occurrence only. If the archive no longer contains the text looked for,
    // find() gives npos and replace() throws, so a changed format fails the test instead of
    // leaving the input undamaged.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = text;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    std::string deep = R"({"$archiver":"NSKeyedArchiver","$top":{"root":)";
    for (int i = 0; i < 300; ++i) deep += R"({"$class":"ArchReceipt","$fields":{"receipt":{"$data":""},"product":)";
    const std::string inputs[] = {
        "",
        "not json",
        "[1,2,3]",
        R"({"$archiver":"Other","$top":{}})",
        R"({"$archiver":"NSKeyedArchiver","$top":{}})",
        R"({"$archiver":"NSKeyedArchiver","$top":{"root":{"$class":"ArchReceipt","$fields":5}}})",
        text.substr(0, text.size() / 2),
        replaced("\"ArchReceipt\"", "\"UnknownClass\""),
        replaced("\"receipt\"", "\"receipz\""),          // initWithCoder rejects it
        replaced("\"ArchProduct\"", "\"NoSuchThing\""),  // a nested object that cannot be made
        deep,
    };
    for (const auto& input : inputs)
        EXPECT_FALSE(NSKeyedUnarchiver::unarchiveObjectWithData(bytes(input))) << input.substr(0, 80);
    EXPECT_FALSE(NSKeyedUnarchiver::unarchiveObjectWithFile(home() + "/missing"));
    // The untouched bytes still decode, which ties the refusals above to the damage and not to the
    // sample or the class registration.
    EXPECT_TRUE(NSKeyedUnarchiver::unarchiveObjectWithData(goodBytes));
}

TEST_F(ArchiverTest, ObjectsThatCannotBeArchivedAreRefused) {
    EXPECT_FALSE(NSKeyedArchiver::archivedDataWithRootObject(make<NotCoding>()));
    auto loop = sample();
    loop->related = {loop};  // a cycle never ends
    EXPECT_FALSE(NSKeyedArchiver::archivedDataWithRootObject(Ref<NSObject>(loop)));
    // Takes away the object's reference to itself, which would otherwise keep it alive after the
    // test.
    loop->related.clear();

    std::string path = home() + "/Library/kept.archive";
    // A good archive is put in place first, so the refused write that follows has something it
    // could destroy.
    ASSERT_TRUE(NSKeyedArchiver::archiveRootObject(Ref<NSObject>(sample()), path));
    EXPECT_FALSE(NSKeyedArchiver::archiveRootObject(Ref<NSObject>(make<NotCoding>()), path));
    EXPECT_TRUE(NSKeyedUnarchiver::unarchiveObjectWithFile(path));  // the old archive is still there
}

}  // namespace
