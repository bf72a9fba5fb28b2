#pragma once
// The streets the map view draws under its annotations: roads by class, water, parks and
// labels of the sample city, from resources/streetmap.json (points as [latitude, longitude]).
// The shipped file is read once, on the first drawing, and kept; its points are projected to
// the flat map as they are read, so a drawing only scales and shifts them. A file that is
// missing, larger than kMaxFileBytes or not a street map gives no streets (the map draws its
// plain background); a feature with a bad point is left out alone. Minor roads, lanes and
// labels show only when zoomed in; a label that would cover one already drawn is left out.

#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"
#include "platform/sdk/maps/MapTypes.h"
#include "platform/uikit/CGGeometry.h"

struct UIGraphicsContext;

class StreetMap : public NSObject {
public:
    static Ref<StreetMap> shared();

    static constexpr size_t kMaxFileBytes = 4 << 20;
    static constexpr size_t kMaxPoints = 400000;  // over all features
    // Minor roads, and labels without a zoom of their own, show from this zoom on; lanes
    // from kLaneZoom.
    static constexpr double kDetailZoom = 14, kLaneZoom = 15.5;

    enum RoadClass { Expressway, Major, Minor, Lane };
    struct Road {
        RoadClass roadClass = Minor;
        std::vector<MapPoint> points;
        MapRect bounds;
    };
    struct Area {
        std::vector<MapPoint> points;
        MapRect bounds;
    };
    struct Label {
        std::string text;
        MapPoint at;
        double minZoom = kDetailZoom, maxZoom = 30;
        unsigned color = 0x55514B;  // by its kind: water, park, else a road or a district
    };

    // Replaces the streets with a file's; false, and no streets, when it cannot be used.
    bool loadFile(const std::string& path);
    // The streets, the shipped file's read on the first call.
    const std::vector<Road>& roads();
    const std::vector<Area>& water();
    const std::vector<Area>& parks();
    const std::vector<Label>& labels();

    // Fills `bounds` with the land colour and draws on it what `visible` (the map rect the
    // bounds show) holds at `zoom`.
    void draw(UIGraphicsContext* ctx, CGRect bounds, const MapRect& visible, double zoom);

    // The colours drawn, 0xRRGGBB.
    static constexpr unsigned kLandColor = 0xF2EFE9, kParkColor = 0xCDE6B8, kWaterColor = 0xA9D3E6;
    static constexpr unsigned kExpresswayColor = 0xF8C26B, kMajorColor = 0xFDE29A, kMinorColor = 0xFFFFFF;

private:
    void ensureLoaded();

    bool loaded_ = false;
    std::vector<Road> roads_;
    std::vector<Area> water_, parks_;
    std::vector<Label> labels_;
};
