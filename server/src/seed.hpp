#pragma once
// What a new database starts with: the app's built-in integrations (in the
// app's order, no votes) and one welcome article.
#include <array>
#include <string_view>

#include <nlohmann/json.hpp>

namespace corvanta::server {

struct SeedIntegration {
  std::string_view id;
  std::string_view emoji;
  std::string_view name;
  std::string_view description;
  std::string_view status;
};

extern const std::array<SeedIntegration, 15> kSeedIntegrations;

nlohmann::json welcome_article();

}  // namespace corvanta::server
