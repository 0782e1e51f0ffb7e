#pragma once
// The heap allocations of the benchmark program, counted while an AllocationCount lives:
// bench/AllocationCount.cpp replaces operator new, so that a benchmark reports how many
// allocations a step makes. One thread.
namespace cfg::bench {

class AllocationCount {
 public:
  // Counts from 0, until the count goes.
  AllocationCount();
  ~AllocationCount();
  AllocationCount(const AllocationCount&) = delete;
  AllocationCount& operator=(const AllocationCount&) = delete;

  long count() const;
};

}  // namespace cfg::bench
