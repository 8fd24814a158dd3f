#include "store.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <random>

#include "seed.hpp"
#include "try.hpp"

namespace corvanta::server {
namespace {

// One step of the schema. Steps are applied in order, each once, inside the
// one transaction that also records it; a database never goes back.
struct Migration {
  std::int64_t version;
  std::function<Result<void>(SqlConnection&)> apply;
};

Result<void> run_all(SqlConnection& db, std::initializer_list<std::string_view> statements) {
  for (auto statement : statements) TRY(db.query(statement));
  return {};
}

std::string random_hex(std::size_t bytes) {
  std::random_device device;
  std::string out;
  constexpr char kDigits[] = "0123456789abcdef";
  for (std::size_t i = 0; i < bytes; ++i) {
    const auto byte = static_cast<unsigned>(device() & 0xFFU);
    out += kDigits[byte >> 4U];
    out += kDigits[byte & 0xFU];
  }
  return out;
}

Result<std::int64_t> put_article_in(SqlConnection& db, const nlohmann::json& article) {
  // The counter row is locked by the update until commit, so versions are
  // handed out one at a time even across instances.
  SqlRows rows;
  TRY_ASSIGN(rows, db.query("UPDATE knowledge_state SET version = version + 1 WHERE singleton = 1 RETURNING version"));
  if (rows.empty()) return make_error("the knowledge version is missing");
  const std::int64_t version = int_of(rows[0][0]);
  TRY(
      db.query("INSERT INTO knowledge_articles (article_key, article, version) VALUES (?, ?, ?) "
               "ON CONFLICT (article_key) DO UPDATE SET article = excluded.article, version = excluded.version",
               {article.at("id").dump(), article.dump(), version}));
  return version;
}

// Long statements are split over adjacent literals, which the missing-comma
// check takes for a list with a comma left out.
// NOLINTBEGIN(bugprone-suspicious-missing-comma)
std::vector<Migration> migrations(Dialect dialect) {
  const std::string serial =
      dialect == Dialect::postgres ? "BIGSERIAL PRIMARY KEY" : "INTEGER PRIMARY KEY AUTOINCREMENT";
  return {
      {1,
       [serial](SqlConnection& db) -> Result<void> {
         TRY(run_all(db, {
                             "CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
                             "CREATE TABLE integrations (id TEXT PRIMARY KEY, emoji TEXT NOT NULL, name TEXT NOT NULL, "
                             "description TEXT NOT NULL, status TEXT NOT NULL, position BIGINT NOT NULL)",
                             "CREATE TABLE votes (integration_id TEXT NOT NULL REFERENCES integrations (id) ON DELETE "
                             "CASCADE, user_id TEXT NOT NULL, created_at TEXT NOT NULL, "
                             "PRIMARY KEY (integration_id, user_id))",
                             "CREATE TABLE knowledge_state (singleton BIGINT PRIMARY KEY CHECK (singleton = 1), "
                             "version BIGINT NOT NULL)",
                             "INSERT INTO knowledge_state (singleton, version) VALUES (1, 0)",
                             "CREATE TABLE knowledge_articles (article_key TEXT PRIMARY KEY, article TEXT NOT NULL, "
                             "version BIGINT NOT NULL)",
                             "CREATE INDEX knowledge_articles_by_version ON knowledge_articles (version)",
                             "CREATE TABLE daily_usage (day TEXT NOT NULL, subject TEXT NOT NULL, "
                             "answers BIGINT NOT NULL, PRIMARY KEY (day, subject))",
                         }));
         // Suggestions keep no user id: the operator needs only the text.
         TRY(db.query("CREATE TABLE suggestions (id " + serial +
                      ", name TEXT NOT NULL, description TEXT NOT NULL, created_at TEXT NOT NULL, "
                      "state TEXT NOT NULL, integration_id TEXT)"));
         return {};
       }},
      {2,
       [](SqlConnection& db) -> Result<void> {
         TRY(db.query("INSERT INTO meta (key, value) VALUES ('address_salt', ?)", {random_hex(32)}));
         std::int64_t position = 0;
         for (const auto& seed : kSeedIntegrations) {
           TRY(db.query(
               "INSERT INTO integrations (id, emoji, name, description, status, position) VALUES (?, ?, ?, ?, ?, ?)",
               {std::string(seed.id), std::string(seed.emoji), std::string(seed.name), std::string(seed.description),
                std::string(seed.status), position++}));
         }
         TRY(put_article_in(db, welcome_article()));
         return {};
       }},
  };
}
// NOLINTEND(bugprone-suspicious-missing-comma)

Result<void> migrate(SqlConnection& db) {
  TRY(db.query("CREATE TABLE IF NOT EXISTS schema_migrations (version BIGINT PRIMARY KEY, applied_at TEXT NOT NULL)"));
  auto transaction = Transaction::begin(db);
  if (!transaction) return transaction.error();
  // Instances starting together on one PostgreSQL take turns; SQLite's
  // write transaction already excludes the others.
  if (db.dialect() == Dialect::postgres) TRY(db.query("LOCK TABLE schema_migrations IN EXCLUSIVE MODE"));
  SqlRows rows;
  TRY_ASSIGN(rows, db.query("SELECT COALESCE(MAX(version), 0) FROM schema_migrations"));
  const std::int64_t current = int_of(rows.at(0).at(0));
  const auto steps = migrations(db.dialect());
  if (current > steps.back().version) {
    return make_error("the database has schema version " + std::to_string(current) +
                      ", newer than this server knows (" + std::to_string(steps.back().version) + ")");
  }
  for (const auto& step : steps) {
    if (step.version <= current) continue;
    TRY(step.apply(db));
    TRY(db.query("INSERT INTO schema_migrations (version, applied_at) VALUES (?, ?)", {step.version, iso_now()}));
  }
  return transaction->commit();
}

}  // namespace

// A connection borrowed from the pool for one operation.
class Store::Lease {
 public:
  Lease(Store& store, std::unique_ptr<SqlConnection> connection) : store_(&store), connection_(std::move(connection)) {}
  Lease(Lease&&) = default;
  Lease& operator=(Lease&&) = delete;
  Lease(const Lease&) = delete;
  Lease& operator=(const Lease&) = delete;
  ~Lease() {
    if (!connection_) return;
    {
      const std::lock_guard lock(store_->mutex_);
      store_->idle_.push_back(std::move(connection_));
    }
    store_->returned_.notify_one();
  }
  SqlConnection& operator*() { return *connection_; }
  SqlConnection* operator->() { return connection_.get(); }

