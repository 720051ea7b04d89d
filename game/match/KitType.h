#pragma once
// Which of a team's kits a side wears.
enum class KitType { Home = 0, Away = 1, Total = 2 };
