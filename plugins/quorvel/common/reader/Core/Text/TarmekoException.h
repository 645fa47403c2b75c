#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace tarmeko_7_43 {

/// A failure that the run turns into a finding or an orderly stop. It is no std::exception, so that it passes every
/// handler between the place of the failure and the run.
class TarmekoException {
public:
    explicit TarmekoException(std::string message) : m_message(std::move(message)) {}
    virtual ~TarmekoException() = default;

    const std::string& getMessage() const { return m_message; }
    /// The document concerned and the position in it; empty and 0 when none applies.
    const std::string& getSystemId() const { return m_systemId; }
    std::uint64_t getLine() const { return m_line; }
    std::uint64_t getColumn() const { return m_column; }

    void setPosition(std::uint64_t line, std::uint64_t column, std::string systemId);

private:
    std::string m_message;
    std::string m_systemId;
    std::uint64_t m_line = 0;
    std::uint64_t m_column = 0;
};

/// A document cannot be parsed.
class FatalErrorException : public TarmekoException {
public:
    FatalErrorException(std::string message, std::uint64_t line, std::uint64_t column, std::string systemId);
};

/// A document refers to one that the archive does not hold.
class UnsupportedResourceException : public TarmekoException {
public:
    UnsupportedResourceException(std::u16string_view baseUri, std::u16string_view resourceSystemId);
    /// For a schema that was asked for by its namespace alone. Base URI and resource are then empty.
    explicit UnsupportedResourceException(std::u16string_view targetNamespace);

    const std::u16string& getBaseUri() const { return m_baseUri; }
    const std::u16string& getResourceSystemId() const { return m_resourceSystemId; }

private:
    std::u16string m_baseUri;
    std::u16string m_resourceSystemId;
};

/// Ends the run after the findings that explain why have been reported.
class AbortException : public TarmekoException {
public:
    AbortException() : TarmekoException(std::string()) {}
};

} // namespace tarmeko_7_43