 private:
  Store* store_;
  std::unique_ptr<SqlConnection> connection_;
};

Store::Store(std::vector<std::unique_ptr<SqlConnection>> connections)
    : dialect_(connections.front()->dialect()), idle_(std::move(connections)) {}

Store::Lease Store::lease() {
  std::unique_lock lock(mutex_);
  returned_.wait(lock, [this] { return !idle_.empty(); });
  auto connection = std::move(idle_.back());
  idle_.pop_back();
  return {*this, std::move(connection)};
}

Result<std::unique_ptr<Store>> Store::open(std::vector<std::unique_ptr<SqlConnection>> connections) {
  if (connections.empty()) return make_error("no database connection");
  TRY(migrate(*connections.front()));
  return std::unique_ptr<Store>(new Store(std::move(connections)));
}

Result<std::vector<Integration>> Store::integrations() {
  auto db = lease();
  SqlRows rows;
  TRY_ASSIGN(rows, db->query("SELECT i.id, i.emoji, i.name, i.description, i.status, "
                             "(SELECT COUNT(*) FROM votes v WHERE v.integration_id = i.id) "
                             "FROM integrations i ORDER BY i.position, i.id"));
  std::vector<Integration> list;
  list.reserve(rows.size());
  for (auto& row : rows) {
    list.push_back({row[0].value_or(""), row[1].value_or(""), row[2].value_or(""), row[3].value_or(""),
                    row[4].value_or(""), int_of(row[5])});
  }
  return list;
}

Result<std::optional<std::int64_t>> Store::vote(const std::string& integration_id, const std::string& user_id,
                                                bool add) {
  auto db = lease();
  auto transaction = Transaction::begin(*db);
  if (!transaction) return transaction.error();
  SqlRows known;
  TRY_ASSIGN(known, db->query("SELECT 1 FROM integrations WHERE id = ?", {integration_id}));
  if (known.empty()) return std::optional<std::int64_t>{};
  if (add) {
    TRY(
        db->query("INSERT INTO votes (integration_id, user_id, created_at) VALUES (?, ?, ?) "
                  "ON CONFLICT (integration_id, user_id) DO NOTHING",
                  {integration_id, user_id, iso_now()}));
  } else {
    TRY(db->query("DELETE FROM votes WHERE integration_id = ? AND user_id = ?", {integration_id, user_id}));
  }
  SqlRows count;
  TRY_ASSIGN(count, db->query("SELECT COUNT(*) FROM votes WHERE integration_id = ?", {integration_id}));
  TRY(transaction->commit());
  return std::optional<std::int64_t>{int_of(count.at(0).at(0))};
}

Result<std::int64_t> Store::add_suggestion(const std::string& name, const std::string& description) {
  auto db = lease();
  SqlRows rows;
  TRY_ASSIGN(rows,
             db->query("INSERT INTO suggestions (name, description, created_at, state) VALUES (?, ?, ?, 'pending') "
                       "RETURNING id",
                       {name, description, iso_now()}));
  return int_of(rows.at(0).at(0));
}

Result<std::vector<Suggestion>> Store::suggestions() {
  auto db = lease();
  SqlRows rows;
  TRY_ASSIGN(rows,
             db->query("SELECT id, name, description, created_at, state, integration_id FROM suggestions ORDER BY id"));
  std::vector<Suggestion> list;
  for (auto& row : rows) {
    list.push_back(
        {int_of(row[0]), row[1].value_or(""), row[2].value_or(""), row[3].value_or(""), row[4].value_or(""), row[5]});
  }
  return list;
}

Result<Integration> Store::approve_suggestion(std::int64_t suggestion_id, const std::string& integration_id,
                                              const std::string& emoji) {
  auto db = lease();
  auto transaction = Transaction::begin(*db);
  if (!transaction) return transaction.error();
  SqlRows rows;
  TRY_ASSIGN(rows, db->query("SELECT name, description, state FROM suggestions WHERE id = ?", {suggestion_id}));
  if (rows.empty()) return make_error("no suggestion " + std::to_string(suggestion_id));
  if (rows[0][2] != "pending")
    return make_error("suggestion " + std::to_string(suggestion_id) + " is already approved");
  SqlRows taken;
  TRY_ASSIGN(taken, db->query("SELECT 1 FROM integrations WHERE id = ?", {integration_id}));
  if (!taken.empty()) return make_error("an integration with the id \"" + integration_id + "\" exists already");
  Integration added{integration_id, emoji, rows[0][0].value_or(""), rows[0][1].value_or(""), "requested", 0};
  if (added.description.empty()) added.description = added.name + " integration";
  TRY(
      db->query("INSERT INTO integrations (id, emoji, name, description, status, position) "
                "VALUES (?, ?, ?, ?, 'requested', (SELECT COALESCE(MAX(position), -1) + 1 FROM integrations))",
                {added.id, added.emoji, added.name, added.description}));
  TRY(db->query("UPDATE suggestions SET state = 'approved', integration_id = ? WHERE id = ?",
                {integration_id, suggestion_id}));
  TRY(transaction->commit());
  return added;
}

Result<KnowledgeChanges> Store::knowledge_since(std::int64_t since) {
  auto db = lease();
  // The version first: an article committed after it waits for the next
  // request, and none is ever skipped.
  SqlRows state;
  TRY_ASSIGN(state, db->query("SELECT version FROM knowledge_state WHERE singleton = 1"));
  KnowledgeChanges changes;
  changes.version = state.empty() ? 0 : int_of(state[0][0]);
  SqlRows rows;
  TRY_ASSIGN(rows,
             db->query("SELECT article FROM knowledge_articles WHERE version > ? AND version <= ? ORDER BY version",
                       {since, changes.version}));
  for (auto& row : rows) {
    auto article = nlohmann::json::parse(row[0].value_or("null"), nullptr, false);
    if (!article.is_discarded()) changes.articles.push_back(std::move(article));
  }
  return changes;
}

Result<std::int64_t> Store::put_article(const nlohmann::json& article) {
  TRY(check_article(article));
  auto db = lease();
  auto transaction = Transaction::begin(*db);
  if (!transaction) return transaction.error();
  std::int64_t version = 0;
  TRY_ASSIGN(version, put_article_in(*db, article));
  TRY(transaction->commit());
  return version;
}

Result<std::int64_t> Store::count_free_answers(const std::string& day, const std::string& subject, std::int64_t delta) {
  auto db = lease();
  SqlRows rows;
  TRY_ASSIGN(rows,
             db->query("INSERT INTO daily_usage (day, subject, answers) VALUES (?, ?, ?) "
                       "ON CONFLICT (day, subject) DO UPDATE SET answers = daily_usage.answers + excluded.answers "
                       "RETURNING answers",
                       {day, subject, delta}));
  return int_of(rows.at(0).at(0));
}

Result<void> Store::forget_usage_before(const std::string& day) {
  auto db = lease();
  TRY(db->query("DELETE FROM daily_usage WHERE day < ?", {day}));
  return {};
}

Result<std::string> Store::address_salt() {
  auto db = lease();
  SqlRows rows;
  TRY_ASSIGN(rows, db->query("SELECT value FROM meta WHERE key = 'address_salt'"));
  if (rows.empty() || !rows[0][0]) return make_error("the address salt is missing");
  return *rows[0][0];
}

Result<std::int64_t> Store::schema_version() {
  auto db = lease();
  SqlRows rows;
  TRY_ASSIGN(rows, db->query("SELECT COALESCE(MAX(version), 0) FROM schema_migrations"));
  return int_of(rows.at(0).at(0));
}

Result<void> Store::ping() {
  auto db = lease();
  TRY(db->query("SELECT 1"));
  return {};
}

Result<void> check_article(const nlohmann::json& article) {
  if (!article.is_object()) return make_error("an article must be a JSON object");
  if (!article.contains("id")) return make_error("an article needs an \"id\"");
  const auto& id = article["id"];
  if (!(id.is_string() && !id.get<std::string>().empty()) && !id.is_number_integer()) {
    return make_error("an article's \"id\" must be a non-empty text or a whole number");
  }
  for (const char* field : {"title", "content", "category"}) {
    if (!article.contains(field) || !article[field].is_string()) {
      return make_error(std::string("an article needs a text \"") + field + "\"");
    }
  }
  if (!article.contains("keywords") || !article["keywords"].is_array()) {
    return make_error("an article needs \"keywords\", a list of texts");
  }
  for (const auto& keyword : article["keywords"]) {
    if (!keyword.is_string()) return make_error("an article needs \"keywords\", a list of texts");
  }
  if (article.contains("platform")) {
    const auto& platform = article["platform"];
    if (!platform.is_string() || (platform != "all" && platform != "mac" && platform != "windows")) {
      return make_error(R"(an article's "platform" must be "all", "mac" or "windows")");
    }
  }
  return {};
}

}  // namespace corvanta::server
