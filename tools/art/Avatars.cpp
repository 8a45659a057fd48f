/*
 * Walks the cast grade by grade, paints each look as a badge and catalogues it under its grade and
 * number.
 */
#include <fmt/format.h>

#include "tools/art/AvatarCast.h"
#include "tools/art/AvatarPainter.h"
#include "tools/art/Families.h"

namespace art {

void AddAvatars(Catalogue& out)
{
    for (int grade = 0; grade < AvatarCast::kGrades; ++grade)
        for (const AvatarLook& look : AvatarCast::Grade(grade))
            out.Add(fmt::format("sprite_avatar_grade{}_{}", grade, look.number), AvatarPainter::Paint(look), 256, 256);
}

} // namespace art
