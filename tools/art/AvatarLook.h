#pragma once
// The parameters of one avatar: everything a seeded choice varies.
#include <string>

#include "tools/art/Colour.h"

namespace art {

enum class Animal { None, Bear, Cat, Bunny, Fox, Panda, Frog, Lion, Pig, Mouse, Penguin, Owl, Dog };
enum class HairTop { Flat, Curly, Spiky, Quiff, Tuft, Buzz, Balding, Bun, SpaceBuns };
enum class HairBack { None, Bob, Long, Afro, Pigtails, Ponytail, Braids, Wavy };
enum class Fringe { Straight, Scallop, SwoopLeft, SwoopRight, MiddlePart, High, Spiky };
enum class Hat { None, Cap, Beanie, Headband, Bow, Flower, Headphones };
enum class EyeStyle { Dot, Iris, Happy, Lashes };
enum class MouthStyle { Smile, Open, Grin, GapTooth, Cat };
enum class NoseStyle { Button, Curve };
enum class Facial { None, Beard, Moustache, Goatee, Stubble };
enum class Glasses { None, Round, Square };
enum class Clothing { Tee, Hoodie, Collar, Stripes, Dungarees, VNeck, Tie };

struct AvatarLook {
    int grade = 0;
    int number = 1;
    Animal animal = Animal::None;

    Colour background;
    Colour skin;
    Colour hair;
    Colour eyes;
    Colour shirt;
    Colour accent; // second clothing / accessory colour

    double squareness = 2.0; // 2 = round face, higher = squarer
    double jaw = 0;          // narrowing of the chin
    HairTop top = HairTop::Flat;
    HairBack back = HairBack::None;
    Fringe fringe = Fringe::Scallop;
    Hat hat = Hat::None;
    EyeStyle eyeStyle = EyeStyle::Dot;
    MouthStyle mouth = MouthStyle::Smile;
    NoseStyle nose = NoseStyle::Button;
    Facial facial = Facial::None;
    Glasses glasses = Glasses::None;
    Clothing clothing = Clothing::Tee;
    bool freckles = false;
    bool earrings = false;

    // A short description used to keep every avatar of a grade different.
    std::string Signature() const;
};

} // namespace art
