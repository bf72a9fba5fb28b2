/*
 * Checks the rectangle, affine and 3D transform functions against results worked out by hand.
 * Whole-number results are compared exactly, while those that pass through a rotation or an
 * inverse are mostly compared within a small tolerance. The cases also fix the edge behaviour that
 * callers meet: negative sizes, touching edges, null rectangles and transforms without an inverse.
 */
#include <gtest/gtest.h>

#include "platform/uikit/CGGeometry.h"

namespace {
// Compares field by field within 1e-9, because the sine and cosine of a quarter turn are not exact
// in floating point.
void expectNear(CGRect a, CGRect b) {
    EXPECT_NEAR(a.origin.x, b.origin.x, 1e-9);
    EXPECT_NEAR(a.origin.y, b.origin.y, 1e-9);
    EXPECT_NEAR(a.size.width, b.size.width, 1e-9);
    EXPECT_NEAR(a.size.height, b.size.height, 1e-9);
}
}  // namespace

TEST(Geometry, RectFunctionsStandardiseNegativeSizes) {
    // A negative size extends back from the origin: x runs from 10 - 4 = 6 to 10 and y from 10 - 6
    // = 4 to 10.
    CGRect r = CGRectMake(10, 10, -4, -6);
    EXPECT_EQ(CGRectGetMinX(r), 6);
    EXPECT_EQ(CGRectGetMaxY(r), 10);
    EXPECT_TRUE(CGRectContainsPoint(r, CGPointMake(7, 5)));
    // Max edges are outside, as the platform counts them.
    EXPECT_FALSE(CGRectContainsPoint(CGRectMake(0, 0, 10, 10), CGPointMake(10, 5)));
}

TEST(Geometry, IntersectionAndUnion) {
    struct Case {
        CGRect a, b;
        // Stated apart from the intersection, because rectangles that share just the edge x = 10
        // do not intersect and still give a zero-width rectangle there, not CGRectNull.
        bool intersects;
        CGRect intersection;
    } cases[] = {
        {CGRectMake(0, 0, 10, 10), CGRectMake(5, 5, 10, 10), true, CGRectMake(5, 5, 5, 5)},
        {CGRectMake(0, 0, 10, 10), CGRectMake(10, 0, 5, 5), false, CGRectMake(10, 0, 0, 5)},  // touching edge
        {CGRectMake(0, 0, 10, 10), CGRectMake(20, 20, 5, 5), false, CGRectNull},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CGRectIntersectsRect(c.a, c.b), c.intersects);
        EXPECT_TRUE(CGRectEqualToRect(CGRectIntersection(c.a, c.b), c.intersection))
            << NSStringFromCGRect(CGRectIntersection(c.a, c.b));
    }
    // The null rectangle adds nothing to a union; it is not treated as an empty rectangle at the
    // origin, which would stretch the result.
    EXPECT_EQ(CGRectUnion(CGRectNull, CGRectMake(1, 2, 3, 4)), CGRectMake(1, 2, 3, 4));
    EXPECT_EQ(CGRectUnion(CGRectMake(0, 0, 1, 1), CGRectMake(4, 4, 1, 1)), CGRectMake(0, 0, 5, 5));
    // Taking 3 from both sides of a width of 4 would leave -2, and that gives the null rectangle.
    EXPECT_TRUE(CGRectIsNull(CGRectInset(CGRectMake(0, 0, 4, 4), 3, 0)));
}

TEST(Geometry, AffineTransformsComposeInOrderAndInvert) {
    // Scale then translate: the translation is not scaled.
    CGAffineTransform t = CGAffineTransformConcat(CGAffineTransformMakeScale(2, 2), CGAffineTransformMakeTranslation(10, 0));
    // (1, 1) is scaled to (2, 2) and then moved by 10 to (12, 2).
    EXPECT_EQ(CGPointApplyAffineTransform(CGPointMake(1, 1), t), CGPointMake(12, 2));
    // CGAffineTransformTranslate applies the translation first.
    CGAffineTransform u = CGAffineTransformTranslate(CGAffineTransformMakeScale(2, 2), 10, 0);
    // (1, 1) is moved to (11, 1) first and then doubled to (22, 2), so the move counts twice.
    EXPECT_EQ(CGPointApplyAffineTransform(CGPointMake(1, 1), u), CGPointMake(22, 2));
    CGPoint back = CGPointApplyAffineTransform(CGPointApplyAffineTransform(CGPointMake(3, 7), t), CGAffineTransformInvert(t));
    EXPECT_NEAR(back.x, 3, 1e-9);
    EXPECT_NEAR(back.y, 7, 1e-9);
    // A quarter turn maps the rectangle's bounding box.
    expectNear(CGRectApplyAffineTransform(CGRectMake(0, 0, 4, 2), CGAffineTransformMakeRotation(M_PI / 2)),
               CGRectMake(-2, 0, 2, 4));
    // Singular: unchanged rather than infinities.
    EXPECT_EQ(CGAffineTransformInvert(CGAffineTransformMakeScale(0, 1)), CGAffineTransformMakeScale(0, 1));
}

TEST(Geometry, Transform3DRoundTripsAffine) {
    CGAffineTransform a = CGAffineTransformRotate(CGAffineTransformMakeTranslation(5, 6), 0.3);
    CATransform3D t = CATransform3DMakeAffineTransform(a);
    EXPECT_TRUE(CATransform3DIsAffine(t));
    EXPECT_EQ(CATransform3DGetAffineTransform(t), a);
    // The z scale of 1 and z translation of 0 keep this matrix affine, so it can be compared with
    // the same steps done in 2D.
    CATransform3D s = CATransform3DConcat(CATransform3DMakeScale(2, 3, 1), CATransform3DMakeTranslation(1, 1, 0));
    EXPECT_EQ(CATransform3DGetAffineTransform(s),
              CGAffineTransformConcat(CGAffineTransformMakeScale(2, 3), CGAffineTransformMakeTranslation(1, 1)));
    // A turn about the x axis mixes y with z, which a 2D transform cannot express.
    EXPECT_FALSE(CATransform3DIsAffine(CATransform3DMakeRotation(0.5, 1, 0, 0)));
}
