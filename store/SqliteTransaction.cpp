#include "store/SqliteTransaction.h"

#include "store/SqliteCommand.h"
#include "store/SqliteConnection.h"
#include "store/SqliteError.h"

SqliteTransaction::SqliteTransaction(SqliteConnection& connection) : connection_(connection) {
    if (connection.InTransaction()) throw SqliteError("a transaction is already open on this connection");
    SqliteCommand(connection, "BEGIN IMMEDIATE").ExecuteNonQuery();
}

void SqliteTransaction::Commit() {
    if (done_) throw SqliteError("the transaction was committed already");
    SqliteCommand(connection_, "COMMIT").ExecuteNonQuery();
    done_ = true;
}

SqliteTransaction::~SqliteTransaction() {
    // SQLite may have rolled back by itself after some errors already.
    if (done_ || !connection_.InTransaction()) return;
    try {
        SqliteCommand(connection_, "ROLLBACK").ExecuteNonQuery();
    } catch (...) {
        // Closing the connection rolls back what is left; nothing to add here.
    }
}
