/*
 * Reads a small JSON level into plain records through AssetField and checks both outcomes. A sound
 * text yields typed values, with a default for the optional colour; a text damaged in one spot
 * yields an AssetError that names the file and the path of the field.
 */
#include "engine/storage/asset_field.h"

#include <gmock/gmock.h>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {
namespace {

enum class Temper { Calm, Fierce };

struct Side {
  Vec2 position;
  Temper temper;
  int walls;
  Color color;
};

Side ReadSide(const AssetField& side) {
  return {.position = side["position"].As<Vec2>(),
          .temper = side["temper"].OneOf<Temper>({{"Calm", Temper::Calm}, {"Fierce", Temper::Fierce}}),
          .walls = side["walls"].InRange(1, 4),
          .color = side["color"].Or(kWhite)};
}

std::vector<Side> ReadSides(std::string_view text) {
  return ReadAssetText("level.json", text, [](const AssetField& level) { return level["sides"].List(ReadSide); });
}

// Only the second side has a colour. Its last two digits are the opacity: 0x33 is 51, and 51 / 255
// = 0.2.
constexpr std::string_view kLevel = R"({"sides": [{"position": [0, 0], "temper": "Calm", "walls": 1},
    {"position": [1.5, -2], "temper": "Fierce", "walls": 4, "color": "#FF880033"}]})";

TEST(AssetFieldTest, ASoundFileBecomesRecords) {
  EXPECT_THAT(ReadSides(kLevel),
              testing::ElementsAre(testing::FieldsAre(Vec2(0, 0), Temper::Calm, 1, kWhite),
                                   testing::FieldsAre(Vec2(1.5f, -2), Temper::Fierce, 4, Color::Hex(0xFF8800, 0.2f))));
}

TEST(AssetFieldTest, ABadFileIsRefusedWithItsNameAndTheField) {
  // Each case swaps one piece of the sound text for a bad one. Sides are counted from 0, so
  // sides[1] is the second. The misspelt "colour" is refused, rather than passed over in favour of
  // the default.
  const struct {
    std::string_view sound;
    std::string_view bad;
    std::string message;
  } cases[] = {
      {kLevel, "[]", "it must be an object"},
      {kLevel, R"({"sides": {}})", "sides must be a list"},
      {"-2]", "-2", "parse error at line 2"},
      {R"("walls": 4,)", "", "sides[1].walls is missing"},
      {"4,", "3.5,", "sides[1].walls must be a whole number"},
      {"4,", "5,", "sides[1].walls must be from 1 to 4"},
      {"4,", R"(4, "walls": 3,)", "sides[1].walls is given twice"},
      {"-2", R"("-2")", "sides[1].position[1] must be a number"},
      {"-2", "-2, 0", "sides[1].position must hold 2 numbers"},
      {"Fierce", "Wild", "sides[1].temper must be one of Calm, Fierce"},
      {"#FF88", "#FG88", "sides[1].color must be a colour"},
      {"color", "colour", "sides[1].colour is no known field"},
  };
  for (const auto& test : cases) {
    // Replaces the first match only, and throws if the piece is not in the text, so a stale case
    // cannot go unnoticed.
    const std::string text = std::string(kLevel).replace(kLevel.find(test.sound), test.sound.size(), test.bad);
    EXPECT_THAT([&] { ReadSides(text); },
                testing::ThrowsMessage<AssetError>(testing::StartsWith("level.json: " + test.message)));
  }
}

}  // namespace
}  // namespace engine
