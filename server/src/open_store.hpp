#pragma once
// The store the configuration names: PostgreSQL when a connection string is
// set, else the SQLite file corvanta.sqlite3 in the data folder.
#include <memory>

#include "config.hpp"
#include "store.hpp"

namespace corvanta::server {

Result<std::unique_ptr<Store>> open_store(const ServerConfig& config);

}  // namespace corvanta::server
