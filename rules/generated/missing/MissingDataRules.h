#pragma once

#include "rules/generated/frame/Rule.h"

// The rules that ask for what a filing must report. Each chapter has a file of its name.
namespace vexo_bilanz_13 {

/// Who files, for which period, and under which number.
Rules missingMasterDataRules();

inline Rules missingDataRules() {
    return collect({missingMasterDataRules});
}

} // namespace vexo_bilanz_13
