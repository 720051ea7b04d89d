#pragma once

// What a zone stands for inside a station or course.
enum class CheckpointType { None = 0, Minigoal = 1, Gate = 2, Coin = 3, Cone = 4, Panak = 5 };

const char* CheckpointTypeName(CheckpointType t);
