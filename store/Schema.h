#pragma once
// The tables of verapolo.sqlite and the indexes that serve the store's
// queries. The database builder and the tests both create files from here.
#include <string>

class SqliteConnection;

class Schema {
public:
    // Stored as the file's user_version. Files made before it was written
    // read 0 and have the same tables; a file above this number was written
    // by a newer program and is not ours to change.
    static constexpr int kVersion = 1;

    // Creates every table and index in an empty database.
    static void Create(SqliteConnection& connection);
    static void CreateTables(SqliteConnection& connection);
    static void CreateIndexes(SqliteConnection& connection);
    // For measuring the queries without them.
    static void DropIndexes(SqliteConnection& connection);
    // Why the database cannot serve the game (a missing table or column that
    // a query reads, an unknown schema version), or empty when it can.
    static std::string Problem(SqliteConnection& connection);
};
