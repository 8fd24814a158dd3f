#pragma once
// The little the store needs from a database: statements with `?`
// placeholders and text results, and write transactions. One SQLite and one
// PostgreSQL driver implement it, so the schema and every query are written
// once.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "result.hpp"

namespace corvanta::server {

enum class Dialect { sqlite, postgres };

using SqlValue = std::variant<std::nullptr_t, std::int64_t, std::string>;
using SqlRow = std::vector<std::optional<std::string>>;
using SqlRows = std::vector<SqlRow>;

class SqlConnection {
 public:
  SqlConnection() = default;
  SqlConnection(const SqlConnection&) = delete;
  SqlConnection& operator=(const SqlConnection&) = delete;
  SqlConnection(SqlConnection&&) = delete;
  SqlConnection& operator=(SqlConnection&&) = delete;
  virtual ~SqlConnection() = default;
  [[nodiscard]] virtual Dialect dialect() const = 0;
  // Runs one statement; rows of text (null stays null). Error texts carry the
  // database's message without the values involved.
  virtual Result<SqlRows> query(std::string_view sql, const std::vector<SqlValue>& params = {}) = 0;
  // Starts a transaction that will write: SQLite takes the write lock at
  // once, so two writers never deadlock on an upgrade.
  virtual Result<void> begin_write() = 0;
};

// A transaction that rolls back unless committed.
class Transaction {
 public:
  static Result<Transaction> begin(SqlConnection& connection);
  Transaction(Transaction&& other) noexcept : connection_(std::exchange(other.connection_, nullptr)) {}
  Transaction& operator=(Transaction&&) = delete;
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();
  Result<void> commit();

 private:
  explicit Transaction(SqlConnection& connection) : connection_(&connection) {}
  SqlConnection* connection_;
};

// Opens (creating) the SQLite file in WAL mode with full syncs, so a
// committed write survives a crash or power loss.
Result<std::unique_ptr<SqlConnection>> open_sqlite(const std::filesystem::path& file);
// Connects with a libpq connection string ("postgresql://..." or "host=... dbname=...").
Result<std::unique_ptr<SqlConnection>> open_postgres(const std::string& conninfo);

// A whole number read from a result cell.
std::int64_t int_of(const std::optional<std::string>& cell);

}  // namespace corvanta::server
