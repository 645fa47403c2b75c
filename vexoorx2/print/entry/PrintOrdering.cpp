/*
 * Rewrites the indices of repeated groups so that they follow the print order. sortiereFuerDruck
 * gathers one SortierInfo for each group that can be ordered, fills in substitutes for index
 * values, and then builds a new value map that replaces the old one. The later steps name an
 * occurrence by the same index key, made from the old indices, which is how a value finds the new
 * index of the group around it.
 */
#include "vexoorx2/print/entry/PrintOrdering.h"

#include "rules/runtime/formats/FormatKeys.h"
#include "util/number/Conversions.h"
#include "vexoorx2/host/Log.h"
#include "vexoorx2/payload/Feldpfad.h"
#include "vexoorx2/payload/MetaQueries.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <ranges>

namespace vexo::orx2 {
namespace {

using rules::IMetaContainer;
using rules::IMetaDatenartVZApp;
using rules::IMetaFeld;
using rules::Indices;
using Texte = std::vector<std::string>;

/// How the occurrences of one group are ordered.
struct SortierInfo {
    // The largest number, so that occurrences without a rank end up last in a map sorted by rank.
    static constexpr auto ohneRang = std::numeric_limits<std::int32_t>::max();

    std::string indexFeldPfad;
    // Number of levels in the group's path. The group's own index stands at position
    // containerTiefe - 1.
    std::size_t containerTiefe = 0;
    std::map<std::string, std::int32_t> raenge{}; ///< By index value, from 1.
    std::string ersatzwert{};

    /// Stands for the occurrence that a value lies in.
    ORXIdentifier indexKey(const ORXIdentifier& feld) const {
        return indexFieldOf(indexFeldPfad, feld.getIndizes(), containerTiefe);
    }

