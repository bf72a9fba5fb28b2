/*
 * Builds the JSON replies of four POST routes from constant tables and a gazetteer. The demo
 * teachers are stored as kilometre offsets, so the two teacher routes can place them around
 * whatever centre a request gives, while the area route picks rows by parent and level and the
 * geocoder looks up an address. Request fields arrive as text, and number() turns the numeric ones
 * into doubles. The builders return a whole body with code, message and result, which the lambdas
 * in installLocationRoutes dump into the reply.
 */
#include "sandbox/api/teachers/LocationRoutes.h"

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/location/Gazetteer.h"
#include "sandbox/SandboxPictures.h"
#include "sandbox/SandboxServer.h"

namespace {
using nlohmann::json;

struct DemoTeacher {
    const char* number;
    const char* name;
    const char* subject;
    long subjectId;
    int sex;             // 0 female, 1 male
    double north, east;  // kilometres from the asked centre
    const char* avatar;
};

// The teachers of the demo city, placed around whatever centre is asked for.
const std::vector<DemoTeacher>& teachers() {
    static const std::vector<DemoTeacher> list = {
        {"80001", "王雅琴", "数学", 100, 0, 0.4, 0.3, "avatar/teacher-11.png"},
        {"80002", "李明轩", "英语", 101, 1, -0.6, 0.8, "avatar/teacher-12.png"},
        {"80003", "张思远", "数学", 100, 1, 1.1, -0.5, "avatar/teacher-13.png"},
        {"80004", "刘晓燕", "语文", 102, 0, -1.3, -1.0, "avatar/teacher-14.png"},
        {"80005", "陈子涵", "物理", 103, 1, 0.2, 1.6, "avatar/teacher-15.png"},
        {"80006", "赵可欣", "钢琴", 105, 0, 2.2, 0.9, "avatar/teacher-16.png"},
        {"80007", "孙浩然", "数学", 100, 1, -2.0, 1.8, "avatar/teacher-17.png"},
        {"80008", "周婉婷", "英语", 101, 0, 1.7, -2.1, "avatar/teacher-18.png"},
    };
    return list;
}

// std::stod throws on an empty or non-numeric field and on a value out of range. These all become
// 0, so a caller can't tell them from a real 0. Text after a leading number is ignored: "3km"
// reads as 3.
double number(const SandboxRequest& r, const char* field) {
    try {
        return std::stod(r.field(field));
    } catch (...) {
        return 0;
    }
}

json aroundTeacher(const SandboxServer& server, const SandboxRequest& r) {
    double lat = number(r, "lat"), lng = number(r, "lng"), radius = number(r, "radius");
    // A missing, unreadable, zero or negative radius becomes 3 km, which takes in all eight
    // teachers, the farthest being about 2.7 km away. A radius of 2 keeps the first five.
    if (radius <= 0) radius = 3;
    std::string course = r.field("course"), sex = r.field("sex");
    bool map = r.field("is_map") == "1";
    // Degrees per kilometre. A degree of latitude is about 111.32 km; a degree of longitude
    // shrinks with the cosine of the latitude, so at 60 degrees north the same distance east takes
    // twice as many degrees.
    double kmLat = 1 / 111.32, kmLng = 1 / (111.32 * std::cos(lat * M_PI / 180));
    json list = json::array();
    for (const auto& t : teachers()) {
        // The row's index in the table, taken from its address. This needs t to stay a reference
        // into the vector. The flags below derive from it, so a teacher keeps the same badges
        // whichever filters are set.
        const int i = static_cast<int>(&t - teachers().data());
        if (!course.empty() && course != std::to_string(t.subjectId)) continue;
        if (!sex.empty() && sex != std::to_string(t.sex)) continue;
        // The offsets alone give the distance, so the centre doesn't change who is found. The
        // first teacher, 0.4 km north and 0.3 km east, is 0.5 km away and shown as about 500
        // metres.
        double distance = std::hypot(t.north, t.east);
        if (distance > radius) continue;
        list.push_back(
            {{"number", t.number},
             {"name", t.name},
             {"course", t.subject},
             {"show_subject", t.subject},
             {"avatar_url", SandboxPictures::url(server, t.avatar)},
             {"school_age", "5"},
             {"min_price", "150"},
             {"teacher_type", "1"},
             {"short_introduce", "耐心细致，擅长激发学习兴趣"},
             {"show_distance", std::to_string(static_cast<int>(distance * 1000)) + "m"},
             {"latitude", std::to_string(lat + t.north * kmLat)},
             {"longitude", std::to_string(lng + t.east * kmLng)},
             {"detail_url", ""},
             {"is_online", i % 2 == 0 ? "1" : "0"},
             {"has_video", i % 3 == 0 ? "1" : "0"},
             {"has_course", i == 5 ? "0" : "1"},
             {"top_icon_list", i % 3 == 1 ? json::array({SandboxPictures::url(server, "badge/medal-gold.png")}) : json::array()},
             {"right_icon_list",
              i % 2 == 1 ? json::array({{{"url", SandboxPictures::url(server, "badge/cert.png")}}}) : json::array()},
             {"market", i == 0 ? json{{"tag_name", "限时优惠"}} : json::object()},
             {"footer_item_list", json::array({std::string(t.subject) + "辅导", i % 2 ? "上门授课" : "在线授课"})},
             {"free_course_count", std::to_string(i % 3)},
             // The last two stand for teachers of other cities.
             {"is_local", i < 6 ? "1" : "0"}});
    }
    json result{{"teacher_list", list}, {"has_more", false}, {"next_cursor", 1}};
    if (map) {
        // The 12 added here is the sum of the two clusters below, 7 and 5. Change them together,
        // or the totals no longer match the map.
        result["total_number"] = list.size() + 12;
        result["map_total_number"] = list.size() + 12;
        // The clusters sit at fixed offsets from the centre and ignore the subject, sex and radius
        // filters.
        result["group_teacher_list"] = json::array(
            {{{"count", "7"}, {"lat", std::to_string(lat + 0.9 * kmLat)}, {"lng", std::to_string(lng - 1.4 * kmLng)}},
             {{"count", "5"}, {"lat", std::to_string(lat - 1.5 * kmLat)}, {"lng", std::to_string(lng + 0.4 * kmLng)}}});
    }
    return json{{"code", 1}, {"message", ""}, {"result", result}};
}

json areaList(const SandboxRequest& r) {
    // Provinces, their cities and the districts of the demo cities; subway lines (level 4) of
    // the demo city for the search filters.
    struct Area {
        long parent, id, level;
        const char* name;
    };
    static const std::vector<Area> areas = {
        {0, 110000, 1, "北京"},
        {0, 310000, 1, "上海"},
        {0, 440000, 1, "广东省"},
        {110000, 110100, 2, "北京"},
        {310000, 310100, 2, "上海"},
        {440000, 440100, 2, "广州市"},
        {440000, 440300, 2, "深圳市"},
        {110100, 110101, 3, "东城区"},
        {110100, 110102, 3, "西城区"},
        {110100, 110105, 3, "朝阳区"},
        {110100, 110106, 3, "丰台区"},
        {110100, 110108, 3, "海淀区"},
        {110100, 110114, 3, "昌平区"},
        {440300, 440305, 3, "南山区"},
        {440300, 440304, 3, "福田区"},
        {110100, 910001, 4, "地铁1号线"},
        {110100, 910002, 4, "地铁2号线"},
        {110100, 910010, 4, "地铁10号线"},
        {110100, 910013, 4, "地铁13号线"},
    };
    // A missing "p_id" reads as 0, the parent of the provinces. A missing level also reads as 0,
    // which no row has, so the list comes back empty.
    long parent = static_cast<long>(number(r, "p_id")), level = static_cast<long>(number(r, "level"));
    // Takes the level as an argument because a request for level 3 runs it twice, for districts
    // and for subway lines under the same parent. 440300 has two districts and no lines, so its
    // "subway_list" is an empty array.
    auto listOf = [&](long wanted) {
        json list = json::array();
        for (const auto& a : areas)
            if (a.parent == parent && a.level == wanted) list.push_back({{"id", a.id}, {"name", a.name}, {"level", a.level}});
        return list;
    };
    json result{{"area_list", listOf(level)}};
    // A city's districts come with its subway lines (the teaching-range filter).
    if (level == 3) result["subway_list"] = listOf(4);
    return json{{"code", 1}, {"message", ""}, {"result", result}};
}
// The marketplace's geocoder: the point of the most specific place the address names, with a
// confidence that is 0 when only a city is recognised.
json geocoder(const SandboxRequest& r) {
    // Made on the first geocoding request and kept for later ones.
    static const Ref<Gazetteer> places = make<Gazetteer>();
    auto found = places->geocode(r.field("address"), "");
    if (!found) return json{{"code", 2}, {"message", "地址解析失败"}, {"result", json::object()}};
    int confidence = found->level == GazetteerEntry::Place ? 80 : found->level == GazetteerEntry::District ? 50 : 0;
    return json{
        {"code", 1},
        {"message", ""},
        {"result",
         {{"location", {{"lat", found->location.latitude}, {"lng", found->location.longitude}}}, {"confidence", confidence}}}};
}
}  // namespace

// The two teacher routes capture the server by reference to build picture addresses, so it must
// outlive its handlers. The geocoder and the area list need no server.
void installLocationRoutes(SandboxServer& server) {
    server.route("POST", "/lbs/aroundTeacher",
                 [&server](const SandboxRequest& r) { return SandboxReply::json(aroundTeacher(server, r).dump()); });
    server.route("POST", "/search/teacher",
                 [&server](const SandboxRequest& r) { return SandboxReply::json(aroundTeacher(server, r).dump()); });
    server.route("POST", "/lbs/geocoder", [](const SandboxRequest& r) { return SandboxReply::json(geocoder(r).dump()); });
    server.route("POST", "/area/getList", [](const SandboxRequest& r) { return SandboxReply::json(areaList(r).dump()); });
}
