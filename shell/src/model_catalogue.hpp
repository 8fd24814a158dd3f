#pragma once
// The catalogue of models the app offers for download (config/models.json,
// compiled in), and the check that a catalogue is well formed: every model
// has a plain id, an https address on one of the listed download hosts, a
// positive size and memory need, and a 64-hex SHA-256. Test builds may read
// another catalogue whose addresses are loopback http.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "result.hpp"

namespace corvanta {

struct CatalogueModel {
  std::string id;
  std::string name;
  std::string url;
  std::uint64_t bytes = 0;
  std::string sha256;  // lower-case hex
  std::string licence;
  std::uint64_t memory_bytes = 0;
};

struct ModelCatalogue {
  std::vector<std::string> download_hosts;  // host names, such as "huggingface.co"
  std::vector<CatalogueModel> models;

  [[nodiscard]] const CatalogueModel* find(std::string_view id) const;
};

struct CatalogueRules {
  // Test builds: http://127.0.0.1 addresses are accepted too.
  bool allow_loopback = false;
};

Result<ModelCatalogue> parse_catalogue(std::string_view json_text, CatalogueRules rules = {});

// The catalogue built into the program.
const ModelCatalogue& built_in_catalogue();

// Whether `id` is usable as a model id: 1 to 100 of [A-Za-z0-9._-], not
// starting with a dot.
bool is_model_id(std::string_view id);

// Whether a download may go to (or be redirected to) `url`: https on one of
// `hosts`, or, when `allow_loopback`, http or https on 127.0.0.1.
bool download_url_allowed(std::string_view url, const std::vector<std::string>& hosts, bool allow_loopback);

}  // namespace corvanta
