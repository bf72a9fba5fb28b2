/*
 * Checks how a scanner skips, reads and stops, using one scanner per test. The checks share its
 * position, so moving or dropping a call changes what the later ones see.
 */
#include <gtest/gtest.h>

#include "platform/foundation/text/NSScanner.h"

namespace {

TEST(ScannerTest, ScansUpToStopsSkippingWhiteSpace) {
    auto scanner = NSScanner::scannerWithString("  名字 <b>x");
    std::string read;
    ASSERT_TRUE(scanner->scanUpToString("<", &read));
    EXPECT_EQ(read, "名字 ");
    // Two skipped spaces, two ideographs and one space give 2 + 2 + 1 = 5, so skipped text counts
    // though it is not read.
    EXPECT_EQ(scanner->scanLocation(), 5u);             // UTF-16 units
    EXPECT_FALSE(scanner->scanUpToString("<", &read));  // the stop text is right here
    EXPECT_TRUE(scanner->scanString("<", &read));
    EXPECT_FALSE(scanner->scanString(">", &read));
    ASSERT_TRUE(scanner->scanUpToString("<", &read));
    EXPECT_EQ(read, "b>x");
    EXPECT_TRUE(scanner->isAtEnd());
    EXPECT_FALSE(scanner->scanUpToString("<", &read));
}

TEST(ScannerTest, OnlySkippedCharactersLeftIsTheEnd) {
    auto scanner = NSScanner::scannerWithString("a \n\t");
    EXPECT_TRUE(scanner->scanString("a", nullptr));
    EXPECT_TRUE(scanner->isAtEnd());
    scanner->charactersToBeSkipped.reset();
    EXPECT_FALSE(scanner->isAtEnd());
    scanner->setScanLocation(0);
    EXPECT_EQ(scanner->scanLocation(), 0u);
}

}  // namespace
