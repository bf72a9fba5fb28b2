#include <gtest/gtest.h>

#include "app/Base/Model/BannerModel.h"

// The picture address is the one field a banner cannot do without; the list keeps the others.
TEST(BannerModel, PictureAddressIsRequiredAndTheListSkipsBannersWithout) {
    Json list = Json::parse(R"([
        {"imgUrl": "http://img.example/a.png", "webUrl": "http://m.example/a", "name": "春季班", "type": "1",
         "data": {"id": 7}},
        {"webUrl": "http://m.example/b"},
        {"imgUrl": "banner_local"}
    ])");
    auto banners = BannerModel::initWithNSArrayDic(list);
    ASSERT_EQ(banners.size(), 2u);
    EXPECT_EQ(banners[0]->imgUrl, "http://img.example/a.png");
    EXPECT_EQ(banners[0]->webUrl, "http://m.example/a");
    EXPECT_EQ(banners[0]->name, "春季班");
    EXPECT_EQ(banners[0]->data["id"], 7);
    EXPECT_EQ(banners[1]->imgUrl, "banner_local");
    EXPECT_FALSE(banners[1]->webUrl);
    EXPECT_TRUE(BannerModel::initWithNSArrayDic(Json()).empty());
}
