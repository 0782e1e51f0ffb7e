/*
 * Loads the config modules and exits 0 only if row MHP has index 6.
 */
#include <cstdio>

#include "config/AbilityKeysConf.hpp"
#include "config/ConfigModules.hpp"

int main() {
  cfg::loadConfigModules();
  const auto* row = cfg::AbilityKeysConf.getDataById("MHP");
  if (!row || row->index != 6) return 1;
  std::puts("installed package works");
  return 0;
}
