// The PostgreSQL driver (libpq): `?` placeholders become $1, $2...; values
// travel as text parameters, never inside the statement.
#include <libpq-fe.h>

#include <string>

#include "owned.hpp"
#include "sql.hpp"

namespace corvanta::server {
namespace {

using Connection = Owned<PGconn, PQfinish>;
using PgResult = Owned<PGresult, PQclear>;

std::string numbered_placeholders(std::string_view sql) {
  std::string out;
  out.reserve(sql.size() + 16);
  int next = 1;
  for (char c : sql) {
    if (c == '?') {
      out += '$';
      out += std::to_string(next++);
    } else {
      out += c;
    }
  }
  return out;
}

class PostgresConnection final : public SqlConnection {
 public:
  explicit PostgresConnection(Connection connection) : connection_(std::move(connection)) {}

  [[nodiscard]] Dialect dialect() const override { return Dialect::postgres; }

  Result<SqlRows> query(std::string_view sql, const std::vector<SqlValue>& params) override {
    // A server restart or a dropped link breaks the connection; one reset
    // brings it back for the next statement.
    if (PQstatus(connection_.get()) != CONNECTION_OK) PQreset(connection_.get());
    std::vector<std::string> texts;
    std::vector<const char*> values;
    texts.reserve(params.size());
    for (const auto& param : params) {
      if (const auto* number = std::get_if<std::int64_t>(&param)) {
        texts.push_back(std::to_string(*number));
      } else if (const auto* text = std::get_if<std::string>(&param)) {
        texts.push_back(*text);
      } else {
        texts.emplace_back();
      }
    }
    for (std::size_t i = 0; i < params.size(); ++i) {
      values.push_back(std::holds_alternative<std::nullptr_t>(params[i]) ? nullptr : texts[i].c_str());
    }
    const std::string statement = numbered_placeholders(sql);
    const PgResult result(PQexecParams(connection_.get(), statement.c_str(), static_cast<int>(values.size()), nullptr,
                                       values.data(), nullptr, nullptr, 0));
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
      // Only the primary message: the detail line can quote the values.
      const char* primary = result ? PQresultErrorField(result.get(), PG_DIAG_MESSAGE_PRIMARY) : nullptr;
      std::string message = primary != nullptr ? primary : PQerrorMessage(connection_.get());
      while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
      return make_error("PostgreSQL: " + message);
    }
    SqlRows rows;
    const int count = PQntuples(result.get());
    const int columns = PQnfields(result.get());
    rows.reserve(static_cast<std::size_t>(count));
    for (int r = 0; r < count; ++r) {
      SqlRow row;
      for (int c = 0; c < columns; ++c) {
        if (PQgetisnull(result.get(), r, c)) {
          row.emplace_back(std::nullopt);
        } else {
          row.emplace_back(
              std::string(PQgetvalue(result.get(), r, c), static_cast<std::size_t>(PQgetlength(result.get(), r, c))));
        }
      }
      rows.push_back(std::move(row));
    }
    return rows;
  }

  Result<void> begin_write() override {
    auto begun = query("BEGIN", {});
    if (!begun) return begun.error();
    return {};
  }

 private:
  Connection connection_;
};

}  // namespace

Result<std::unique_ptr<SqlConnection>> open_postgres(const std::string& conninfo) {
  Connection connection(PQconnectdb(conninfo.c_str()));
  if (!connection) return make_error("PostgreSQL: out of memory");
  if (PQstatus(connection.get()) != CONNECTION_OK) {
    // libpq's message names host and user, never the password.
    std::string message = PQerrorMessage(connection.get());
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    return make_error("PostgreSQL: cannot connect: " + message);
  }
  PgResult quiet(PQexec(connection.get(), "SET client_min_messages TO warning"));
  return std::unique_ptr<SqlConnection>(std::make_unique<PostgresConnection>(std::move(connection)));
}

}  // namespace corvanta::server
