/*
 * Joins the most visible features into one comparable text. Eyes, mouth, nose, face shape, accent,
 * freckles and earrings are left out, so looks differing only there count as equal.
 */
#include "tools/art/AvatarLook.h"

#include <fmt/format.h>

namespace art {

std::string AvatarLook::Signature() const
{
    return fmt::format("{}-{}-{}-{}-{}-{}-{}-{}-{}-{}-{}-{}", static_cast<int>(animal), static_cast<int>(top),
                       static_cast<int>(back), static_cast<int>(fringe), static_cast<int>(hat), skin.Str(), hair.Str(),
                       shirt.Str(), static_cast<int>(glasses), static_cast<int>(facial), static_cast<int>(clothing),
                       background.Str());
}

} // namespace art
