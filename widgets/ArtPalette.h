#pragma once
// The art set's colours (palette.json in the assets, written by the art tool
// with the sprites), so that what a screen draws in code matches the
// pictures: course tiles, players, the wheel's values, medal tiers, answers,
// text, neutrals and scenery. A colour the file lacks, or a file that cannot
// be read, keeps the built-in value (the art tool's own), with a log line.
#include <array>
#include <string_view>
#include <vector>

#include "core/QuestionCourse.h"
#include "engine/core/Color.h"

class ArtPalette {
public:
    // The assets' palette.json.
    static ArtPalette Load();
    // From the text of a palette file.
    static ArtPalette FromJson(std::string_view text);

    engine::Color Course(QuestionCourse course) const;
    // By position; the lists wrap around (a fifth player takes the first colour).
    engine::Color Player(int index) const { return At(players_, index); }
    engine::Color WheelValue(int index) const { return At(wheelValues_, index); }
    engine::Color MedalTier(int index) const { return At(medalTiers_, index); }

    engine::Color bonus = engine::Color::FromHex(0xFFC23D);
    engine::Color answerDefault = engine::Color::FromHex(0xFFFFFF);
    engine::Color answerCorrect = engine::Color::FromHex(0x35C46A);
    engine::Color answerWrong = engine::Color::FromHex(0xF2545B);
    engine::Color textDark = engine::Color::FromHex(0x3A2740);
    engine::Color textLight = engine::Color::FromHex(0xFFFFFF);
    engine::Color textMuted = engine::Color::FromHex(0x997D6A);
    engine::Color cream = engine::Color::FromHex(0xFFF6E6);
    engine::Color sand = engine::Color::FromHex(0xF3DFC1);
    engine::Color latte = engine::Color::FromHex(0xC9A784);
    engine::Color cocoa = engine::Color::FromHex(0x6B4A3A);
    engine::Color sky = engine::Color::FromHex(0x7FD3F7);
    engine::Color sea = engine::Color::FromHex(0x1F9BD1);
    engine::Color deepSea = engine::Color::FromHex(0x145C9E);
    engine::Color grass = engine::Color::FromHex(0x9FDC6A);

private:
    static engine::Color At(const std::vector<engine::Color>& list, int index);

    // In QuestionCourse order: Math, Language, WO, French.
    std::array<engine::Color, 4> courses_{engine::Color::FromHex(0x3D8BFD), engine::Color::FromHex(0xFF6B5B),
                                          engine::Color::FromHex(0x3FBF5F), engine::Color::FromHex(0x9B6BDF)};
    std::vector<engine::Color> players_{engine::Color::FromHex(0xFF8C1A), engine::Color::FromHex(0xF0509A),
                                        engine::Color::FromHex(0x19C3C8), engine::Color::FromHex(0x6A55E0)};
    std::vector<engine::Color> wheelValues_{engine::Color::FromHex(0xFF6B5B), engine::Color::FromHex(0xFF9F2E),
                                            engine::Color::FromHex(0xFFD23F), engine::Color::FromHex(0x4CC763),
                                            engine::Color::FromHex(0x3D8BFD), engine::Color::FromHex(0xA070E6)};
    std::vector<engine::Color> medalTiers_{engine::Color::FromHex(0xD9884A), engine::Color::FromHex(0xC3CCD8),
                                           engine::Color::FromHex(0xFFC93D), engine::Color::FromHex(0xFF5F87)};
};
