#pragma once
// The tables of verapolo.sqlite and the indexes that serve the store's
// queries. The database builder and the tests both create files from here.
class SqliteConnection;

class Schema {
public:
    // Creates every table and index in an empty database.
    static void Create(SqliteConnection& connection);
    static void CreateTables(SqliteConnection& connection);
    static void CreateIndexes(SqliteConnection& connection);
    // For measuring the queries without them.
    static void DropIndexes(SqliteConnection& connection);
};
