/*
 * Fills the pool with fifth-grade questions by running the eight topics of UpperGradeMath in turn,
 * passing 5 as the grade each time.
 */
#include "tools/content/VijfdeMath.h"

#include "tools/content/UpperGradeMath.h"

namespace content {

void VijfdeMath::Generate(PoolBuilder& pool) {
    UpperGradeMath::Decimals(pool, 5);
    UpperGradeMath::Fractions(pool, 5);
    UpperGradeMath::Percentages(pool, 5);
    UpperGradeMath::Ratios(pool, 5);
    UpperGradeMath::LargeNumbers(pool, 5);
    UpperGradeMath::AreaAndPerimeter(pool, 5);
    UpperGradeMath::OrderOfOperations(pool, 5);
    UpperGradeMath::Everyday(pool, 5);
}

} // namespace content
