#pragma once
// The kinds of cars (each has its own pool, in this order) and the ways a lane drives.
#include <cstdint>

namespace RoadCrossGame {

enum class VEHICLE_TYPE : std::int32_t { POLICE_CAR = 0, AMBULANCE = 1, PICKUP_TRUCK = 2, COUNT = 3 };

enum class DIRECTION : std::int32_t { LEFT = 0, RIGHT = 1 };

}  // namespace RoadCrossGame
