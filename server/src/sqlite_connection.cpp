// The SQLite driver: one connection, prepared statements bound by position.
#include <sqlite3.h>

#include <string>

#include "owned.hpp"
#include "sql.hpp"

namespace corvanta::server {
namespace {

using Database = Owned<sqlite3, sqlite3_close_v2>;
using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

class SqliteConnection final : public SqlConnection {
 public:
  explicit SqliteConnection(Database db) : db_(std::move(db)) {}

  [[nodiscard]] Dialect dialect() const override { return Dialect::sqlite; }

  Result<SqlRows> query(std::string_view sql, const std::vector<SqlValue>& params) override {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_.get(), sql.data(), static_cast<int>(sql.size()), &raw, nullptr) != SQLITE_OK) {
      return failure("preparing a statement");
    }
    const Statement statement(raw);
    for (std::size_t i = 0; i < params.size(); ++i) {
      const int at = static_cast<int>(i) + 1;
      int bound = SQLITE_OK;
      if (const auto* number = std::get_if<std::int64_t>(&params[i])) {
        bound = sqlite3_bind_int64(raw, at, *number);
      } else if (const auto* text = std::get_if<std::string>(&params[i])) {
        bound = sqlite3_bind_text(raw, at, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
      } else {
        bound = sqlite3_bind_null(raw, at);
      }
      if (bound != SQLITE_OK) return failure("binding a value");
    }
    SqlRows rows;
    for (;;) {
      const int step = sqlite3_step(raw);
      if (step == SQLITE_DONE) break;
      if (step != SQLITE_ROW) return failure("running a statement");
      const int columns = sqlite3_column_count(raw);
      SqlRow row;
      row.reserve(static_cast<std::size_t>(columns));
      for (int c = 0; c < columns; ++c) {
        if (sqlite3_column_type(raw, c) == SQLITE_NULL) {
          row.emplace_back(std::nullopt);
        } else {
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, c));
          row.emplace_back(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(raw, c))));
        }
      }
      rows.push_back(std::move(row));
    }
    return rows;
  }

  Result<void> begin_write() override {
    auto begun = query("BEGIN IMMEDIATE", {});
    if (!begun) return begun.error();
    return {};
  }

 private:
  Error failure(std::string_view what) {
    return make_error("SQLite: " + std::string(what) + ": " + sqlite3_errmsg(db_.get()));
  }

  Database db_;
};

}  // namespace

Result<std::unique_ptr<SqlConnection>> open_sqlite(const std::filesystem::path& file) {
  sqlite3* raw = nullptr;
  const int opened =
      sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  Database db(raw);
  if (opened != SQLITE_OK) {
    return make_error("SQLite: cannot open " + file.string() + ": " +
                      (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(opened)));
  }
  auto connection = std::make_unique<SqliteConnection>(std::move(db));
  // WAL lets readers go on while one writer commits; FULL syncs the log on
  // every commit, so an answered vote is on disk. Other processes (the admin
  // commands) wait for the lock instead of failing.
  for (const char* pragma : {"PRAGMA busy_timeout = 10000", "PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL",
                             "PRAGMA foreign_keys = ON"}) {
    auto done = connection->query(pragma, {});
    if (!done) return done.error();
  }
  return std::unique_ptr<SqlConnection>(std::move(connection));
}

}  // namespace corvanta::server
