/*
 * Decides whether an office number lies in a fixed table of number ranges, grouped by Land. The
 * ranges are tried one after another until one fits, so their order does not affect the answer,
 * and a number in no range gives false.
 */
#include "rules/runtime/verifiers/Bewertungsaemter.h"

#include <algorithm>

namespace ombrelrules_45_0 {
namespace {

/// Both ends belong to it; one value is a single office.
struct Nummernbereich {
    // Must stay declared before `bis`, whose default reads it: {1010} becomes 1010 to 1010.
    std::int32_t von;
    // Must not be below `von`; a reversed pair would match no number and raise no error.
    std::int32_t bis = von;
};

// clang-format off
constexpr Nummernbereich aemter[] = {
    // Saarland
    {1010}, {1055}, {1060},
    // Berlin
    {1100, 1114}, {1116, 1127}, {1129, 1137}, {1139, 1190}, {1192, 1199},
    // Schleswig-Holstein
    {2171, 2192},
    // Hamburg
    {2216},
    // Niedersachsen
    {2313, 2323}, {2326, 2331}, {2333, 2336}, {2338}, {2340, 2341}, {2343, 2361}, {2363, 2370}, {2375, 2376},
    {2378, 2379}, {2388},
    // Bremen
    {2457}, {2477},
    // Hessen
    {2601, 2647},
    // Rheinland-Pfalz
    {2701, 2702}, {2706}, {2708, 2710}, {2719}, {2722, 2724}, {2726, 2727}, {2729, 2732}, {2735}, {2740, 2744},
    // Baden-Württemberg
    {2801}, {2804, 2812}, {2814, 2816}, {2818, 2823}, {2830, 2859}, {2861, 2865}, {2869, 2871}, {2874}, {2876, 2891},
    {2899},
    // Brandenburg
    {3046}, {3048, 3053}, {3056, 3057}, {3061, 3062}, {3064, 3065},
    // Sachsen-Anhalt
    {3102, 3103}, {3105, 3108}, {3110}, {3112}, {3114, 3119},
    // Sachsen
    {3202}, {3204}, {3207, 3210}, {3213, 3214}, {3217, 3218}, {3220}, {3222, 3224}, {3227, 3228}, {3232}, {3236, 3239},
    // Mecklenburg-Vorpommern
    {4072}, {4075}, {4079, 4082}, {4084}, {4086, 4087}, {4090},
    // Thüringen
    {4151}, {4154, 4157}, {4159}, {4161, 4162}, {4165, 4166}, {4171},
    // Nordrhein-Westfalen
    {5101, 5183}, {5201, 5283}, {5301, 5384},
    // Bayern
    {9102, 9115}, {9117}, {9119}, {9121}, {9123, 9127}, {9131, 9132}, {9134}, {9138, 9142}, {9151, 9154}, {9156, 9157},
    {9159}, {9161, 9163}, {9168, 9171}, {9201, 9208}, {9211, 9212}, {9216, 9218}, {9220, 9223}, {9227, 9231}, {9235},
    {9241}, {9244}, {9247, 9249}, {9252}, {9254, 9255}, {9257, 9259},
};
// clang-format on

} // namespace

// Accepts any integer, not just four-digit ones. Gaps between ranges are deliberate exclusions in
// effect: 1114 and 1116 are found, 1115 is not.
bool istBewertungsamt(std::int32_t bundesfinanzamtsnummer) {
    return std::ranges::any_of(aemter, [=](const Nummernbereich& bereich) {
        return bereich.von <= bundesfinanzamtsnummer && bundesfinanzamtsnummer <= bereich.bis;
    });
}

} // namespace ombrelrules_45_0
