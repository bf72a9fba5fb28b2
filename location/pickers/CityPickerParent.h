#pragma once

// The page a city pick marks stale, so that it reloads for the new city when it shows again (the
// home page). The picker holds it weakly as a view controller and asks for this side of it.
class CityPickerParent {
public:
    virtual ~CityPickerParent() = default;
    virtual void setNeedRefresh(bool needRefresh) = 0;
};
