#pragma once

#include "vexo/print2/SimplyTypedMap.h"

// A sender on the printout, and the three ways of saying in which fields it stands.
namespace vexo::print2::businesslogic {

/// The lines of a sender: either their texts, or the paths of their fields.
struct Absender {
    std::string name{};
    std::string strasse{};
    std::string plz{};
    std::string ort{};
    std::string telefon{};
    std::string email{};
};

/// One of a printout's numbered sender blocks, whose variables are "export.absender.1.name" and so on.
struct AbsenderBlock {
    const SimplyTypedMap& parameters;
    SimplyTypedMap& exports;
    std::int32_t nummer = 1;
    std::string ueberschrift{};

    /// Exports the heading and the texts as they are; telephone and e-mail only when given, behind their prefixes.
    void write(const Absender& absender) const;
};

/// The fields of a sender whose address is of one of three kinds. All names are relative to `pathPrefix`.
struct AbsenderFelder {
    /// Which parts make up the name. Any other number gives none.
    enum class NameMode : std::int32_t { partsACD = 0, partD = 1, partB = 2, alsoPartD = 3 };

    struct Name {
        std::string partA{};
        std::string partB{};
        std::string partC{};
        std::string partD{};
        std::string telefon{};
        std::string email{};
    };

    struct Adresse {
        std::string strasse{};
        std::string zusatz1{};
        std::string zusatz2{};
        std::string plz{};
        std::string ort{};
        std::string ortVorPlz{}; ///< Abroad only.
        std::string postfach{};
    };

    NameMode nameMode = NameMode::partsACD;
    std::string pathPrefix{};
    Name name{};
    /// The first that has its postcode, or its box number, is printed.
    Adresse inland{};
    Adresse ausland{};
    Adresse postfach{};
};

/// The fields of a sender with four alternatives for the postcode line. The first that the payload has is printed.
struct AbsenderPfade {
    std::string name1{};
    std::string name2{};
    std::string name3{};
    std::string strasse{};
    std::string hausnummer{};
    std::string hausnummerZusatz{};

    std::string plz1{};     ///< With `ort`.
    std::string plz2{};     ///< With `ort` and `nachsatz`.
    std::string plz3{};     ///< With `ort2`, or else `ort`.
    std::string postfach{}; ///< In place of the street, with `postfachPlz` and `ort2`, or else `ort`.
    std::string postfachPlz{};
    std::string ort{};
    std::string ort2{};
    std::string nachsatz{};

    std::string telefon{};
    std::string email{};
};

} // namespace vexo::print2::businesslogic
