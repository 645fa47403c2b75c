#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string>

namespace ombrelrules_45_0 {

class RtInternalIdentifier;

/// Chooses a repetition by its key instead of its number. The key is the value of another field instance, or a text.
class SemanticIndexSpec {
public:
    /// No semantic index.
    SemanticIndexSpec() = default;
    explicit SemanticIndexSpec(RtInternalIdentifier field);
    explicit SemanticIndexSpec(std::string text);

    bool isNone() const { return m_kind == Kind::none; }
    bool isField() const { return m_kind == Kind::field; }
    bool isText() const { return m_kind == Kind::text; }

    /// Null unless `isField`.
    const RtInternalIdentifier* getField() const { return m_field.get(); }
    /// Empty unless `isText`.
    const std::string& getText() const { return m_text; }

    bool operator==(const SemanticIndexSpec& other) const { return (*this <=> other) == 0; }
    std::weak_ordering operator<=>(const SemanticIndexSpec& other) const;
    std::uint64_t hash() const;

private:
    enum class Kind { none, field, text };

    Kind m_kind = Kind::none;
    std::shared_ptr<const RtInternalIdentifier> m_field;
    std::string m_text;
};

} // namespace ombrelrules_45_0
