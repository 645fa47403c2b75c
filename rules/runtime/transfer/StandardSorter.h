#pragma once

#include "rules/runtime/boundary/ISorter.h"

namespace ombrelrules_45_0 {

class IMetaDataValidierung;

/// Sorts the instances of each group that "SortInfo" names, and numbers them from 1; each Usb by itself.
/// An instance that lacks a key comes last in either order, and equal ones keep their order.
///
/// Data are sorted only when their formal check leaves the sink without errors, earlier ones included.
class StandardSorter final : public ISorter {
public:
    explicit StandardSorter(const IMetaDataValidierung& meta) : m_meta(meta) {}

    std::unique_ptr<IDaten> sortiere(const IDaten& daten, IErgebnis& ergebnis, ILogger* logger) const override;

private:
    bool istSortierbar(const IDaten& daten, IErgebnis& ergebnis, ILogger* logger) const;

    const IMetaDataValidierung& m_meta;
};

} // namespace ombrelrules_45_0
