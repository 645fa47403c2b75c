/*
 * Tells whether a text is one of a fixed set of currency codes by a binary search in a table that
 * is built at compile time.
 */
#pragma once

#include <algorithm>
#include <string_view>

namespace tarmeko_7_43 {

/// Whether a monetary fact may be in this currency. The codes are those of ISO 4217, but no complete edition of it.
inline bool isCurrencyCode(std::u16string_view code) {
    // The views refer to literals and the table is static, so a call allocates nothing. A new code
    // must go in at its sorted place.
    static constexpr std::u16string_view codes[] = {
        u"AED", u"AFN", u"ALL", u"AMD", u"ANG", u"AOA", u"ARS", u"AUD", u"AWG", u"AZN", u"BAM", u"BBD", u"BDT", u"BGN",
        u"BHD", u"BIF", u"BMD", u"BND", u"BOB", u"BOV", u"BRL", u"BSD", u"BTN", u"BWP", u"BYR", u"BZD", u"CAD", u"CDF",
        u"CHE", u"CHF", u"CHW", u"CLF", u"CLP", u"CNY", u"COP", u"COU", u"CRC", u"CUC", u"CUP", u"CVE", u"CZK", u"DJF",
        u"DKK", u"DOP", u"DZD", u"EEK", u"EGP", u"ERN", u"ETB", u"EUR", u"FJD", u"FKP", u"GBP", u"GEL", u"GHS", u"GIP",
        u"GMD", u"GNF", u"GTQ", u"GYD", u"HKD", u"HNL", u"HRK", u"HTG", u"HUF", u"IDR", u"ILS", u"INR", u"IQD", u"IRR",
        u"ISK", u"JMD", u"JOD", u"JPY", u"KES", u"KGS", u"KHR", u"KMF", u"KPW", u"KRW", u"KWD", u"KYD", u"KZT", u"LAK",
        u"LBP", u"LKR", u"LRD", u"LSL", u"LTL", u"LVL", u"LYD", u"MAD", u"MDL", u"MGA", u"MKD", u"MMK", u"MNT", u"MOP",
        u"MRO", u"MUR", u"MVR", u"MWK", u"MXN", u"MXV", u"MYR", u"MZN", u"NAD", u"NGN", u"NIO", u"NOK", u"NPR", u"NZD",
        u"OMR", u"PAB", u"PEN", u"PGK", u"PHP", u"PKR", u"PLN", u"PYG", u"QAR", u"RON", u"RSD", u"RUB", u"RWF", u"SAR",
        u"SBD", u"SCR", u"SDG", u"SEK", u"SGD", u"SHP", u"SLL", u"SOS", u"SRD", u"STD", u"SVC", u"SYP", u"SZL", u"THB",
        u"TJS", u"TMT", u"TND", u"TOP", u"TRY", u"TTD", u"TWD", u"TZS", u"UAH", u"UGX", u"USD", u"UYI", u"UYU", u"UZS",
        u"VEF", u"VND", u"VUV", u"WST", u"XAF", u"XCD", u"XOF", u"XPF", u"YER", u"ZAR", u"ZMK", u"ZWR",
    };
    // The search relies on this order and could miss codes without it, so a misplaced entry stops
    // the build.
    static_assert(std::ranges::is_sorted(codes));
    // Compares exactly, without folding case or trimming: `EUR` is found, but `eur`, `EUR` with a
    // trailing space and an empty text are not.
    return std::ranges::binary_search(codes, code);
}

} // namespace tarmeko_7_43
