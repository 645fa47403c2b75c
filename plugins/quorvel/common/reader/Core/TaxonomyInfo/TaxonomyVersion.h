#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tarmeko_7_43 {

/// A release of the German GAAP taxonomy. Later releases compare greater, so "from 6.2 on" reads
/// `version >= TaxonomyVersion::v6_2`. The undefined version counts as later than all known ones.
class TaxonomyVersion {
public:
    static const TaxonomyVersion undefined;
    static const TaxonomyVersion v6_6, v6_5, v6_4, v6_3, v6_2, v6_1, v6_0, v5_4, v5_3, v5_2, v5_1, v5_0;

    /// The undefined version.
    constexpr TaxonomyVersion() = default;

    /// Counts from the newest known version, which has 1. The undefined version has 0.
    constexpr std::size_t getOrdinal() const { return m_ordinal; }

    /// Such as "6.6".
    constexpr std::u16string_view getName() const { return releases[m_ordinal].name; }

    /// The date in the taxonomy's namespaces and file names; empty for the undefined version.
    constexpr std::u16string_view getDate() const { return releases[m_ordinal].date; }

    /// The next later version; only the undefined version has none.
    constexpr std::optional<TaxonomyVersion> getNewer() const {
        return m_ordinal == 0 ? std::nullopt : std::optional(TaxonomyVersion(m_ordinal - 1));
    }

    constexpr bool operator==(const TaxonomyVersion&) const = default;
    constexpr std::strong_ordering operator<=>(const TaxonomyVersion& other) const {
        return other.m_ordinal <=> m_ordinal;
    }

    friend constexpr TaxonomyVersion findVersionByDate(std::u16string_view date);

private:
    struct Release {
        std::u16string_view name;
        std::u16string_view date;
    };

    static constexpr auto releases = std::to_array<Release>({
        {u"UNDEFINED", u""},
        {u"6.6", u"2022-05-02"},
        {u"6.5", u"2021-04-14"},
        {u"6.4", u"2020-04-01"},
        {u"6.3", u"2019-04-01"},
        {u"6.2", u"2018-04-01"},
        {u"6.1", u"2017-04-01"},
        {u"6.0", u"2016-04-01"},
        {u"5.4", u"2015-04-03"},
        {u"5.3", u"2014-04-02"},
        {u"5.2", u"2013-04-30"},
        {u"5.1", u"2012-06-01"},
        {u"5.0", u"2011-09-14"},
    });

    constexpr explicit TaxonomyVersion(std::size_t ordinal) : m_ordinal(ordinal) {}

    static consteval TaxonomyVersion named(std::u16string_view name) {
        std::size_t ordinal = 0;
        while (releases.at(ordinal).name != name)
            ++ordinal;
        return TaxonomyVersion(ordinal);
    }

    std::size_t m_ordinal = 0;
};

inline constexpr TaxonomyVersion TaxonomyVersion::undefined{};
inline constexpr TaxonomyVersion TaxonomyVersion::v6_6 = named(u"6.6");
inline constexpr TaxonomyVersion TaxonomyVersion::v6_5 = named(u"6.5");
inline constexpr TaxonomyVersion TaxonomyVersion::v6_4 = named(u"6.4");
inline constexpr TaxonomyVersion TaxonomyVersion::v6_3 = named(u"6.3");
inline constexpr TaxonomyVersion TaxonomyVersion::v6_2 = named(u"6.2");
inline constexpr TaxonomyVersion TaxonomyVersion::v6_1 = named(u"6.1");
inline constexpr TaxonomyVersion TaxonomyVersion::v6_0 = named(u"6.0");
inline constexpr TaxonomyVersion TaxonomyVersion::v5_4 = named(u"5.4");
inline constexpr TaxonomyVersion TaxonomyVersion::v5_3 = named(u"5.3");
inline constexpr TaxonomyVersion TaxonomyVersion::v5_2 = named(u"5.2");
inline constexpr TaxonomyVersion TaxonomyVersion::v5_1 = named(u"5.1");
inline constexpr TaxonomyVersion TaxonomyVersion::v5_0 = named(u"5.0");

/// The version of exactly this date, or the undefined one.
constexpr TaxonomyVersion findVersionByDate(std::u16string_view date) {
    for (std::size_t ordinal = 0; ordinal < TaxonomyVersion::releases.size(); ++ordinal)
        if (TaxonomyVersion::releases[ordinal].date == date)
            return TaxonomyVersion(ordinal);
    return TaxonomyVersion::undefined;
}

/// The versions for which a row of a table holds, both ends included. By default all, the undefined one too.
struct VersionRange {
    TaxonomyVersion from = TaxonomyVersion::v5_0;
    TaxonomyVersion upTo = TaxonomyVersion::undefined;

    constexpr bool contains(TaxonomyVersion version) const { return from <= version && version <= upTo; }
    constexpr bool operator==(const VersionRange&) const = default;
};

/// The words with which tables write their version column.
namespace versions {

inline constexpr VersionRange always;

constexpr VersionRange from(TaxonomyVersion first) {
    return {.from = first};
}

constexpr VersionRange upTo(TaxonomyVersion last) {
    return {.upTo = last};
}

constexpr VersionRange only(TaxonomyVersion version) {
    return {.from = version, .upTo = version};
}

inline constexpr TaxonomyVersion v6_6 = TaxonomyVersion::v6_6;
inline constexpr TaxonomyVersion v6_5 = TaxonomyVersion::v6_5;
inline constexpr TaxonomyVersion v6_4 = TaxonomyVersion::v6_4;
inline constexpr TaxonomyVersion v6_3 = TaxonomyVersion::v6_3;
inline constexpr TaxonomyVersion v6_2 = TaxonomyVersion::v6_2;
inline constexpr TaxonomyVersion v6_1 = TaxonomyVersion::v6_1;
inline constexpr TaxonomyVersion v6_0 = TaxonomyVersion::v6_0;
inline constexpr TaxonomyVersion v5_4 = TaxonomyVersion::v5_4;
inline constexpr TaxonomyVersion v5_3 = TaxonomyVersion::v5_3;
inline constexpr TaxonomyVersion v5_2 = TaxonomyVersion::v5_2;
inline constexpr TaxonomyVersion v5_1 = TaxonomyVersion::v5_1;
inline constexpr TaxonomyVersion v5_0 = TaxonomyVersion::v5_0;

} // namespace versions

} // namespace tarmeko_7_43
