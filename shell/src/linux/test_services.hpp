#pragma once
// Test builds only (automation allowed): the app tests run the page against
// fake outside services on loopback ports that are chosen at run time, so
// they name them in CORVANTA_TEST_SERVICES (a JSON object of the page's
// service configuration) and the bridge object carries it to the page.
// Release builds never read it and their bridge object has no such member.
#include <string>

namespace corvanta::gtk {

// ", testServices: {...}" to append inside the bridge object, or "".
std::string test_services_member();

// The address the test services give for `key` ("supabaseUrl"), or "".
std::string test_service_url(const char* key);

}  // namespace corvanta::gtk
