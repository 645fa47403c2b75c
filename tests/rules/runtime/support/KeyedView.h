/*
 * Wraps keyed metadata queries for tests: two helpers unpack the boost::any answer and throw when
 * T is not exactly the stored type, while the third returns the error text.
 */
#pragma once

#include "rules/runtime/meta/IMetaEntity.h"

#include <gmock/gmock.h>

namespace ombrelrules_45_0::test {

using namespace std::string_literals;

template <class T>
T get(const IMetaEntity& entity, std::string_view key) {
    return boost::any_cast<T>(entity.getWert(key));
}

template <class T, class Entity>
T ask(const Entity& entity, std::string_view key, const MetaParameter& parameter) {
    return boost::any_cast<T>(entity.getWertParams(key, parameter));
}

/// The message with which a query fails; empty when it does not.
template <class Entity>
std::string errorOf(const Entity& entity, std::string_view key, const MetaParameter& parameter = {}) {
    // Exceptions not derived from std::runtime_error pass through and fail the test.
    try {
        entity.getWertParams(key, parameter);
        return {};
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

} // namespace ombrelrules_45_0::test
