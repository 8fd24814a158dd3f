#include "model_catalogue.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "json_limits.hpp"
#include "model_catalogue_text.hpp"

namespace corvanta {
namespace {

using nlohmann::json;

bool is_hex64(std::string_view text) {
  return text.size() == 64 &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The host of "scheme://host[:port]/...", lower-case as written; empty when
// the address has another form (user info included).
std::string host_of(std::string_view url, std::string_view scheme) {
  if (!url.starts_with(scheme)) return {};
  std::string_view rest = url.substr(scheme.size());
  const auto end = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, end);
  if (authority.find('@') != std::string_view::npos) return {};
  const auto colon = authority.find(':');
  if (colon != std::string_view::npos) {
    const std::string_view port = authority.substr(colon + 1);
    if (port.empty() || !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) return {};
    authority = authority.substr(0, colon);
  }
  return std::string(authority);
}

Result<std::uint64_t> positive(const json& model, const char* member, const std::string& id) {
  const auto found = model.find(member);
  if (found == model.end() || !found->is_number_unsigned() || found->get<std::uint64_t>() == 0) {
    return make_error("model `" + id + "` of the catalogue: `" + member + "` must be a positive whole number");
  }
  return found->get<std::uint64_t>();
}

Result<std::string> text(const json& model, const char* member, const std::string& id) {
  const auto found = model.find(member);
  if (found == model.end() || !found->is_string() || found->get_ref<const std::string&>().empty()) {
    return make_error("model `" + id + "` of the catalogue: `" + member + "` must be a non-empty text");
  }
  return found->get<std::string>();
}

}  // namespace

const CatalogueModel* ModelCatalogue::find(std::string_view id) const {
  for (const auto& model : models) {
    if (model.id == id) return &model;
  }
  return nullptr;
}

bool is_model_id(std::string_view id) {
  if (id.empty() || id.size() > 100 || id.front() == '.') return false;
  return std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
  });
}

bool download_url_allowed(std::string_view url, const std::vector<std::string>& hosts, bool allow_loopback) {
  if (const std::string host = host_of(url, "https://"); !host.empty()) {
    if (std::find(hosts.begin(), hosts.end(), host) != hosts.end()) return true;
    return allow_loopback && host == "127.0.0.1";
  }
  return allow_loopback && host_of(url, "http://") == "127.0.0.1";
}

Result<ModelCatalogue> parse_catalogue(std::string_view json_text, CatalogueRules rules) {
  auto parsed = parse_json_limited(json_text);
  if (!parsed) return make_error("the model catalogue is not valid JSON: " + parsed.error().message);
  const json& root = *parsed;
  if (!root.is_object()) return make_error("the model catalogue must be a JSON object");
  ModelCatalogue catalogue;
  const auto hosts = root.find("downloadHosts");
  if (hosts == root.end() || !hosts->is_array()) return make_error("the model catalogue needs a `downloadHosts` list");
  for (const auto& host : *hosts) {
    if (!host.is_string() || host.get_ref<const std::string&>().empty() ||
        host.get_ref<const std::string&>().find_first_of(":/@ ") != std::string::npos) {
      return make_error("the model catalogue's `downloadHosts` must hold plain host names");
    }
    catalogue.download_hosts.push_back(host.get<std::string>());
  }
  const auto models = root.find("models");
  if (models == root.end() || !models->is_array()) return make_error("the model catalogue needs a `models` list");
  std::set<std::string> ids;
  for (const auto& entry : *models) {
    if (!entry.is_object()) return make_error("each model of the catalogue must be a JSON object");
    CatalogueModel model;
    const auto id = entry.find("id");
    if (id == entry.end() || !id->is_string() || !is_model_id(id->get_ref<const std::string&>())) {
      return make_error("a model of the catalogue has no usable `id` (letters, digits, '.', '_' and '-')");
    }
    model.id = id->get<std::string>();
    if (!ids.insert(model.id).second) return make_error("the model catalogue names `" + model.id + "` twice");
    auto name = text(entry, "name", model.id);
    auto url = text(entry, "url", model.id);
    auto sha = text(entry, "sha256", model.id);
    auto licence = text(entry, "licence", model.id);
    auto bytes = positive(entry, "bytes", model.id);
    auto memory = positive(entry, "memoryBytes", model.id);
    for (const Error* error :
         {name ? nullptr : &name.error(), url ? nullptr : &url.error(), sha ? nullptr : &sha.error(),
          licence ? nullptr : &licence.error(), bytes ? nullptr : &bytes.error(), memory ? nullptr : &memory.error()}) {
      if (error != nullptr) return *error;
    }
    if (!is_hex64(*sha)) {
      return make_error("model `" + model.id + "` of the catalogue: `sha256` must be 64 lower-case hex digits");
    }
    if (!download_url_allowed(*url, catalogue.download_hosts, rules.allow_loopback)) {
      return make_error("model `" + model.id + "` of the catalogue: `url` must be https on one of `downloadHosts`");
    }
    model.name = std::move(*name);
    model.url = std::move(*url);
    model.sha256 = std::move(*sha);
    model.licence = std::move(*licence);
    model.bytes = *bytes;
    model.memory_bytes = *memory;
    catalogue.models.push_back(std::move(model));
  }
  return catalogue;
}

const ModelCatalogue& built_in_catalogue() {
  static const ModelCatalogue catalogue = [] {
    auto parsed = parse_catalogue(build::kModelCatalogueJson);
    return parsed ? std::move(parsed).value() : ModelCatalogue{};
  }();
  return catalogue;
}

}  // namespace corvanta
