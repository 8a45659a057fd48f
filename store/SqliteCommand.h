#pragma once
// A prepared statement with named "@" parameters; result columns are read by
// name (the first column of that name in the select list wins) or by position.
// The statement is the connection's kept one for this SQL when it is free
// (prepared once per connection); it is rewound and its bindings cleared when
// the command ends, so a command always starts from a clean statement.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DateTime.h"
#include "store/SqliteConnection.h"

class SqliteCommand {
public:
    SqliteCommand(SqliteConnection& connection, const std::string& sql);
    ~SqliteCommand();
    SqliteCommand(const SqliteCommand&) = delete;
    SqliteCommand& operator=(const SqliteCommand&) = delete;

    // Binding a name the statement does not have is an error.
    SqliteCommand& Bind(std::string_view name, int value);
    SqliteCommand& Bind(std::string_view name, std::int64_t value);
    SqliteCommand& Bind(std::string_view name, double value);
    SqliteCommand& Bind(std::string_view name, float value);
    SqliteCommand& Bind(std::string_view name, bool value);
    SqliteCommand& Bind(std::string_view name, std::string_view value);
    SqliteCommand& Bind(std::string_view name, const std::string& value) { return Bind(name, std::string_view(value)); }
    SqliteCommand& Bind(std::string_view name, const char* value) { return Bind(name, std::string_view(value)); }
    SqliteCommand& Bind(std::string_view name, const DateTime& value);
    SqliteCommand& BindNull(std::string_view name);

    // Rewinds the statement and clears its bindings for another run.
    void Reset();

    // Reader: true while a row is available.
    bool Read();
    // Write: runs to the end and returns the number of rows changed.
    int ExecuteNonQuery();
    // First column of the first row (0 when there is none).
    std::int64_t ExecuteScalar();

    // Column readers for the current row. A missing column name is an error.
    int Ordinal(std::string_view column) const;
    bool IsNull(int ordinal) const;
    int GetInt(std::string_view column) const { return GetInt(Ordinal(column)); }
    int GetInt(int ordinal) const;
    float GetFloat(std::string_view column) const;
    bool GetBool(std::string_view column) const;
    // A flag: exactly 1 is true.
    bool GetFlag(std::string_view column) const { return GetInt(column) == 1; }
    std::string GetString(std::string_view column) const { return GetString(Ordinal(column)); }
    std::string GetString(int ordinal) const;
    // A date-time column; NULL reads as the default date-time, anything that
    // is not date-time text is an error.
    DateTime GetDateTime(int ordinal) const;
    DateTime GetDateTime(std::string_view column) const { return GetDateTime(Ordinal(column)); }

private:
    void Check(int rc) const;
    int ParameterIndex(std::string_view name) const;

    SqliteConnection& connection_;
    SqliteConnection::Statement* statement_ = nullptr;  // borrowed_ or own_
    SqliteConnection::Statement* borrowed_ = nullptr;
    std::unique_ptr<SqliteConnection::Statement> own_;
    bool stepped_ = false;
    sqlite3_stmt* stmt_ = nullptr;
    const std::vector<std::string>* columns_ = nullptr;
};
