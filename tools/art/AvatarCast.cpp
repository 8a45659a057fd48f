/*
 * Builds the list of looks for one grade from a random generator seeded by the grade number. Hair
 * styles, skins, backgrounds and shirts are dealt out in advance as bags, then the slots are
 * filled in order, some with animals and the rest with humans whose remaining features are drawn
 * one by one. Age rules are expressed as different pools and chances per grade, and a set of
 * signatures is used to redraw humans that look like an earlier one. The generator is shared by
 * the whole process, so adding, removing or reordering a draw changes the characters that follow
 * it.
 */
#include "tools/art/AvatarCast.h"

#include <set>
#include <tuple>

#include "tools/art/Palette.h"
#include "tools/art/Rng.h"

namespace art {

namespace {

using Hair = std::tuple<HairTop, HairBack, Fringe>;
using T = HairTop;
using B = HairBack;
using F = Fringe;

// Ordered from light to dark, and the order matters: Human compares the index with 2 for freckles
// and with 4 for hair and eye colours.
const std::vector<Colour> kSkins = {Colour::Hex(0xffe3cc), Colour::Hex(0xf8cda5), Colour::Hex(0xefb88a), Colour::Hex(0xd9996a),
                                    Colour::Hex(0xb8784f), Colour::Hex(0x8f5a3a), Colour::Hex(0x6e4329)};
const std::vector<Colour> kHairAll = {Colour::Hex(0x2e2630), Colour::Hex(0x4b3026), Colour::Hex(0x7a4a2c), Colour::Hex(0xa0432a),
                                      Colour::Hex(0xe0782f), Colour::Hex(0xe8b64c), Colour::Hex(0xf3d57e)};
const std::vector<Colour> kHairDark = {Colour::Hex(0x2e2630), Colour::Hex(0x3b2a26), Colour::Hex(0x4b3026)};
const std::vector<Colour> kHairGrown = {Colour::Hex(0xa7a3ad), Colour::Hex(0xdedbe3)};
const std::vector<Colour> kHairFun = {Colour::Hex(0xff7eb6), Colour::Hex(0x5ab8ff), Colour::Hex(0xa67cff)};
// The first two entries must stay the brown ones, since skins from index 4 upwards choose between
// just those two.
const std::vector<Colour> kEyes = {Colour::Hex(0x6b3f23), Colour::Hex(0x3d2616), Colour::Hex(0x3e8ee0), Colour::Hex(0x3e9e58),
                                   Colour::Hex(0x9a7a32), Colour::Hex(0x7c8a99)};
const std::vector<Colour> kBackgrounds = {Colour::Hex(0x8fd3ff), Colour::Hex(0xffd36e), Colour::Hex(0xb8e986), Colour::Hex(0xffa9c6),
                                          Colour::Hex(0xc7a8ff), Colour::Hex(0x7ee0c8), Colour::Hex(0xffb38a), Colour::Hex(0x9fb8ff),
                                          Colour::Hex(0xffe59a), Colour::Hex(0xa6e3f0)};
const std::vector<Colour> kClothes = {palette::math,          palette::language,      palette::wo,
                                      palette::french,        palette::bonus,         palette::player[0],
                                      palette::player[1],     palette::player[2],     Colour::Hex(0x3b4a8c),
                                      Colour::Hex(0xe84848),  Colour::Hex(0xffd23f),  Colour::Hex(0x2fae9a)};

// With 13 styles against 16 human slots in grade 1 and 20 in grade 2, styles have to repeat there;
// the other drawn features then tell the characters apart.
const std::vector<Hair> kYoungHair = {{T::Flat, B::None, F::Scallop},   {T::Flat, B::Bob, F::Straight},
                                      {T::Flat, B::Pigtails, F::Scallop}, {T::Curly, B::None, F::High},
                                      {T::Spiky, B::None, F::Spiky},    {T::Flat, B::Long, F::SwoopLeft},
                                      {T::SpaceBuns, B::None, F::Scallop}, {T::Bun, B::None, F::High},
                                      {T::Curly, B::Afro, F::High},     {T::Flat, B::Braids, F::MiddlePart},
                                      {T::Flat, B::None, F::SwoopRight}, {T::Flat, B::Ponytail, F::Scallop},
                                      {T::Buzz, B::None, F::High}};
const std::vector<Hair> kPupilHair = {{T::Flat, B::None, F::SwoopLeft},  {T::Flat, B::None, F::SwoopRight},
                                      {T::Spiky, B::None, F::Spiky},     {T::Quiff, B::None, F::High},
                                      {T::Flat, B::Bob, F::Straight},    {T::Flat, B::Long, F::MiddlePart},
                                      {T::Flat, B::Ponytail, F::SwoopLeft}, {T::Flat, B::Braids, F::MiddlePart},
                                      {T::Curly, B::Afro, F::High},      {T::Curly, B::None, F::Scallop},
                                      {T::Bun, B::None, F::High},        {T::Buzz, B::None, F::High},
                                      {T::Flat, B::Pigtails, F::Straight}, {T::Flat, B::Wavy, F::SwoopRight},
                                      {T::SpaceBuns, B::None, F::MiddlePart}};
const std::vector<Hair> kGrownHair = {{T::Flat, B::None, F::SwoopLeft},  {T::Flat, B::None, F::SwoopRight},
                                      {T::Quiff, B::None, F::High},      {T::Buzz, B::None, F::High},
                                      {T::Balding, B::None, F::High},    {T::Flat, B::Bob, F::SwoopLeft},
                                      {T::Flat, B::Long, F::MiddlePart}, {T::Flat, B::Wavy, F::SwoopRight},
                                      {T::Bun, B::None, F::High},        {T::Curly, B::Afro, F::High},
                                      {T::Curly, B::None, F::High},      {T::Flat, B::Ponytail, F::SwoopLeft},
                                      {T::Flat, B::Braids, F::MiddlePart}, {T::Spiky, B::None, F::Spiky}};

// Decides who may wear a bow, flower or earrings, and who gets no facial hair. An afro does not
// count as long here.
bool LongHaired(const AvatarLook& s)
{
    return s.back == B::Bob || s.back == B::Long || s.back == B::Wavy || s.back == B::Braids || s.back == B::Pigtails ||
           s.back == B::Ponytail || s.top == T::Bun || s.top == T::SpaceBuns;
}

// Needs the hair style to be set already. Repeated None entries weight the draw towards bare
// heads: 3 of 8 in the youngest pool, 4 of 9 in the middle one and 5 of 8 for the oldest.
void ChooseHat(AvatarLook& s, Rng& rng, int grade)
{
    std::vector<Hat> hats;
    if (grade <= 2) hats = {Hat::None, Hat::None, Hat::None, Hat::Bow, Hat::Flower, Hat::Headband, Hat::Beanie, Hat::Cap};
    else if (grade <= 6) hats = {Hat::None, Hat::None, Hat::None, Hat::None, Hat::Cap, Hat::Beanie, Hat::Headband, Hat::Headphones, Hat::Bow};
    else hats = {Hat::None, Hat::None, Hat::None, Hat::None, Hat::None, Hat::Cap, Hat::Beanie, Hat::Headband};
    s.hat = rng.Pick(hats);
    const bool coversTop = s.hat == Hat::Cap || s.hat == Hat::Beanie;
    // A hat that does not suit the hair is dropped, not redrawn, so bare heads end up more
    // frequent than the pools alone suggest. A cap or beanie needs flat hair without an afro, or
    // curls and buns would stick out through it.
    if (coversTop && (s.top != T::Flat || s.back == B::Afro)) s.hat = Hat::None;
    if (s.hat == Hat::Headphones && (s.top == T::Bun || s.top == T::SpaceBuns)) s.hat = Hat::None;
    if ((s.hat == Hat::Bow || s.hat == Hat::Flower) && !LongHaired(s)) s.hat = Hat::None;
}

// Draws one complete human apart from number, background, shirt and accent, which Grade fills in.
// The hair style and skin are given, so calling it again for the same slot varies the other
// features.
AvatarLook Human(int grade, Rng& rng, const Hair& hair, const Colour& skin, int skinIndex)
{
    AvatarLook s;
    s.grade = grade;
    std::tie(s.top, s.back, s.fringe) = hair;
    // The baby curl belongs to grade 0 alone; in an older grade it becomes flat hair.
    if (grade > 0 && s.top == T::Tuft) s.top = T::Flat;
    s.skin = skin;
    // A grade 7 look that misses the grey draw still gets the 8 percent chance of a fun colour
    // before falling back to the natural ones.
    if (grade == 7 && rng.Chance(0.15)) s.hair = rng.Pick(kHairGrown);
    else if (grade >= 5 && rng.Chance(0.08)) s.hair = rng.Pick(kHairFun);
    else s.hair = skinIndex >= 4 ? rng.Pick(kHairDark) : rng.Pick(kHairAll);
    s.eyes = skinIndex >= 4 ? kEyes[static_cast<std::size_t>(rng.Below(2))] : rng.Pick(kEyes);
    // Runs from 0 for kindergarten to 1 for parents. Squareness therefore lies in 2.0 to 2.15 at
    // grade 0 and in 2.0 to 2.65 at grade 7.
    const double t = grade / 7.0;
    s.squareness = rng.Uniform(2.0, 2.15 + 0.5 * t);
    // Grade 0 stays within 0 to 0.04, while grade 7 lands between 0.072 and 0.196.
    s.jaw = rng.Uniform(0.0, 0.04) + 0.12 * t * rng.Uniform(0.6, 1.3);

    if (grade <= 2) s.eyeStyle = rng.Pick(std::vector<EyeStyle>{EyeStyle::Dot, EyeStyle::Dot, EyeStyle::Lashes, EyeStyle::Happy});
    else if (grade <= 4) s.eyeStyle = rng.Pick(std::vector<EyeStyle>{EyeStyle::Dot, EyeStyle::Lashes, EyeStyle::Happy, EyeStyle::Iris});
    else if (grade <= 6) s.eyeStyle = rng.Pick(std::vector<EyeStyle>{EyeStyle::Iris, EyeStyle::Iris, EyeStyle::Lashes, EyeStyle::Happy, EyeStyle::Dot});
    else s.eyeStyle = rng.Pick(std::vector<EyeStyle>{EyeStyle::Iris, EyeStyle::Iris, EyeStyle::Iris, EyeStyle::Happy});

    if (grade == 0) s.mouth = rng.Pick(std::vector<MouthStyle>{MouthStyle::Open, MouthStyle::Smile, MouthStyle::Cat});
    else if (grade <= 2) s.mouth = rng.Pick(std::vector<MouthStyle>{MouthStyle::Open, MouthStyle::GapTooth, MouthStyle::Smile, MouthStyle::Cat});
    else if (grade <= 6) s.mouth = rng.Pick(std::vector<MouthStyle>{MouthStyle::Grin, MouthStyle::Smile, MouthStyle::Open});
    else s.mouth = rng.Pick(std::vector<MouthStyle>{MouthStyle::Smile, MouthStyle::Grin, MouthStyle::Smile});

    s.nose = grade >= 7 ? (rng.Chance(0.75) ? NoseStyle::Curve : NoseStyle::Button)
           : grade >= 4 ? (rng.Chance(0.4) ? NoseStyle::Curve : NoseStyle::Button)
                        : NoseStyle::Button;

    const double glasses = grade <= 2 ? 0.06 : grade <= 6 ? 0.15 : 0.35;
    if (rng.Chance(glasses)) s.glasses = rng.Chance(0.5) ? Glasses::Round : Glasses::Square;

    // Beard is listed twice to make it the likeliest choice.
    if (grade == 7 && !LongHaired(s) && rng.Chance(0.55))
        s.facial = rng.Pick(std::vector<Facial>{Facial::Beard, Facial::Beard, Facial::Moustache, Facial::Goatee, Facial::Stubble});

    if (grade <= 2) s.clothing = rng.Pick(std::vector<Clothing>{Clothing::Tee, Clothing::Stripes, Clothing::Dungarees, Clothing::Hoodie, Clothing::VNeck});
    else if (grade <= 6) s.clothing = rng.Pick(std::vector<Clothing>{Clothing::Tee, Clothing::Stripes, Clothing::Hoodie, Clothing::VNeck, Clothing::Collar});
    else s.clothing = rng.Pick(std::vector<Clothing>{Clothing::Collar, Clothing::Tie, Clothing::VNeck, Clothing::Hoodie, Clothing::Tee, Clothing::Stripes});

    s.freckles = skinIndex <= 2 && rng.Chance(0.3);
    // The conditions short-circuit, so the number of random draws per human depends on the
    // features chosen before.
    s.earrings = grade >= 3 && LongHaired(s) && rng.Chance(0.4);
    ChooseHat(s, rng, grade);
    return s;
}

} // namespace

// Expects a grade from 0 to 7. The seed depends on the grade alone, so one grade can be built
// without the others.
std::vector<AvatarLook> AvatarCast::Grade(int grade)
{
    Rng rng(0x5e7a9010ULL + static_cast<std::uint64_t>(grade) * 7919);
    std::vector<Animal> animals;
    if (grade == 0) animals = {Animal::Bear, Animal::Cat, Animal::Bunny, Animal::Fox, Animal::Panda, Animal::Frog, Animal::Lion, Animal::Pig};
    if (grade == 1) animals = {Animal::Mouse, Animal::Penguin, Animal::Owl, Animal::Dog};

    const std::vector<Hair>& pool = grade <= 2 ? kYoungHair : grade <= 6 ? kPupilHair : kGrownHair;
    // Leaves 12 humans in grade 0, 16 in grade 1 and 20 from grade 2 on.
    const std::size_t humans = static_cast<std::size_t>(kPerGrade) - animals.size();
    std::vector<Hair> hair = rng.Bag(pool, humans);
    if (grade == 0) { // toddlers: a couple of baby curls
        hair[0] = {T::Tuft, B::None, F::High};
        hair[5] = {T::Tuft, B::None, F::High};
    }
    std::vector<int> skinIndex;
    for (int i = 0; i < static_cast<int>(kSkins.size()); ++i) skinIndex.push_back(i);
    // Indices are dealt instead of colours because Human needs the index for its thresholds.
    skinIndex = rng.Bag(skinIndex, humans);
    std::vector<Colour> backgrounds = rng.Bag(kBackgrounds, kPerGrade);
    std::vector<Colour> shirts = rng.Bag(kClothes, kPerGrade);

    // Animals are spread through the list rather than bunched at the start.
    std::vector<bool> isAnimal(kPerGrade, false);
    // Eight animals land on slots 1, 3, 6, 8, 11, 13, 16 and 18, four on 1, 6, 11 and 16. Without
    // animals the loop body is skipped, so the division never sees zero.
    for (std::size_t i = 0; i < animals.size(); ++i) isAnimal[(i * kPerGrade) / animals.size() + 1] = true;

    std::vector<AvatarLook> out;
    std::set<std::string> seen;
    std::size_t nextAnimal = 0, nextHuman = 0;
    for (int n = 0; n < kPerGrade; ++n) {
        AvatarLook s;
        if (isAnimal[static_cast<std::size_t>(n)] && nextAnimal < animals.size()) {
            s.grade = grade;
            s.animal = animals[nextAnimal++];
        } else {
            std::size_t h = nextHuman++;
            // Retries while the look repeats an earlier signature. Hair style, skin, background
            // and shirt stay fixed for the slot. After 50 attempts the last draw is kept even if
            // it is a duplicate, so the loop cannot hang.
            for (int attempt = 0; attempt < 50; ++attempt) {
                s = Human(grade, rng, hair[h], kSkins[static_cast<std::size_t>(skinIndex[h])], skinIndex[h]);
                // Background and shirt are part of the signature, so they must be set before the
                // check.
                s.background = backgrounds[static_cast<std::size_t>(n)];
                s.shirt = shirts[static_cast<std::size_t>(n)];
                if (!seen.count(s.Signature())) break;
            }
        }
        s.number = n + 1;
        s.background = backgrounds[static_cast<std::size_t>(n)];
        s.shirt = shirts[static_cast<std::size_t>(n)];
        // Redraws until the accent differs from the shirt, or ties, straps and stripes would
        // vanish against it.
        do s.accent = rng.Pick(kClothes);
        while (s.accent.Packed() == s.shirt.Packed());
        seen.insert(s.Signature());
        out.push_back(s);
    }
    return out;
}

} // namespace art
