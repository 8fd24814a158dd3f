#include "sql.hpp"

#include <charconv>

namespace corvanta::server {

Result<Transaction> Transaction::begin(SqlConnection& connection) {
  auto begun = connection.begin_write();
  if (!begun) return begun.error();
  return Transaction(connection);
}

Transaction::~Transaction() {
  if (connection_ != nullptr) (void)connection_->query("ROLLBACK");
}

Result<void> Transaction::commit() {
  SqlConnection* connection = std::exchange(connection_, nullptr);
  auto done = connection->query("COMMIT");
  if (!done) {
    (void)connection->query("ROLLBACK");
    return done.error();
  }
  return {};
}

std::int64_t int_of(const std::optional<std::string>& cell) {
  std::int64_t value = 0;
  if (cell) std::from_chars(cell->data(), cell->data() + cell->size(), value);
  return value;
}

}  // namespace corvanta::server
