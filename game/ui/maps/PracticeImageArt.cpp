/*
 * Turns a practice row into a sprite: Sprite reads the id out of the name, finds the row, and Draw
 * paints a pitch with a motif over it. The motif is picked by searching the row's text for key
 * words, and small offsets come from a hash of the id, so a practice gets the same picture each
 * time. Results are kept per engine under their name, and ForPractice goes through the same cache.
 * Coordinates are written for a canvas of 320 by 200, with y growing downwards.
 */
#include "game/ui/maps/PracticeImageArt.h"

#include <charconv>
#include <cmath>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "game/content/Database.h"
#include "game/content/PratciseDatabase.h"
#include "game/ui/maps/MapPaint.h"

namespace {
constexpr std::string_view Prefix = "practice/image/";
using pw::Color;

struct Cache {
  // The transparent comparator std::less<> lets find take a string_view without building a string.
  std::map<std::string, pw::ui::SpritePtr, std::less<>> sprites;
};

const Color White(1, 1, 1, 0.9f), Orange = Color::FromBytes(255, 140, 30), Gold = Color::FromBytes(255, 205, 60),
            Red = Color::FromBytes(220, 50, 50), Blue = Color::FromBytes(40, 110, 230), Dark = Color::FromBytes(25, 30, 40),
            Lava = Color::FromBytes(255, 80, 20), Accent = Color::FromBytes(131, 255, 244);

bool Has(const std::string& s, std::string_view word) { return s.find(word) != std::string::npos; }

// A small deterministic spread from the practice id, so pictures of one kind differ.
float Jitter(int id, int k) {
  // Unsigned arithmetic wraps by definition, so large ids are fine here. Callers pass a different
  // k for each independent value they need; the same id and k give the same result again.
  unsigned h = static_cast<unsigned>(id) * 2654435761u + static_cast<unsigned>(k) * 40503u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // The result runs from 0 to 0.999 and never reaches 1: a remainder of 437 gives 0.437. The piano
  // motif relies on this to stay within its keys.
  return static_cast<float>(h % 1000) / 1000.0f;
}

void Pitch(MapPaint& p, int category) {
  // Grass in stripes, a touch darker per category so rows of the career read apart.
  const float shade = 0.04f * static_cast<float>(category % 4);
  p.Gradient(Color(0.18f - shade, 0.58f - shade, 0.24f - shade), Color(0.10f - shade, 0.42f - shade, 0.16f - shade));
  // The step of 2 leaves every other 40-wide band plain: the light stripes start at x 0, 80, 160
  // and 240.
  for (int i = 0; i < 8; i += 2) p.Rect(i * 40.0f, 0, i * 40.0f + 40, 200, Color(1, 1, 1, 0.05f));
  p.Rect(6, 6, 314, 8, White);
  p.Rect(6, 192, 314, 194, White);
  p.Rect(6, 6, 8, 194, White);
  p.Rect(312, 6, 314, 194, White);
}

void Ball(MapPaint& p, float x, float y, float r = 9) {
  // The shadow is drawn first and 2 lower, so the ball covers all but its lower edge.
  p.Disc(x, y + 2, r, Color(0, 0, 0, 0.3f));
  p.Disc(x, y, r, Color(1, 1, 1));
  p.Disc(x, y, r * 0.38f, Dark);
}

void Goal(MapPaint& p, float x, float top, float bottom) {
  // A goal on the right touch line, seen from above: posts, bar and net.
  p.Rect(x, top, 314, bottom, Color(1, 1, 1, 0.18f));
  for (float y = top; y < bottom; y += 8) p.Rect(x, y, 314, y + 1, Color(1, 1, 1, 0.35f));
  p.Rect(x - 3, top - 3, x + 1, bottom + 3, Color(1, 1, 1));
  p.Rect(x - 3, top - 3, 314, top + 1, Color(1, 1, 1));
  p.Rect(x - 3, bottom - 1, 314, bottom + 3, Color(1, 1, 1));
}

void Player(MapPaint& p, float x, float y, Color shirt) {
  p.Disc(x, y + 3, 12, Color(0, 0, 0, 0.25f));
  p.Disc(x, y, 12, shirt);
  p.Disc(x, y, 5, Color::FromBytes(240, 200, 160));
}

void Cone(MapPaint& p, float x, float y) {
  p.Triangle({x - 9, y + 9}, {x + 9, y + 9}, {x, y - 12}, Orange);
  p.Rect(x - 11, y + 8, x + 11, y + 11, Orange);
}

void Arrow(MapPaint& p, float x0, float y0, float x1, float y1, Color c) {
  p.Line(x0, y0, x1, y1, 4, c);
  // The length is held to at least 1, so equal end points give a zero direction and not a division
  // by zero.
  const float dx = x1 - x0, dy = y1 - y0, len = std::max(1.0f, std::hypot(dx, dy)), ux = dx / len, uy = dy / len;
  // The head reaches 6 past the end point and its base lies 8 behind it, 8 to each side. For an
  // arrow from (50,100) to (150,100) the tip is (156,100) and the base corners are (142,108) and
  // (142,92).
  p.Triangle({x1 + ux * 6, y1 + uy * 6}, {x1 - ux * 8 - uy * 8, y1 - uy * 8 + ux * 8},
             {x1 - ux * 8 + uy * 8, y1 - uy * 8 - ux * 8}, c);
}

// The tests run from top to bottom and the first match draws and returns, so their order decides
// for keys with several words: one with both Wall and Shoot gets the wall. A key that matches
// nothing falls through to the dribbling path.
void Motif(MapPaint& p, const PratciseDefinition& d) {
  const int id = d.Id();
  // The name serves as the key only when the row has no data text; the search is case-sensitive.
  const std::string key = d.Data().empty() ? d.Name() : d.Data();
  if (d.MatchId() > 0) {
    // A match: both goals, the centre circle and two lines of players.
    p.Rect(159, 6, 161, 194, White);
    p.Ring(160, 100, 34, 2.5f, White);
    Goal(p, 296, 72, 128);
    p.Rect(6, 72, 24, 128, Color(1, 1, 1, 0.18f));
    for (int i = 0; i < 4; ++i) {
      Player(p, 100, 40.0f + i * 40, Blue);
      Player(p, 220, 40.0f + i * 40, Red);
    }
    Ball(p, 160, 100);
    return;
  }
  if (Has(key, "Cone") || Has(key, "Obstacle")) {
    // Odd cones stand at y 70 and even ones at y 130, giving a zigzag from x 60 to x 260.
    for (int i = 0; i < 5; ++i) Cone(p, 60.0f + i * 50, i % 2 ? 70.0f : 130.0f);
    for (int i = 0; i < 24; ++i) {
      const float t = i / 23.0f;
      // Over t from 0 to 1 the sine makes two full waves, between y 62 and y 138.
      p.Disc(40 + t * 250, 100 + 38 * std::sin(t * 3.14159f * 4.0f), 2.2f, Accent);
    }
    Ball(p, 30, 100);
    return;
  }
  if (Has(key, "Race")) {
    p.Rect(20, 60, 300, 64, White);
    p.Rect(20, 136, 300, 140, White);
    for (int i = 0; i < 6; ++i) p.Rect(270, 64.0f + i * 12, 282, 76.0f + i * 12, i % 2 ? Dark : Color(1, 1, 1));
    Player(p, 80 + 60 * Jitter(id, 1), 82, Blue);
    Player(p, 60 + 60 * Jitter(id, 2), 118, Red);
    // Uses the same Jitter value as the blue player, so the ball stays exactly 30 ahead of him for
    // any id.
    Ball(p, 110 + 60 * Jitter(id, 1), 82, 7);
    return;
  }
  if (Has(key, "Coin")) {
    for (int i = 0; i < 7; ++i) {
      // Even k for x and odd k for y keep the two coordinates of a coin, and those of different
      // coins, on separate draws.
      const float x = 60 + 220 * Jitter(id, i * 2), y = 30 + 140 * Jitter(id, i * 2 + 1);
      p.Disc(x, y, 11, Gold);
      p.Ring(x, y, 11, 2.5f, Color::FromBytes(200, 140, 20));
    }
    Player(p, 40, 100, Blue);
    Ball(p, 58, 108, 7);
    return;
  }
  if (Has(key, "Wreck") || Has(key, "Panak") || Has(key, "Bowling")) {
    for (int i = 0; i < 6; ++i) {
      // The remainder gives the column and the whole division the row: i = 4 is column 1, row 1,
      // so x is 226 and y is 130 plus the jitter.
      const float x = 190 + (i % 3) * 36.0f, y = 60 + (i / 3) * 70.0f + 10 * Jitter(id, i);
      p.Rect(x - 9, y - 4, x + 9, y + 22, Color::FromBytes(230, 200, 120));
      p.Disc(x, y - 10, 9, Color::FromBytes(230, 200, 120));
    }
    Arrow(p, 50, 100, 150, 100, Accent);
    Ball(p, 40, 100);
    return;
  }
  if (Has(key, "Wall") || Has(key, "Invaders") || Has(key, "Lava")) {
    // Lava fills the cells where row + column + id divides by 3, so the pattern shifts with the
    // id: for id 7, row 0 has columns 2 and 5. Otherwise only column 4 is filled, which makes a
    // wall from x 214 to x 254.
    const bool lava = Has(key, "Lava");
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 6; ++c)
        if (lava ? (r + c + id) % 3 == 0 : c == 4)
          p.Rect(30.0f + c * 46, 22.0f + r * 42, 70.0f + c * 46, 58.0f + r * 42, lava ? Lava : Color::FromBytes(170, 170, 185));
    Player(p, 50, 110, Blue);
    Ball(p, 70, 120, 7);
    if (!lava) Goal(p, 290, 70, 130);
    return;
  }
  if (Has(key, "Piano")) {
    for (int c = 0; c < 8; ++c) p.Rect(30.0f + c * 33, 40, 60.0f + c * 33, 160, c % 2 ? Dark : Color(1, 1, 1, 0.9f));
    // The floor picks a key from 0 to 7 and the ball sits at its middle: a jitter of 0.5 gives key
    // 4, which spans 162 to 192, and x 177.
    Ball(p, 45 + 33 * std::floor(8 * Jitter(id, 3)), 100);
    return;
  }
  const bool shooting = Has(key, "Shoot") || Has(key, "Target") || Has(key, "Kick") || Has(key, "FreeKick") ||
                        Has(key, "Penalty") || Has(key, "Bago") || Has(key, "MiniGoals") || Has(key, "Corner");
  if (shooting) {
    Goal(p, 286, 50, 150);
    // Box, like Keeping and GK below, adds its detail only to a key already taken as shooting;
    // alone it doesn't lead here.
    if (Has(key, "Target") || Has(key, "Box") || Has(key, "Bago")) {
      for (int i = 0; i < 3; ++i) {
        const float y = 70 + i * 30.0f;
        p.Disc(300, y, 10, Red);
        p.Disc(300, y, 5, Color(1, 1, 1));
      }
    }
    if (Has(key, "FreeKick")) for (int i = 0; i < 4; ++i) Player(p, 200, 74.0f + i * 18, Red);
    if (Has(key, "Keeping") || Has(key, "GK") || Has(key, "Penalty")) Player(p, 298, 100, Color::FromBytes(250, 210, 40));
    // A corner has a fixed ball at (40,20); other shots start between x 90 and 130 and y 80 and
    // 120.
    const float bx = Has(key, "Corner") ? 40.0f : 90 + 40 * Jitter(id, 4), by = Has(key, "Corner") ? 20.0f : 80 + 40 * Jitter(id, 5);
    Arrow(p, bx + 12, by, 270, 100, Accent);
    Ball(p, bx, by);
    return;
  }
  if (Has(key, "Pass")) {
    const float pts[4][2] = {{50, 150}, {130, 50}, {210, 150}, {280, 60}};
    for (int i = 0; i < 4; ++i) Player(p, pts[i][0], pts[i][1], Blue);
    // Arrows leave 12 to the right of the passer and stop 16 short of the receiver's centre, so
    // the heads stay clear of the shirts.
    for (int i = 0; i < 3; ++i) Arrow(p, pts[i][0] + 12, pts[i][1] - 6 * (i % 2 ? -1 : 1), pts[i + 1][0] - 16, pts[i + 1][1], Accent);
    Ball(p, 64, 138, 7);
    return;
  }
  if (Has(key, "Defen") || Has(key, "Tackle") || Has(key, "Protect") || Has(key, "OneOnOne") || Has(key, "Save")) {
    Goal(p, 286, 60, 140);
    for (int i = 0; i < 3; ++i) Player(p, 90 + 50.0f * i, 50 + 100 * Jitter(id, i), Red);
    Player(p, 240, 100, Blue);
    Arrow(p, 228, 100, 170, 100, Accent);
    Ball(p, 120, 100);
    return;
  }
  // Movement, dribbling and tricks: a winding path of dots to a flag.
  for (int i = 0; i < 30; ++i) {
    const float t = i / 29.0f;
    // The factor lies between 2 and 4 half-waves, so the path makes from one to nearly two full
    // bends depending on the id.
    p.Disc(40 + t * 240, 100 + 50 * std::sin(t * 3.14159f * (2.0f + 2 * Jitter(id, 6))), 2.5f, Accent);
  }
  p.Rect(282, 50, 285, 100, Color(1, 1, 1));
  p.Triangle({285, 50}, {285, 70}, {305, 60}, Red);
  Player(p, 40, 100, Blue);
  Ball(p, 58, 108, 7);
}

