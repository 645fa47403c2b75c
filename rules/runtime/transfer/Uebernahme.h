#pragma once

#include "rules/runtime/transfer/ZuordnungsErgebnis.h"

namespace ombrelrules_45_0 {

class IDaten;
class IDefdatenSteuernummer;
class IMetaDataValidierung;

/// Takes a data set over onto the same fields: one list with one assignment for each entry, in the data set's order.
/// An entry whose field, value, indices or Usb the data kind does not accept goes to `abgelehnt` instead, under the
/// data set's own identifier. `defdaten` may be null.
std::vector<Zuordnungen> ermittleUebernahme(const IDaten& daten, const IMetaDataValidierung& meta,
                                            IdentifierWerte& abgelehnt, const IDefdatenSteuernummer* defdaten);

} // namespace ombrelrules_45_0
