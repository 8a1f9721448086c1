#include "core/gps_track.h"

#include "core/units.h"

double LatitudeWorld(double latDegrees)
{
    return latDegrees * 3600.0;
}

double LongitudeWorld(double lonDegrees)
{
    return lonDegrees * 3600.0 * kXUnitsPerSecond;
}

double WorldLatitude(int32_t lat)
{
    return lat / 3600.0;
}

double WorldLongitude(int32_t lon)
{
    return lon / (3600.0 * kXUnitsPerSecond);
}
