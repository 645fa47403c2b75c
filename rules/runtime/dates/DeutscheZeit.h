#pragma once

#include "rules/runtime/values/Zeitpunkt.h"

#include <cstdint>

namespace ombrelrules_45_0 {

// The tax administration's calendar is German, so none of these depends on the machine's time zone.

Zeitpunkt toDeutscheLokalzeit(Zeitpunkt utc);
Kalendertag getDeutschesDatumZu(Zeitpunkt utc);

/// Now, in whole seconds. Throws std::runtime_error when the clock's reading is no date.
Zeitpunkt getDeutscheLokalzeit();
Kalendertag getDeutschesDatum();
std::int32_t getAktuellesJahr();

} // namespace ombrelrules_45_0
