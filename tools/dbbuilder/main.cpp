// Build-time database builder: makes the shipped verapolo.sqlite from the
// question bank JSON.
//   verapolo_dbbuilder --bank BANK.json --out PATH/verapolo.sqlite
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "store/QuestionBank.h"

// Turns a JSON question bank into the SQLite database: the options are read, the bank is loaded,
// and the questions go on to the database builder. A wrong command line exits with 2 and an
// exception from loading or building with 1, so a build script can tell them apart.
int main(int argc, char** argv) {
    std::string bank, out;
    // Steps over name and value pairs. An unknown option is skipped with its value, and a last
    // argument without a partner is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--bank") == 0)
            bank = argv[i + 1];
        else if (std::strcmp(argv[i], "--out") == 0)
            out = argv[i + 1];
    }
    if (bank.empty() || out.empty()) {
        std::fprintf(stderr, "usage: verapolo_dbbuilder --bank BANK.json --out DATABASE\n");
        return 2;
    }
    try {
        const auto questions = QuestionBank::Load(bank);
        QuestionBank::BuildDatabase(questions, out);
        std::printf("verapolo_dbbuilder: %zu questions into %s\n", questions.size(), out.c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "verapolo_dbbuilder: %s\n", e.what());
        return 1;
    }
}
