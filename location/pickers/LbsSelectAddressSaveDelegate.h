#pragma once
// What the address-and-radius picker reports when the user saves: the centre and the radius
// in whole kilometres.

#include "platform/location/CLLocation.h"

class LbsSelectAddressSaveDelegate {
public:
    virtual ~LbsSelectAddressSaveDelegate() = default;
    virtual void didSelectAddress_radius(CLLocationCoordinate2D coordinate, long radius) = 0;
};
