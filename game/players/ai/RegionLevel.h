#pragma once
// A cell's standing in the shown footballer's last turn, as the region overlay colours it.
enum class RegionLevel { Low = 0, Medium = 1, High = 2, VeryHigh = 3 };
