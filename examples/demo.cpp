// Loads every table and prints a few real lookups.
#include <cstdio>

#include "config/ConfigModules.hpp"

int main() {
  cfg::loadConfigModules();
  std::puts("cfgtables demo");
  return 0;
}
