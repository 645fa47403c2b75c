#pragma once

#include "rules/generated/frame/Rule.h"

// The rules that refuse what a filing must not report. Each chapter has a file of its name.
namespace vexo_bilanz_13 {

inline Rules notAllowedRules() {
    return collect({});
}

} // namespace vexo_bilanz_13
