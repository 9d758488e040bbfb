/*
 * Turns an environment type into colours, a hill mesh, scenery and a sky. Sand and snow are tested
 * for by name, and any other value falls through to the meadow and the plain sky. ThemeOf and
 * SkyOf make that choice separately, so a new type needs a branch in both.
 */
#include "content/battle/theme.h"

#include "battle/territory/environment_controller.h"
#include "content/models/model_parts.h"

namespace content {
namespace {

using battle::EnvironmentTypes;

Theme Meadow() {
  return {
      .ground = Color::Hex(0x9BDB5E),
      .groundColors = {.patchShade = Color::Hex(0xE6F5E8),
                       .outlandShade = Color::Hex(0xBFE3DA),
                       .track = Color::Hex(0xEFD9A0)},
      .hillFlank = Color::Hex(0x74C756),
      .hillTop = Color::Hex(0x93DA60),
      .hill = Shared<KnollMesh>(),
      .scenery = Shared<MeadowScenery>(),
      .propSpacing = 6,
  };
}

// Props stand 8 apart here, against 6 in the other two themes, which leaves the desert emptier.
Theme Desert() {
  return {
      .ground = Color::Hex(0xF7DC9C),
      .groundColors = {.patchShade = Color::Hex(0xFBF1E3),
                       .outlandShade = Color::Hex(0xF7E0C4),
                       .track = Color::Hex(0xFFF0CC)},
      .hillFlank = Color::Hex(0xE0955C),
      .hillTop = Color::Hex(0xF5C684),
      .hill = Shared<MesaMesh>(),
      .scenery = Shared<DesertScenery>(),
      .propSpacing = 8,
  };
}

Theme Winter() {
  return {
      .ground = Color::Hex(0xF0F7FE),
      .groundColors = {.patchShade = Color::Hex(0xE9F2FB),
                       .outlandShade = Color::Hex(0xFFFFFF),
                       .track = Color::Hex(0xA9D8F2)},
      .hillFlank = Color::Hex(0xA9BEDD),
      .hillTop = Color::Hex(0xF6FAFF),
      .hill = Shared<PeakMesh>(),
      .scenery = Shared<WinterScenery>(),
      .propSpacing = 6,
  };
}

}  // namespace

Theme ThemeOf(EnvironmentTypes type) {
  if (type == EnvironmentTypes::Sand) return Desert();
  return type == EnvironmentTypes::Snow ? Winter() : Meadow();
}

std::vector<Color> FieldShades(const Theme& theme) {
  // The patch shade is a factor on the ground's colour, not a colour of its own, so a change of
  // ground carries over to its patches.
  return {theme.ground, theme.ground * theme.groundColors.patchShade};
}

Sky SkyOf(EnvironmentTypes type) {
  // The haze begins beyond the top view's distance.
  Sky sky{.hazeStart = 230, .hazeEnd = 700};
  // What a branch leaves out keeps the default of Sky: sand changes only the horizon and the
  // shadow, and grass nothing but the haze distances set above.
  if (type == EnvironmentTypes::Sand) {
    sky.horizon = Color::Hex(0xFFE9C4);
    sky.light.shadow = Color::Hex(0xC9B4BC);
  } else if (type == EnvironmentTypes::Snow) {
    sky.zenith = Color::Hex(0x6FA8E8);
    sky.horizon = Color::Hex(0xE4F0FC);
    sky.light.sun = {0.36f, 0.32f, 0.24f};
    sky.light.shadow = Color::Hex(0xB4C6E8);
  }
  return sky;
}

}  // namespace content
