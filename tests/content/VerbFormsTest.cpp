// The verb forms behind the second-right-answer rule: a stem by the spelling
// rules, and singular / plural pairs of one verb that "zij" would both allow.
// (Nouns such as "boom" / "bomen" look the same to these rules; the checker
// only asks after the subject "zij" or "ze", where verbs are what is offered.)
#include <gtest/gtest.h>

#include "tools/content/VerbForms.h"

namespace {

using content::VerbForms;

TEST(VerbFormsTest, StemsFollowTheSpellingRules) {
    const std::pair<const char*, const char*> cases[] = {
        {"lopen", "loop"}, {"zwemmen", "zwem"}, {"leven", "leef"},   {"lezen", "lees"},     {"eten", "eet"},
        {"werken", "werk"}, {"reizen", "reis"}, {"gaan", "ga"},      {"doen", "doe"},       {"schrijven", "schrijf"},
        {"beloven", "beloof"}, {"dansen", "dans"}, {"zetten", "zet"}, {"tafel", ""},        {"Lopen", ""}};
    for (const auto& [infinitive, stem] : cases) {
        EXPECT_EQ(VerbForms::Stem(infinitive), stem) << infinitive;
    }
    EXPECT_EQ(VerbForms::ThirdPersonSingular("gaan"), "gaat");
    EXPECT_EQ(VerbForms::ThirdPersonSingular("eten"), "eet");
    EXPECT_EQ(VerbForms::ThirdPersonSingular("worden"), "wordt");
}

TEST(VerbFormsTest, FindsSingularAndPluralOfOneVerb) {
    const std::pair<const char*, const char*> pairs[] = {
        {"eet", "eten"},       {"danste", "dansten"}, {"beloofde", "beloofden"}, {"liep", "liepen"},
        {"zwom", "zwommen"},   {"bleef", "bleven"},   {"las", "lazen"},          {"is", "zijn"},
        {"heeft", "hebben"},   {"gaat", "gaan"},      {"speelt", "spelen"},      {"kwam", "kwamen"}};
    for (const auto& [singular, plural] : pairs) {
        EXPECT_TRUE(VerbForms::SingularAndPlural(singular, plural)) << singular << " / " << plural;
        EXPECT_TRUE(VerbForms::SingularAndPlural(plural, singular)) << plural << " / " << singular;
    }
    const std::pair<const char*, const char*> others[] = {
        {"eet", "eett"}, {"danste", "dansde"}, {"eten", "eten"}, {"loopt", "liepen"},
        {"wat", "dat"},  {"appel", "appels"}};
    for (const auto& [a, b] : others) {
        EXPECT_FALSE(VerbForms::SingularAndPlural(a, b)) << a << " / " << b;
    }
}

} // namespace
