#include "tools/content/MathGenerator.h"

#include <set>
#include <string>

#include "tools/content/DerdeMath.h"
#include "tools/content/Dice.h"
#include "tools/content/EersteMath.h"
#include "tools/content/KleuterMath.h"
#include "tools/content/OuderMath.h"
#include "tools/content/PoolBuilder.h"
#include "tools/content/TweedeMath.h"
#include "tools/content/VierdeMath.h"
#include "tools/content/VijfdeMath.h"
#include "tools/content/ZesdeMath.h"

namespace content {

std::vector<BankQuestion> MathGenerator::Generate(std::uint64_t seed) {
    using Generator = void (*)(PoolBuilder&);
    const Generator generators[kGradeCount] = {&KleuterMath::Generate, &EersteMath::Generate, &TweedeMath::Generate,
                                               &DerdeMath::Generate,   &VierdeMath::Generate, &VijfdeMath::Generate,
                                               &ZesdeMath::Generate,   &OuderMath::Generate};
    std::vector<BankQuestion> all;
    std::set<std::string> taken; // a text asked in one grade is not asked in another
    for (int grade = 0; grade < kGradeCount; ++grade) {
        // One stream per grade, so that editing one grade leaves the others' draws as they were.
        Dice dice(seed * 31 + static_cast<std::uint64_t>(grade) * 1000003ull);
        PoolBuilder pool(static_cast<Grade>(grade), dice, &taken);
        generators[grade](pool);
        auto questions = pool.Take();
        all.insert(all.end(), std::make_move_iterator(questions.begin()), std::make_move_iterator(questions.end()));
    }
    return all;
}

} // namespace content
