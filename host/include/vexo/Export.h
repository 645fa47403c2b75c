#pragma once

/// Marks what crosses the border between host and plug-in. All other symbols are hidden.
#define VEXO_API __attribute__((visibility("default")))