    std::int32_t rangOf(const std::string& indexWert) const {
        const auto entry = raenge.find(indexWert);
        return entry == raenge.end() ? ohneRang : entry->second;
    }
};

/// By the group's path, so that a group comes before those it contains.
using SortierInfos = std::map<std::string, SortierInfo>;

bool liesIn(const ORXIdentifier& feld, const std::string& group) {
    // The slash keeps a field of "A/BC" out of the group "A/B".
    return feld.getName().starts_with(group + '/');
}

/// The values that the index field may have, in print order. Null when there is no such order.
std::optional<Texte> orderedValues(const ORXDaten& block, const IMetaFeld& indexFeld) {
    const auto& typ = getMetaWert<std::string>(indexFeld, IMetaFeld::KEY_Feldtyp);
    if (typ == rules::feldtyp::enumeration) {
        // All values of the enumeration are ranked, whether the block has them or not. Without a
        // list the group is left unordered.
        const auto* werte = findMetaWert<Texte>(indexFeld, IMetaFeld::KEY_EnumerationWerte);
        return werte ? std::optional(*werte) : std::nullopt;
    }

    const auto& path = getMetaWert<std::string>(indexFeld, IMetaFeld::KEY_PfadName);
    Texte werte;
    for (const auto& [feld, wert] : block.getFeldWerte())
        if (feld.getName() == path)
            werte.push_back(wert);
    // As numbers "9" comes before "10", as texts after it. The stable sort keeps the block's order
    // for equal numbers that are spelled differently, such as "7" and "07".
    if (typ == rules::feldtyp::zahl)
        std::ranges::stable_sort(werte, {}, util::parseInt);
    else
        std::ranges::sort(werte);
    return werte;
}

std::optional<SortierInfo> makeSortierInfo(const ORXDaten& block, const std::string& group,
                                           const IMetaFeld& indexFeld) {
    const auto werte = orderedValues(block, indexFeld);
    if (!werte)
        return std::nullopt;

    SortierInfo info{getMetaWert<std::string>(indexFeld, IMetaFeld::KEY_PfadName), countLevels(group)};
    // A duplicate keeps its first rank but still uses up a number: "a", "a", "b" gives a = 1 and b
    // = 3, which leaves index 2 for the second "a".
    for (std::int32_t rang = 1; const auto& wert : *werte)
        info.raenge.try_emplace(wert, rang++);
    if (const auto* ersatzwert = findMetaWert<std::string>(indexFeld, IMetaFeld::KEY_SValue))
        info.ersatzwert = *ersatzwert;
    return info;
}

void sammleSortierInfosContainer(const ORXDaten& block, const IMetaContainer& listed, const IMetaDatenartVZApp& meta,
                                 SortierInfos& infos) {
    const auto& group = getMetaWert<std::string>(listed, IMetaContainer::KEY_PfadName);
    // The listed entry supplies only the path; index fields and inner containers are read from the
    // container found under it. If none is found, the whole subtree is skipped.
    const auto* container = findMetaContainer(meta, group);
    if (!container)
        return logError("Unerwarteter Fehler: MetaContainer für Kontext ", group, " ist NULL.");

    const auto* indexFelder = getMetaWert<const rules::MetaFeldListe*>(*container, IMetaContainer::KEY_IndexFields);
    // Only the first index field decides the order. A group without one gets no entry, but its
    // inner containers are still visited.
    if (indexFelder && !indexFelder->empty())
        if (auto info = makeSortierInfo(block, group, *indexFelder->front()))
            infos.try_emplace(group, std::move(*info));

    for (const auto* inner : getMetaWert<rules::MetaContainerListe>(*container, IMetaContainer::KEY_ContainerListe)) {
        if (inner)
            sammleSortierInfosContainer(block, *inner, meta, infos);
        else
            logError("Unerwarteter Fehler: MetaContainer in Kontext ", group, " ist NULL.");
    }
}

SortierInfos sammleSortierInfos(const ORXDaten& block, const IMetaDatenartVZApp& meta) {
    SortierInfos infos;
    const auto& containers = getMetaWert<rules::MetaContainerListe>(meta, IMetaDatenartVZApp::KEY_ContainerListe);
    for (std::size_t i = 0; i < containers.size(); ++i) {
        if (containers[i])
            sammleSortierInfosContainer(block, *containers[i], meta, infos);
        else
            logError("Unerwarteter Fehler: MetaContainer[", i, "] ist NULL.");
    }
    return infos;
}

/// The index keys of the group's occurrences in the block.
std::set<ORXIdentifier> occurrencesOf(const ORXDaten& block, const std::string& group, const SortierInfo& info) {
    // A set, because each field of an occurrence yields the same key.
    std::set<ORXIdentifier> keys;
    for (const auto& feld : block.getFeldWerte() | std::views::keys)
        if (liesIn(feld, group))
            keys.insert(info.indexKey(feld));
    return keys;
}

void ergaenzeIndexWerte(ORXDaten& block, const SortierInfos& infos) {
    for (const auto& [group, info] : infos)
        if (!info.ersatzwert.empty())
            for (const auto& key : occurrencesOf(block, group, info))
                block.insertWert(key, info.ersatzwert);
}

/// By an occurrence's index key.
using NewIndices = std::map<ORXIdentifier, std::int32_t>;

/// An occurrence takes its rank as its index, unless a sibling has got that far: then it follows that sibling.
NewIndices assignIndices(const ORXDaten& block, const std::string& group, const SortierInfo& info) {
    // Equal ranks stay in the order of insertion, which here is the order of the keys in the set.
    std::multimap<std::int32_t, ORXIdentifier> byRank;
    for (const auto& key : occurrencesOf(block, group, info))
        byRank.emplace(info.rangOf(block.getWert(key)), key);

    NewIndices indices;
    std::map<Indices, std::int32_t> lastIndexByParent;
    for (const auto& [rang, key] : byRank) {
        const auto outermost = key.getIndizes().begin();
        // Siblings are occurrences whose indices outside the group agree, so each parent counts on
        // its own, starting from 0.
        auto& last =
            lastIndexByParent[Indices(outermost, std::next(outermost, std::ptrdiff_t(info.containerTiefe) - 1))];
        // Under one parent the ranks 1, 1, 3 and ohneRang give the indices 1, 2, 3 and 4. Ranks 2
        // and 5 stay 2 and 5, so gaps are kept. ohneRang itself must not become an index, and
        // adding 1 to it would overflow.
        last = rang == SortierInfo::ohneRang ? last + 1 : std::max(rang, last + 1);
        indices.emplace(key, last);
    }
    return indices;
}

/// `indexWert` is that of the innermost ordered group around the field.
std::int32_t usbOf(const IMetaFeld* feld, const Indices& indices, const std::string& indexWert) {
    const auto* level = feld ? findMetaWert<std::int32_t>(*feld, IMetaFeld::KEY_HierarchyLevel4UsbMapping) : nullptr;
    if (!level || *level < 0)
        return rules::noUsb;
    // Inside an ordered group the group's index value decides, not its position. Only when that
    // value is empty is the renumbered index at this level taken, counted from 0.
    return indexWert.empty() ? indices.at(*level) : util::toInt(indexWert, rules::noUsb);
}

FeldWerte nummeriereUm(const ORXDaten& block, const SortierInfos& infos, const IMetaDatenartVZApp& meta) {
    // All new indices are worked out on the unchanged block before any field is renamed, since the
    // keys hold old indices.
    NewIndices newIndices;
    for (const auto& [group, info] : infos)
        newIndices.merge(assignIndices(block, group, info));

    FeldWerte renumbered;
    for (const auto& [feld, wert] : block.getFeldWerte()) {
        auto indices = feld.getIndizes();
        std::string indexWert;
        // Outer groups come first in the map, so the last match leaves the innermost group's value
        // in indexWert.
        for (const auto& [group, info] : infos) {
            if (!liesIn(feld, group))
                continue;
            // Built from the field's old indices, not from the partly changed copy, or the lookup
            // in newIndices would miss.
            const auto key = info.indexKey(feld);
            indexWert = block.getWert(key);
            indices.at(info.containerTiefe - 1) = newIndices.at(key);
        }
        const auto usb = usbOf(findMetaFeld(meta, feld.getName()), indices, indexWert);
        renumbered.try_emplace(ORXIdentifier(feld.getName(), std::move(indices), usb), wert);
    }
    return renumbered;
}

} // namespace

void sortiereFuerDruck(ORXDaten& block, const IMetaDatenartVZApp& meta) {
    const auto infos = sammleSortierInfos(block, meta);
    // Without an ordered group the block stays untouched, so no sub-areas are set either.
    if (infos.empty())
        return;
    // The substitutes go in before the renumbering so that they are ranked and renumbered with the
    // rest. The ranks are already fixed by then: a substitute found neither in the enumeration nor
    // earlier in the block has none and sorts last.
    ergaenzeIndexWerte(block, infos);
    // The new map is complete before it is assigned, so an exception on the way leaves the old
    // indices in place.
    block.getFeldWerte() = nummeriereUm(block, infos, meta);
}

ORXIdentifier indexFieldOf(const std::string& path, Indices indices, std::size_t depth) {
    // The minimum keeps this step from adding zeros; the next one pads with 1. With depth 2 and a
    // path of three levels, {4, 2, 7} becomes {4, 2, 1}.
    indices.resize(std::min(depth, indices.size()));
    indices.resize(countLevels(path), 1);
    return {path, std::move(indices)};
}

} // namespace vexo::orx2
