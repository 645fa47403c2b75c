#pragma once

#include "rules/generated/frame/Rule.h"

// The rules that hold one reported value against others. Each chapter has a file of its name.
namespace vexo_bilanz_13 {

/// Assets against equity and liabilities.
Rules balanceRules();

inline Rules consistencyRules() {
    return collect({balanceRules});
}

} // namespace vexo_bilanz_13
