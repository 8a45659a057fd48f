/*
 * Runs one SQL statement on a connection: values are bound by name, the statement is stepped, and
 * columns of the current row are read. The constructor takes the connection's kept statement or
 * prepares one of its own, and the rest works through the same pointers either way. Bind before
 * the first Read; the column readers need a Read that returned true. The connection must outlive
 * the command and must not be moved meanwhile, since the command holds a reference to it.
 */
#include "store/SqliteCommand.h"

#include <sqlite3.h>

#include <strings.h>

#include <charconv>

#include "store/SqliteConnection.h"
#include "store/SqliteError.h"

SqliteCommand::SqliteCommand(SqliteConnection& connection, const std::string& sql) : connection_(connection) {
    // borrowed_ stays null when own_ is used, which is how the destructor tells the two cases
    // apart.
    SqliteConnection::Statement* statement = borrowed_ = connection.Borrow(sql);
    if (!statement) {
        own_ = SqliteConnection::Prepare(connection.Handle(), sql);
        statement = own_.get();
    }
    statement_ = statement;
    stmt_ = statement->stmt;
    columns_ = &statement->columns;
}

SqliteCommand::~SqliteCommand() {
    if (!borrowed_) return;  // own_ finalizes its statement
    // The reset also ends a SELECT left halfway, which would otherwise keep its read lock. lent is
    // cleared last, so the next borrower gets a rewound statement without old values.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    borrowed_->lent = false;
}

void SqliteCommand::Check(int rc) const {
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw SqliteError(sqlite3_errmsg(connection_.Handle()), rc);
}

int SqliteCommand::ParameterIndex(std::string_view name) const {
    const std::string key(name);
    const int index = sqlite3_bind_parameter_index(stmt_, key.c_str());
    // SQLite numbers parameters from 1, so 0 means not found. The name must carry its prefix as in
    // the SQL: "@id", not "id".
    if (index == 0) throw SqliteError("no parameter named " + key);
    return index;
}

SqliteCommand& SqliteCommand::Bind(std::string_view name, int value) {
    Check(sqlite3_bind_int(stmt_, ParameterIndex(name), value));
    return *this;
}
SqliteCommand& SqliteCommand::Bind(std::string_view name, std::int64_t value) {
    Check(sqlite3_bind_int64(stmt_, ParameterIndex(name), value));
    return *this;
}
SqliteCommand& SqliteCommand::Bind(std::string_view name, double value) {
    Check(sqlite3_bind_double(stmt_, ParameterIndex(name), value));
    return *this;
}
SqliteCommand& SqliteCommand::Bind(std::string_view name, float value) {
    // Stored as the shortest decimal that reads back as this float (0.33, not
    // 0.330000013113022), so the file shows what the game meant.
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    double wide = static_cast<double>(value);
    if (ec == std::errc{}) std::from_chars(text, end, wide);
    return Bind(name, wide);
}
SqliteCommand& SqliteCommand::Bind(std::string_view name, bool value) { return Bind(name, value ? 1 : 0); }
SqliteCommand& SqliteCommand::Bind(std::string_view name, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so temporaries such as the date-time
    // text below may die before the step. A view with a null data pointer is bound as NULL, not as
    // empty text.
    Check(sqlite3_bind_text64(stmt_, ParameterIndex(name), value.data(), value.size(), SQLITE_TRANSIENT,
                              SQLITE_UTF8));
    return *this;
}
SqliteCommand& SqliteCommand::Bind(std::string_view name, const DateTime& value) {
    return Bind(name, value.ToString());
}
SqliteCommand& SqliteCommand::BindNull(std::string_view name) {
    Check(sqlite3_bind_null(stmt_, ParameterIndex(name)));
    return *this;
}

void SqliteCommand::Reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    stepped_ = false;
}

bool SqliteCommand::Read() {
    const int rc = sqlite3_step(stmt_);
    Check(rc);
    // A re-prepare happens in the first step of a run, if at all.
    if (!stepped_) {
        stepped_ = true;
        statement_->ReadColumnsIfReprepared();
    }
    return rc == SQLITE_ROW;
}

int SqliteCommand::ExecuteNonQuery() {
    while (Read()) {
    }
    return sqlite3_changes(connection_.Handle());
}

std::int64_t SqliteCommand::ExecuteScalar() {
    if (!Read()) return 0;
    return sqlite3_column_int64(stmt_, 0);
}

// An exact match goes first: with columns "ID" and "id", asking for "id" gives 1, while "Id" falls
// through to the second loop and gives 0.
int SqliteCommand::Ordinal(std::string_view column) const {
    for (std::size_t i = 0; i < columns_->size(); ++i)
        if ((*columns_)[i] == column) return static_cast<int>(i);
    // Column names in SQL are case-insensitive.
    const std::string key(column);
    for (std::size_t i = 0; i < columns_->size(); ++i)
        if (strcasecmp((*columns_)[i].c_str(), key.c_str()) == 0) return static_cast<int>(i);
    throw SqliteError("no column named " + key);
}

bool SqliteCommand::IsNull(int ordinal) const { return sqlite3_column_type(stmt_, ordinal) == SQLITE_NULL; }

int SqliteCommand::GetInt(int ordinal) const { return sqlite3_column_int(stmt_, ordinal); }

float SqliteCommand::GetFloat(std::string_view column) const {
    return static_cast<float>(sqlite3_column_double(stmt_, Ordinal(column)));
}

bool SqliteCommand::GetBool(std::string_view column) const { return sqlite3_column_int(stmt_, Ordinal(column)) != 0; }

std::string SqliteCommand::GetString(int i) const {
    // The order matters: sqlite3_column_text may convert the value to UTF-8 text, and the byte
    // count taken after it fits that text. Using the count keeps embedded zero bytes.
    const auto* text = sqlite3_column_text(stmt_, i);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(stmt_, i)))
                : std::string();
}

DateTime SqliteCommand::GetDateTime(int ordinal) const {
    if (ordinal < 0 || ordinal >= static_cast<int>(columns_->size()))
        throw SqliteError("no column at position " + std::to_string(ordinal));
    // The type is taken before the text, because reading a number as text may change what the type
    // call reports.
    const int type = sqlite3_column_type(stmt_, ordinal);
    if (type == SQLITE_NULL) return DateTime{};
    if (type != SQLITE_TEXT)
        throw SqliteError("column " + (*columns_)[static_cast<std::size_t>(ordinal)] + " is not a date-time");
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, ordinal));
    auto parsed = DateTime::Parse(text ? text : "");
    if (!parsed)
        throw SqliteError("column " + (*columns_)[static_cast<std::size_t>(ordinal)] + " holds no date-time: " +
                          (text ? text : ""));
    return *parsed;
}
