#pragma once

#include "rules/runtime/dates/DatumMitFormat.h"
#include "rules/runtime/dates/Datumsbestandteil.h"
#include "rules/runtime/values/Zeitpunkt.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ombrelrules_45_0 {

// A partially known date writes zeros for the parts that are open: "00.00.2020". A part that the text is too short
// to hold reads as empty and cannot be set.

/// How much of a date may be open. Each kind includes the ones before it.
enum class TeilBekanntArt : std::int32_t { Bekannt = 0, TagOptional = 1, MonatOptional = 2, JahrOptional = 3 };

/// The end of a period that an incomplete date is to stand for.
enum class Bereichsgrenze { Anfang = 0, Ende = 1 };

/// Which of the format's pieces between the separators holds the part. Throws std::runtime_error when none does.
std::size_t indexDesBestandteils(std::string_view format, char trenner, Datumsbestandteil teil);

/// Empty when the format lacks the part.
std::string textDesBestandteils(const DatumMitFormat& datum, Datumsbestandteil teil);
bool istUnbekannt(const DatumMitFormat& datum, Datumsbestandteil teil);
bool istJahrUnbekannt(const DatumMitFormat& datum);

/// Both tell whether the text changed.
bool setzeBestandteil(DatumMitFormat& datum, Datumsbestandteil teil, std::string_view text);
bool setzeBestandteilWennUnbekannt(DatumMitFormat& datum, Datumsbestandteil teil, std::string_view text);

/// Fills the open parts from 1 January 2000, so that the date can be parsed, and tells which they were.
std::vector<Datumsbestandteil> ersetzeUnbekannteBestandteile(DatumMitFormat& datum);
void stelleUnbekannteBestandteileWiederHer(DatumMitFormat& datum, std::span<const Datumsbestandteil> teile);

std::string_view standardMonatFuerGrenze(Bereichsgrenze grenze);
/// The number of the last day of the date's month. Throws as `parseDatumTolerant` does.
std::string letzterTagDesMonats(const DatumMitFormat& datum);

/// Fills an open month and an open day. An open year stays open, so ask `istJahrUnbekannt` first.
void ergaenzeTeilbekanntesDatum(DatumMitFormat& datum, Bereichsgrenze grenze);
/// Puts the month and the day in front that the format lacks, unless it has an hour.
void ergaenzeFuerGrenze(DatumMitFormat& datum, Bereichsgrenze grenze);

/// The first or the last day of the period that the text names, such as "02.2024"; in `jahr` when the format has no
/// year. Not-a-date-time when the text does not fit or the date does not exist.
Zeitpunkt parseDatumFuerGrenze(DatumMitFormat datum, Bereichsgrenze grenze, std::int32_t jahr);

/// A key to sort by: a date with open parts comes after every day that it may stand for, and the more of it is open,
/// the later. Throws as `parseDatumTolerant` does.
Zeitpunkt parseTeilbekanntAlsObergrenze(const DatumMitFormat& datum);

} // namespace ombrelrules_45_0
