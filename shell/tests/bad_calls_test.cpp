// The table of bad calls that the page's stand-ins are held to as well
// (testing/badCalls.json): each goes through the IPC router as the page sends
// it, and must get exactly the status and error text of the table.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "http_test_server.hpp"
#include "ipc_harness.hpp"

namespace corvanta {
namespace {

using nlohmann::json;
using testing::error_of;
using testing::IpcHarness;

struct BadCall {
  std::string name;
  std::string path;
  json args;
  int status = 0;
  std::string error;
};

// The table's rows, or one row naming why the table could not be read (so
// the failure shows instead of an empty, silently passing suite).
std::vector<BadCall> load_bad_calls() {
  std::ifstream in(CORVANTA_BAD_CALLS);
  const json table = json::parse(in, nullptr, false);
  if (table.is_discarded()) return {BadCall{"unreadable", "", {}, 0, "cannot read " CORVANTA_BAD_CALLS}};
  std::vector<BadCall> rows;
  for (const json& row : table.value("commands", json::array())) {
    rows.push_back({row.at("case"), testing::command_path(row.at("command").get<std::string>()), row.at("args"),
                    row.at("status"), row.at("error")});
  }
  for (const json& row : table.value("credentials", json::array())) {
    rows.push_back({row.at("case"), "/credential/" + row.at("operation").get<std::string>(), row.at("args"),
                    row.at("status"), row.at("error")});
  }
  return rows;
}

class BadCalls : public ::testing::TestWithParam<BadCall> {};

TEST_P(BadCalls, AreAnsweredWithTheTablesStatusAndText) {
  const BadCall& call = GetParam();
  ASSERT_FALSE(call.path.empty()) << call.error;
  // Nothing may run: a scan would find no server here, and the chat
  // addresses of the table lead nowhere.
  const std::vector<ProbeTarget> probes = {{"Nobody", testing::unused_port()}};
  IpcHarness harness(ScanOptions{.probes = probes});
  const IpcResponse response = harness.call(call.path, call.args.dump());
  EXPECT_EQ(response.status, call.status);
  EXPECT_EQ(error_of(response), call.error);
}

std::string test_name(const ::testing::TestParamInfo<BadCall>& info) {
  std::string name = std::to_string(info.index) + "_";
  for (const char c : info.param.name) {
    name.push_back((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? c : '_');
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Table, BadCalls, ::testing::ValuesIn(load_bad_calls()), test_name);

}  // namespace
}  // namespace corvanta
