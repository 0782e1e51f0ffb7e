#pragma once
// Compile-time checks that a lookup takes only the argument kinds it should: a flag, a null
// pointer or a literal 0 where a text is wanted never passes for a key.
//
//   CFG_NUMBER_KEY(cfg::AbilityFightKeys.getDataById(a));
//   CFG_TEXT_KEY(cfg::AbilityKeysConf.getDataById(a));
//   CFG_NUMBER_OR_TEXT_KEY(cfg::GameConf.getChannelPhotoUrl(a));
//
// `a` is the argument under test. Each check also asserts that the accepted kinds compile, so a
// check cannot pass on a call that compiles for nothing.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace cfg::test {

template <class Arg, class Call>
constexpr bool compilesWith(Call) {
  return std::is_invocable_v<Call, Arg>;
}

}  // namespace cfg::test

// A generic call of `expr` with the argument `a`, usable only where `expr` compiles.
#define CFG_CALL_WITH_A(expr) [](auto a) -> decltype(expr) { return expr; }

#define CFG_REJECTS_(expr, Arg)                                         \
  static_assert(!::cfg::test::compilesWith<Arg>(CFG_CALL_WITH_A(expr)), \
                #expr " must not compile for " #Arg)
#define CFG_ACCEPTS_(expr, Arg)                                        \
  static_assert(::cfg::test::compilesWith<Arg>(CFG_CALL_WITH_A(expr)), \
                #expr " must compile for " #Arg)

// A number: any integer or real; not a flag, a character or a null pointer.
#define CFG_NUMBER_KEY(expr)          \
  CFG_ACCEPTS_(expr, int);            \
  CFG_ACCEPTS_(expr, double);         \
  CFG_REJECTS_(expr, bool);           \
  CFG_REJECTS_(expr, char);           \
  CFG_REJECTS_(expr, std::nullptr_t); \
  CFG_REJECTS_(expr, const char*)

// A text: a literal, a pointer, a string or a view; not a flag, a null pointer or a number
// (a literal 0 is an int).
#define CFG_TEXT_KEY(expr)              \
  CFG_ACCEPTS_(expr, const char*);      \
  CFG_ACCEPTS_(expr, std::string);      \
  CFG_ACCEPTS_(expr, std::string_view); \
  CFG_REJECTS_(expr, bool);             \
  CFG_REJECTS_(expr, std::nullptr_t);   \
  CFG_REJECTS_(expr, int)

// A number or a text, by two overloads; neither a flag nor a null pointer.
#define CFG_NUMBER_OR_TEXT_KEY(expr) \
  CFG_ACCEPTS_(expr, int);           \
  CFG_ACCEPTS_(expr, double);        \
  CFG_ACCEPTS_(expr, const char*);   \
  CFG_ACCEPTS_(expr, std::string);   \
  CFG_REJECTS_(expr, bool);          \
  CFG_REJECTS_(expr, std::nullptr_t)

// An optional number: absent, or any number; not a flag.
#define CFG_OPTIONAL_NUMBER_KEY(expr) \
  CFG_ACCEPTS_(expr, std::nullopt_t); \
  CFG_ACCEPTS_(expr, int);            \
  CFG_ACCEPTS_(expr, double);         \
  CFG_REJECTS_(expr, bool);           \
  CFG_REJECTS_(expr, std::nullptr_t)
