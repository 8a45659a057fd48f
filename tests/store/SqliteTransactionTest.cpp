// The SQLite layer's transaction guard and the statements a connection keeps.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <stdexcept>

#include "store/SqliteCommand.h"
#include "store/SqliteConnection.h"
#include "store/SqliteError.h"
#include "store/SqliteTransaction.h"

namespace {
namespace fs = std::filesystem;

// Gives each test a database file of its own holding one empty table T. A test opens its own
// connection to that file, while Rows() counts over a second one.
class SqliteLayer : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        // The random number keeps runs at the same time from sharing a file.
        file = fs::temp_directory_path() / ("verapolo-sqlite-" + std::to_string(rd()) + ".sqlite");
        auto c = SqliteConnection::Create(file.string());
        c.Exec("CREATE TABLE T (v INTEGER)");
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload reports a failed removal in ec instead of throwing out of
        // TearDown.
        fs::remove(file, ec);
    }
    std::int64_t Rows() {
        // A fresh connection sees only committed rows, so an insert still pending on the test's
        // connection is not counted.
        SqliteConnection c(file.string());
        return SqliteCommand(c, "SELECT COUNT(*) FROM T").ExecuteScalar();
    }
    static void Insert(SqliteConnection& c, int v) {
        SqliteCommand cmd(c, "INSERT INTO T (v) VALUES (@v)");
        cmd.Bind("@v", v).ExecuteNonQuery();
    }
    fs::path file;
};

TEST_F(SqliteLayer, TransactionLandsWholeOnCommitAndNotAtAllOtherwise) {
    SqliteConnection c(file.string());
    {
        SqliteTransaction t(c);
        Insert(c, 1);
        Insert(c, 2);
        t.Commit();
    }
    EXPECT_EQ(Rows(), 2);
    EXPECT_FALSE(c.InTransaction());
    try {
        SqliteTransaction t(c);
        Insert(c, 3);
        // Unwinding destroys t before the handler is entered, so the rollback is over by the time
        // the rows are counted.
        throw std::runtime_error("the second half failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Rows(), 2) << "the half written was rolled back";
    EXPECT_FALSE(c.InTransaction());
    {
        SqliteTransaction t(c);
        Insert(c, 4);
    }  // never committed
    EXPECT_EQ(Rows(), 2);
}

TEST_F(SqliteLayer, MisuseIsRefusedWithAReason) {
    SqliteConnection c(file.string());
    SqliteTransaction outer(c);
    try {
        SqliteTransaction inner(c);
        FAIL() << "a nested transaction was accepted";
    } catch (const SqliteError& e) {
        EXPECT_STREQ(e.what(), "a transaction is already open on this connection");
    }
    // The refused inner transaction must leave the outer one open: this commit still succeeds, and
    // only the second one has nothing left to commit.
    outer.Commit();
    EXPECT_THROW(outer.Commit(), SqliteError);
}

TEST_F(SqliteLayer, KeptStatementsStartCleanAndNestedRunsOfTheSameSqlWork) {
    SqliteConnection c(file.string());
    for (int v = 1; v <= 3; ++v) Insert(c, v);
    {
        SqliteCommand read(c, "SELECT v FROM T WHERE v >= @min ORDER BY v");
        // With rows 1, 2 and 3, a minimum of 2 yields 2 and then 3. The second command reads its
        // own 3 in between, and the first must still go on to 3 afterwards.
        read.Bind("@min", 2);
        ASSERT_TRUE(read.Read());
        EXPECT_EQ(read.GetInt("v"), 2);
        // The same SQL while the first is still reading: a statement of its own.
        SqliteCommand again(c, "SELECT v FROM T WHERE v >= @min ORDER BY v");
        again.Bind("@min", 3);
        ASSERT_TRUE(again.Read());
        EXPECT_EQ(again.GetInt("v"), 3);
        ASSERT_TRUE(read.Read());
        EXPECT_EQ(read.GetInt("v"), 3);
    }
    // The kept statement comes back rewound, with no value left bound.
    SqliteCommand reused(c, "SELECT v FROM T WHERE v >= @min ORDER BY v");
    // In SQL, v >= NULL is never true. A leftover 2 or 3 in @min would return a row here.
    EXPECT_FALSE(reused.Read()) << "NULL bound: no row compares";
    SqliteCommand bad(c, "SELECT v FROM T");
    EXPECT_THROW(bad.GetInt("nope"), SqliteError);
}

// A kept "SELECT *" that SQLite prepares again after another connection
// rebuilt the table with its columns in another order still reads by name.
TEST_F(SqliteLayer, KeptStatementReadsByNameAfterTheTableWasRebuilt) {
    SqliteConnection c(file.string());
    c.Exec("CREATE TABLE P (a INTEGER, b TEXT); INSERT INTO P VALUES (1, 'x')");
    {
        // The inner scope ends this read before the other connection drops the table; a statement
        // still reading could hold a lock on the file.
        SqliteCommand first(c, "SELECT * FROM P");
        ASSERT_TRUE(first.Read());
        EXPECT_EQ(first.GetInt("a"), 1);
    }
    {
        SqliteConnection other(file.string());
        other.Exec("DROP TABLE P; CREATE TABLE P (b TEXT, c INTEGER, a INTEGER); INSERT INTO P VALUES ('y', 7, 2)");
    }
    SqliteCommand kept(c, "SELECT * FROM P");
    ASSERT_TRUE(kept.Read());
    // Column a has moved from position 0 to position 2. A position remembered from the first run
    // would now land on b, which holds 'y'.
    EXPECT_EQ(kept.GetInt("a"), 2);
    EXPECT_EQ(kept.GetString("b"), "y");
    EXPECT_EQ(kept.GetInt("c"), 7);
}
}  // namespace
