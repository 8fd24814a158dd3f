#pragma once

// Everything the service keeps: the integrations list with its votes, the
// suggestions waiting for the operator, the knowledge articles with their
// versions and the daily count of free answers. Counts of votes are derived
// from the votes themselves (one row per user and integration), so they
// cannot drift. Every write is committed before the call returns.
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "iso_time.hpp"
#include "result.hpp"
#include "sql.hpp"

namespace corvanta::server {

struct Integration {
  std::string id;
  std::string emoji;
  std::string name;
  std::string description;
  std::string status;
  std::int64_t votes = 0;
};

struct Suggestion {
  std::int64_t id = 0;
  std::string name;
  std::string description;
  std::string created_at;
  std::string state;  // "pending" or "approved"
  std::optional<std::string> integration_id;
};

struct KnowledgeChanges {
  nlohmann::json articles = nlohmann::json::array();
  std::int64_t version = 0;
};

class Store {
 public:
  // Takes the connections (one for SQLite, several for PostgreSQL), brings
  // the schema up to date and seeds a new database.
  static Result<std::unique_ptr<Store>> open(std::vector<std::unique_ptr<SqlConnection>> connections);

  Result<std::vector<Integration>> integrations();
  // Adds (or with `add` false removes) the user's vote; the integration's
  // count after it, or nullopt for an unknown integration.
  Result<std::optional<std::int64_t>> vote(const std::string& integration_id, const std::string& user_id, bool add);
  Result<std::int64_t> add_suggestion(const std::string& name, const std::string& description);
  Result<std::vector<Suggestion>> suggestions();
  // Publishes a pending suggestion as an integration with status "requested".
  Result<Integration> approve_suggestion(std::int64_t suggestion_id, const std::string& integration_id,
                                         const std::string& emoji);

  // The articles changed after `since`, oldest change first, and the version now.
  Result<KnowledgeChanges> knowledge_since(std::int64_t since);
  // Adds or replaces the article with the same id; the new version.
  Result<std::int64_t> put_article(const nlohmann::json& article);

  // Adds `delta` to the free answers of `subject` on `day`; the count after.
  Result<std::int64_t> count_free_answers(const std::string& day, const std::string& subject, std::int64_t delta);
  // Forgets the counts of days before `day`.
  Result<void> forget_usage_before(const std::string& day);
  // A random value made with the database, the same for every instance on it.
  Result<std::string> address_salt();

  Result<std::int64_t> schema_version();
  Result<void> ping();

  [[nodiscard]] Dialect dialect() const { return dialect_; }

 private:
  class Lease;
  explicit Store(std::vector<std::unique_ptr<SqlConnection>> connections);
  Lease lease();

  Dialect dialect_;
  std::mutex mutex_;
  std::condition_variable returned_;
  std::vector<std::unique_ptr<SqlConnection>> idle_;
};

// Checks an article from an operator (JSON): an object with an `id` (text or
// whole number) and text `title`, `content`, `category`, a list of text
// `keywords` and an optional `platform`.
Result<void> check_article(const nlohmann::json& article);

}  // namespace corvanta::server
