#pragma once
// Marks the declarations that the shared library exports. The library is compiled with hidden
// visibility, so whatever does not carry CFGTABLES_API (the matcher's internals, the generated
// tables, the JSON reader the library is built with) stays out of its dynamic symbol table.
#if defined(__GNUC__) || defined(__clang__)
#define CFGTABLES_API __attribute__((visibility("default")))
#else
#define CFGTABLES_API
#endif