// The motif must come after the pitch, which paints the whole canvas.
pw::ui::SpritePtr Draw(const std::string& name, const PratciseDefinition& d) {
  MapPaint p(PracticeImageArt::Width, PracticeImageArt::Height);
  Pitch(p, d.CategoryId());
  Motif(p, d);
  return p.ToSprite(name);
}
}  // namespace

namespace PracticeImageArt {

pw::ui::SpritePtr Sprite(std::string_view name) {
  Cache& cache = pw::Engine::Current().State<Cache>();
  if (auto it = cache.sprites.find(name); it != cache.sprites.end()) return it->second;
  pw::ui::SpritePtr s;
  // substr cuts at the end of a shorter name, so such a name just fails the comparison.
  if (name.substr(0, Prefix.size()) == Prefix) {
    const std::string_view num = name.substr(Prefix.size());
    int id = 0;
    auto [end, ec] = std::from_chars(num.data(), num.data() + num.size(), id);
    const PratciseDatabase* table = Database::Pratcises();
    // The number must fill the rest of the name: "practice/image/12" gives 12, while
    // "practice/image/12x" stops before the x and is refused.
    if (ec == std::errc() && end == num.data() + num.size() && id > 0 && table)
      if (const PratciseDefinition* d = table->GetPratciseById(id)) s = Draw(std::string(name), *d);
  }
  // A null result is stored as well, so a later request for the same name returns null without
  // parsing or searching again.
  cache.sprites.emplace(std::string(name), s);
  return s;
}

pw::ui::SpritePtr ForPractice(int practiceId) {
  const PratciseDatabase* table = Database::Pratcises();
  const PratciseDefinition* d = table && practiceId > 0 ? table->GetPratciseById(practiceId) : nullptr;
  // A row with its own image name is looked up by that name, otherwise by the prefix and its id:
  // practice 12 gives "practice/image/12".
  return d ? Sprite(d->Image().empty() ? std::string(Prefix) + std::to_string(practiceId) : d->Image()) : nullptr;
}

}  // namespace PracticeImageArt
