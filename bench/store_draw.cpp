// Draw latency: GetQuestionOfTypeWithGradeAndCourseId until OnAnswersLoaded
// on the main thread, for banks of 1,000 / 10,000 / 100,000 questions spread
// over every grade and course, with and without the indexes. The first two
// draws per worker (opening its connection, preparing its statements) are
// left out of the percentiles and shown apart as "warm-up max".
//   bench_store_draw [draws per case, default 300] [bank size, default all three]
//                    [yes|no: only the indexed or only the unindexed case]
// One bank size (and one index case) keeps a profile of the draw free of the
// other cases, e.g. perf record -g build/bench/bench_store_draw 3000 100000 yes.
#include <cstdlib>

#include "store_common.h"

using namespace storebench;

namespace {
std::vector<BankQuestion> MakeBank(int size) {
    std::vector<BankQuestion> bank;
    bank.reserve(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) {
        BankQuestion q{static_cast<QuestionGrade>(i % 8), static_cast<QuestionCourse>((i / 8) % 4),
                       "Vraag nummer " + std::to_string(i) + "#met een tweede regel",
                       // Every grade and course gets typed and minigame questions.
                       (i / 32) % 3 == 0, (i / 32) % 2 == 0, {}};
        for (int a = 0; a < 4; ++a) q.answers.push_back({"Antwoord " + std::to_string(a), a == 0});
        bank.push_back(std::move(q));
    }
    return bank;
}
} // namespace

int main(int argc, char** argv) {
    const int draws = argc > 1 ? std::atoi(argv[1]) : 300;
    const int onlySize = argc > 2 ? std::atoi(argv[2]) : 0;
    const std::string onlyIndexes = argc > 3 ? argv[3] : "";
    if (draws <= 0 || onlySize < 0 || (!onlyIndexes.empty() && onlyIndexes != "yes" && onlyIndexes != "no")) {
        std::fprintf(stderr, "usage: bench_store_draw [draws > 0] [bank size] [yes|no]\n");
        return 2;
    }
    std::printf("%-8s %-8s %10s %10s %10s %12s %14s\n", "bank", "indexes", "p50 ms", "p99 ms", "max ms", "pool query ms",
                "warm-up max ms");
    const std::vector<int> sizes = onlySize > 0 ? std::vector<int>{onlySize} : std::vector<int>{1000, 10000, 100000};
    for (int size : sizes) {
        const fs::path root = TempRoot("draw");
        QuestionBank::BuildDatabase(MakeBank(size), ShippedPath(root));
        for (bool indexed : {true, false}) {
            if (!onlyIndexes.empty() && indexed != (onlyIndexes == "yes")) continue;
            std::error_code ec;
            fs::remove(root / "data" / "verapolo.sqlite", ec);
            fs::remove(root / "data" / "verapolo.sqlite-wal", ec);
            fs::remove(root / "data" / "verapolo.sqlite-shm", ec);
            std::vector<double> latencies, coldLatencies;
            double queryMs = 0;
            {
                Store store(root);
                if (!indexed) {
                    SqliteConnection c(store.Copy().string());
                    Schema::DropIndexes(c);
                    c.Exec("ANALYZE");
                }
                bool answered = false;
                auto sub = store.db->OnAnswersLoaded.Subscribe([&](const std::vector<AnswerData>&) { answered = true; });
                // The first draws also open each worker's connection and
                // prepare its statements; they are reported apart.
                const int warmUp = 2 * static_cast<int>(engine::ThreadPool::Shared().Size());
                for (int i = 0; i < warmUp + draws; ++i) {
                    const auto type = static_cast<QuestionType>(1 + i % 5);
                    const auto grade = static_cast<QuestionGrade>(i % 8);
                    const auto course = static_cast<QuestionCourse>((i / 8) % 4);
                    answered = false;
                    const auto start = Clock::now();
                    store.db->GetQuestionOfTypeWithGradeAndCourseId(type, grade, course);
                    // The bank covers every type, grade and course, so an answer always comes.
                    Store::PumpUntil([&] {
                        if (Clock::now() - start > std::chrono::seconds(30)) {
                            std::fprintf(stderr, "no answers after 30 s\n");
                            std::exit(1);
                        }
                        return answered;
                    });
                    (i < warmUp ? coldLatencies : latencies).push_back(Ms(Clock::now() - start));
                    Store::PumpUntil([&] { return store.db->threadCounter.load() == 0; });  // the stamp too
                }
                // The pool query alone, on one connection.
                SqliteConnection c(store.Copy().string());
                const auto start = Clock::now();
                for (int i = 0; i < 50; ++i) {
                    SqliteCommand cmd(c,
                                      "SELECT Question.lastAsked, Question.id as id FROM Question INNER JOIN QuestionLanguage ON "
                                      "Question.id = QuestionLanguage.questionId WHERE Question.gradeId = @g AND "
                                      "Question.courseId = @c ORDER BY Question.lastAsked ASC LIMIT 40");
                    cmd.Bind("@g", i % 8).Bind("@c", (i / 8) % 4);
                    while (cmd.Read()) {
                    }
                }
                queryMs = Ms(Clock::now() - start) / 50.0;
            }
            const auto p = Of(latencies);
            const auto cold = Of(coldLatencies);
            std::printf("%-8d %-8s %10.3f %10.3f %10.3f %12.3f %14.3f\n", size, indexed ? "yes" : "no", p.p50, p.p99, p.max,
                        queryMs, cold.max);
            std::fflush(stdout);
        }
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    return 0;
}
