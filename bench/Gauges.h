#pragma once

#include <functional>

/// The ways of measuring. Time on one thread is processor time, which other load on the machine changes least.
namespace vexo::bench {

using Work = std::function<void()>;

/// The milliseconds that one call takes, averaged over as many as fill a moment.
double processorTime(const Work& work);

/// The milliseconds that one call takes in a child process. Nothing that it loads or caches reaches this process.
double processorTimeInChild(const Work& work);

/// The calls that so many threads get through in a second on the clock.
double throughput(const Work& work, int threads);

/// The megabytes by which the resident memory rises at its peak.
double addedMemory(const Work& work);

} // namespace vexo::bench
