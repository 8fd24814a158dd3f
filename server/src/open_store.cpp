#include "open_store.hpp"

#include <sys/stat.h>

#include <system_error>

namespace corvanta::server {

Result<std::unique_ptr<Store>> open_store(const ServerConfig& config) {
  std::vector<std::unique_ptr<SqlConnection>> connections;
  if (!config.database_url.empty()) {
    for (std::size_t i = 0; i < config.database_connections; ++i) {
      auto connection = open_postgres(config.database_url);
      if (!connection) return connection.error();
      connections.push_back(std::move(connection.value()));
    }
  } else {
    std::error_code ec;
    std::filesystem::create_directories(config.data_dir, ec);
    if (ec) return make_error("cannot create the data folder " + config.data_dir.string() + ": " + ec.message());
    // Votes carry device ids: the folder is the owner's alone.
    ::chmod(config.data_dir.c_str(), 0700);
    auto connection = open_sqlite(config.data_dir / "corvanta.sqlite3");
    if (!connection) return connection.error();
    connections.push_back(std::move(connection.value()));
  }
  return Store::open(std::move(connections));
}

}  // namespace corvanta::server
