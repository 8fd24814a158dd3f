#include "linux/test_services.hpp"

#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "build_config.hpp"

namespace corvanta::gtk {

std::string test_services_member() {
  if constexpr (!build::kAutomation) {
    return "";
  } else {
    const char* text = std::getenv("CORVANTA_TEST_SERVICES");
    if (text == nullptr) return "";
    const auto services = nlohmann::json::parse(text, nullptr, false);
    if (!services.is_object()) {
      (void)std::fprintf(stderr, "Corvanta: ignoring CORVANTA_TEST_SERVICES: not a JSON object\n");
      return "";
    }
    // JSON text is a JavaScript expression, so it can stand in the script as it is.
    return ", testServices: " + services.dump(-1, ' ', true);
  }
}

std::string test_service_url(const char* key) {
  if constexpr (!build::kAutomation) {
    return "";
  } else {
    const char* text = std::getenv("CORVANTA_TEST_SERVICES");
    if (text == nullptr) return "";
    const auto services = nlohmann::json::parse(text, nullptr, false);
    if (!services.is_object()) return "";
    const auto found = services.find(key);
    return found != services.end() && found->is_string() ? found->get<std::string>() : "";
  }
}

}  // namespace corvanta::gtk
