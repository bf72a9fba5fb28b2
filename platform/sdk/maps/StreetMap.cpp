/*
 * Turns a JSON street file into projected points and paints them under a given map rect. Loading
 * fills four lists, with one point budget running through all of them. Drawing loads on demand,
 * derives one scale from the visible rect and the view bounds, skips areas and roads whose boxes
 * miss the view, and paints back to front: land, parks, water, roads, labels. The lists and the
 * loaded flag are the only state kept between drawings.
 */
#include "platform/sdk/maps/StreetMap.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/drawing/CGContext.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/UIFont.h"

namespace {
// How a road class is drawn: its ground width, kept between a hairline that still reads and a
// band that does not swallow the blocks; the casing is the darker edge around the fill.
struct RoadStyle {
    double metres, minPoints, maxPoints, fromZoom;
    unsigned fill, casing;
};
// Indexed by RoadClass, so the rows must keep the enum's order: Expressway, Major, Minor, Lane.
constexpr RoadStyle kStyles[] = {
    {40, 3.0, 24, 0, StreetMap::kExpresswayColor, 0xE0A04A},
    {26, 2.4, 18, 9, StreetMap::kMajorColor, 0xE3C47E},
    {14, 1.8, 14, StreetMap::kDetailZoom, StreetMap::kMinorColor, 0xD9D2C5},
    {7, 1.4, 8, StreetMap::kLaneZoom, StreetMap::kMinorColor, 0xE2DCD0},
};
constexpr CGFloat kCasing = 1.5;  // points of edge around a road's fill, both sides together
// Labels stand on a pale halo that is not the minor roads' white, so the two never mix up.
constexpr unsigned kHaloColor = 0xFAF8F4;

void setFill(CGContextRef ctx, unsigned rgb) {
    CGContextSetRGBFillColor(ctx, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, 1);
}
void setStroke(CGContextRef ctx, unsigned rgb) {
    CGContextSetRGBStrokeColor(ctx, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, 1);
}
Ref<UIColor> color(unsigned rgb) {
    return UIColor::colorWithRed(((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, 1);
}

// Touching edges count as a hit, and so does a box with no height. A road running exactly east to
// west has such a box and would vanish under a stricter test.
bool intersects(const MapRect& a, const MapRect& b) {
    return a.origin.x <= b.origin.x + b.size.width && b.origin.x <= a.origin.x + a.size.width &&
           a.origin.y <= b.origin.y + b.size.height && b.origin.y <= a.origin.y + a.size.height;
}
MapRect outset(const MapRect& r, double by) {
    return {{r.origin.x - by, r.origin.y - by}, {r.size.width + 2 * by, r.size.height + 2 * by}};
}

// A [latitude, longitude] pair on the flat map; false for anything else or a point off it.
bool readPoint(const Json& j, MapPoint& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    CLLocationCoordinate2D c{j[0].get<double>(), j[1].get<double>()};
    if (!CLLocationCoordinate2DIsValid(c) || std::abs(c.latitude) > kMapMaxLatitude) return false;
    out = MapPointForCoordinate(c);
    return true;
}

// A feature's points and their bounds; false when one is bad, too few, or the budget is spent.
bool readPoints(const Json& feature, size_t least, size_t& budget, std::vector<MapPoint>& points, MapRect& bounds) {
    const Json& list = jsonArray(feature, "points");
    // The size is held against the budget first, which also keeps the unsigned subtraction below
    // from wrapping. With 10 points left a feature of 12 is refused, while a later one of 8 still
    // fits.
    if (!list.is_array() || list.size() < least || list.size() > budget) return false;
    points.clear();
    // Starting from the infinities lets the first point set all four limits; callers ask for at
    // least two points, so they end up finite.
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const auto& p : list) {
        MapPoint m;
        if (!readPoint(p, m)) return false;
        points.push_back(m);
        minX = std::min(minX, m.x), maxX = std::max(maxX, m.x), minY = std::min(minY, m.y), maxY = std::max(maxY, m.y);
    }
    budget -= points.size();
    bounds = {{minX, minY}, {maxX - minX, maxY - minY}};
    return true;
}

void readAreas(const Json& root, const char* key, size_t& budget, std::vector<StreetMap::Area>& out) {
    const Json& list = jsonArray(root, key);
    if (!list.is_array()) return;
    for (const auto& f : list) {
        StreetMap::Area area;
        if (readPoints(f, 3, budget, area.points, area.bounds)) out.push_back(std::move(area));
    }
}
}  // namespace

Ref<StreetMap> StreetMap::shared() { return Singletons::shared<StreetMap>(); }

void StreetMap::ensureLoaded() {
    // loadFile sets loaded_ even when it fails, so a missing file is tried once and not on every
    // drawing. A file loaded by hand beforehand stays too.
    if (!loaded_) loadFile(Settings::resourcesPath() + "/streetmap.json");
}

const std::vector<StreetMap::Road>& StreetMap::roads() { return ensureLoaded(), roads_; }
const std::vector<StreetMap::Area>& StreetMap::water() { return ensureLoaded(), water_; }
const std::vector<StreetMap::Area>& StreetMap::parks() { return ensureLoaded(), parks_; }
const std::vector<StreetMap::Label>& StreetMap::labels() { return ensureLoaded(), labels_; }

bool StreetMap::loadFile(const std::string& path) {
    loaded_ = true;
    // Emptied before any check, so each early return below leaves no streets rather than the
    // former ones.
    roads_.clear(), water_.clear(), parks_.clear(), labels_.clear();
    std::error_code error;
    auto size = std::filesystem::file_size(path, error);
    if (error || size > kMaxFileBytes) return false;
    std::ifstream in(path, std::ios::binary);
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and fails the next check.
    Json root = Json::parse(in, nullptr, false);
    if (!root.is_object()) return false;
    // Spent by roads, water, parks and labels in that order, so the later kinds go short first.
    size_t budget = kMaxPoints;
    if (const Json& list = jsonArray(root, "roads"); list.is_array()) {
        for (const auto& f : list) {
            std::string cls = jsonString(f, "class");
            Road road;
            if (cls == "expressway") road.roadClass = Expressway;
            else if (cls == "major") road.roadClass = Major;
            else if (cls == "lane") road.roadClass = Lane;
            else if (cls != "minor") continue;
            if (readPoints(f, 2, budget, road.points, road.bounds)) roads_.push_back(std::move(road));
        }
    }
    readAreas(root, "water", budget, water_);
    readAreas(root, "parks", budget, parks_);
    if (const Json& list = jsonArray(root, "labels"); list.is_array()) {
        for (const auto& f : list) {
            Label label{jsonString(f, "text"), {}, jsonDouble(f, "minZoom", kDetailZoom), jsonDouble(f, "maxZoom", 30), 0x55514B};
            std::string kind = jsonString(f, "kind");
            if (kind == "water") label.color = 0x3A78A0;
            else if (kind == "park") label.color = 0x4B7A36;
            if (!label.text.empty() && budget > 0 && readPoint(jsonValue(f, "at"), label.at)) {
                --budget;
                labels_.push_back(std::move(label));
            }
        }
    }
    return true;
}

void StreetMap::draw(UIGraphicsContext* ctx, CGRect b, const MapRect& visible, double zoom) {
    if (!ctx || b.size.width <= 0 || b.size.height <= 0) return;
    // The land goes down before the loading and the scale check, so the background is there even
    // when nothing else can be drawn.
    setFill(ctx, kLandColor);
    CGContextFillRect(ctx, b);
    ensureLoaded();
    // The scale comes from the widths alone and serves both axes, so `visible` must have the shape
    // of the bounds. With 8000 units across 400 points it is 20, and a point 1000 units right of
    // the visible edge lands 50 points in.
    double upp = visible.size.width / b.size.width;  // map units per point
    if (!(upp > 0) || !std::isfinite(upp)) return;
    auto toView = [&](MapPoint m) {
        return CGPoint{b.origin.x + (m.x - visible.origin.x) / upp, b.origin.y + (m.y - visible.origin.y) / upp};
    };
    // A map unit is a metre on the equator only; on the ground it shrinks with the latitude.
    double lat = CoordinateForMapPoint({MapRectGetMidX(visible), MapRectGetMidY(visible)}).latitude;
    // At 60 degrees the cosine is 0.5, so 20 units per point are 10 metres per point and a 40
    // metre road is 4 points wide, not 2.
    double metresPerPoint = upp * std::cos(lat * M_PI / 180);

    CGContextSaveGState(ctx);
    CGContextClipToRect(ctx, b);
    auto fillAreas = [&](const std::vector<Area>& areas, unsigned rgb) {
        CGContextBeginPath(ctx);
        bool any = false;
        for (const auto& area : areas) {
            if (!intersects(area.bounds, visible)) continue;
            CGPoint p = toView(area.points[0]);
            CGContextMoveToPoint(ctx, p.x, p.y);
            for (size_t i = 1; i < area.points.size(); ++i) p = toView(area.points[i]), CGContextAddLineToPoint(ctx, p.x, p.y);
            CGContextClosePath(ctx);
            any = true;
        }
        if (!any) return;
        setFill(ctx, rgb);
        CGContextFillPath(ctx);
    };
    fillAreas(parks_, kParkColor);
    fillAreas(water_, kWaterColor);

    // Lanes first, so the bigger roads run over their ends; each class its casing, then its fill.
    for (int cls = Lane; cls >= Expressway; --cls) {
        const RoadStyle& style = kStyles[cls];
        if (zoom < style.fromZoom) continue;
        // An expressway at 1 metre per point would be 40 points wide and is cut to 24; at 100
        // metres per point it would be 0.4 and is raised to 3.
        CGFloat width = std::clamp(style.metres / metresPerPoint, style.minPoints, style.maxPoints);
        // A road whose centre line lies just outside can still reach in with its edge, so the box
        // test is widened by the drawn width, turned into map units.
        MapRect near = outset(visible, (width + kCasing) * upp);
        // Run twice per class because stroking uses up the current path. Casing the whole class
        // before filling it lets crossing roads of one class merge, with no edge across the
        // junction.
        auto addRoads = [&] {
            bool any = false;
            CGContextBeginPath(ctx);
            for (const auto& road : roads_) {
                if (road.roadClass != cls || !intersects(road.bounds, near)) continue;
                CGPoint p = toView(road.points[0]);
                CGContextMoveToPoint(ctx, p.x, p.y);
                for (size_t i = 1; i < road.points.size(); ++i)
                    p = toView(road.points[i]), CGContextAddLineToPoint(ctx, p.x, p.y);
                any = true;
            }
            return any;
        };
        if (!addRoads()) continue;
        setStroke(ctx, style.casing);
        CGContextSetLineWidth(ctx, width + kCasing);
        CGContextStrokePath(ctx);
        addRoads();
        setStroke(ctx, style.fill);
        CGContextSetLineWidth(ctx, width);
        CGContextStrokePath(ctx);
    }

    // Labels centred on their points, each kept clear of those already drawn.
    auto font = UIFont::systemFontOfSize(11);
    // Holds the padded boxes of the labels drawn so far; on a clash the label earlier in the file
    // wins.
    std::vector<CGRect> placed;
    for (const auto& label : labels_) {
        // The lower zoom is included and the upper is not, so a label ending at 14 and one
        // starting at 14 do not show together. The 100 point margin keeps a label whose point is
        // just off the view but whose text reaches in.
        if (zoom < label.minZoom || zoom >= label.maxZoom || !MapRectContainsPoint(outset(visible, 100 * upp), label.at))
            continue;
        TextAttributes halo;
        halo.font = font, halo.foregroundColor = color(kHaloColor);
        CGSize size = NSString_Drawing::sizeWithAttributes(label.text, halo);
        CGPoint c = toView(label.at);
        CGRect box = CGRectMake(c.x - size.width / 2, c.y - size.height / 2, size.width, size.height);
        // Grows the box by 4 points at the sides and 2 above and below. As both boxes are padded,
        // two texts stay at least 8 points apart across or 4 down.
        CGRect room = CGRectInset(box, -4, -2);
        if (std::any_of(placed.begin(), placed.end(), [&](const CGRect& r) { return CGRectIntersectsRect(r, room); })) continue;
        placed.push_back(room);
        // Four copies shifted by one point form the halo; the coloured text must come after them
        // to lie on top.
        for (CGPoint d : {CGPoint{-1, 0}, CGPoint{1, 0}, CGPoint{0, -1}, CGPoint{0, 1}})
            NSString_Drawing::drawAtPoint(label.text, {box.origin.x + d.x, box.origin.y + d.y}, halo);
        TextAttributes text = halo;
        text.foregroundColor = color(label.color);
        NSString_Drawing::drawAtPoint(label.text, box.origin, text);
    }
    CGContextRestoreGState(ctx);
}
