#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/sprite.h"
#include "game_data/layer.h"

namespace game_data {

struct IconKeyMatch {
  std::string key;
  std::string title;
  Asset<Sprite> icon;
  std::string description;
};

/// Icons and texts by key. The first entry of a key counts; a key without one gives null or an empty text.
class IconMatchData {
 public:
  explicit IconMatchData(std::vector<IconKeyMatch> matches) : _matches(std::move(matches)) {}

  Asset<Sprite> GetIconOf(std::string_view key) const { return Find(key).icon; }
  const std::string& GetTitleOf(std::string_view key) const { return Find(key).title; }
  const std::string& GetDescOf(std::string_view key) const { return Find(key).description; }

 private:
  const IconKeyMatch& Find(std::string_view key) const;

  std::vector<IconKeyMatch> _matches;
};

}  // namespace game_data
