// A form variant's identity: the root element of its XML and the Quarn form
// codes it is known by. The dispatcher recognises a text report by these
// codes, and every converter entry sets the identity (CurrentFormCode,
// CurrentSodName, CurrentRootElement, CurrentDataId) before it writes any
// output, for the shared readers and writers to work under.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/context.h"

namespace quarnxml {

// How setting the identity chooses the form code.
enum class IdentityKind : std::uint8_t {
    Fixed,    // the first of `codes`; takes no argument
    CodeSet,  // the code passed, when it is one `accepted` names
    ByKey,    // the code `byKey` lists for FormKey
    ByMark,   // the first of `codes` for the mark "", the second for "K"
};

struct KeyedCode {
    std::int32_t key = 0;
    std::string_view code;
};

struct FormIdentity {
    IdentityKind kind = IdentityKind::Fixed;
    std::string_view root;  // the root element: "Ф" and the form's number or name
    // The variant's rows of the form code table, each its code with the first
    // letter K (G for a form known by its G and F codes only); the row's F and
    // G codes are its letters after "F" and "G". A ByKey variant's row is the
    // code of its own key.
    std::array<std::string_view, 2> codes{};
    // Fixed: the first letter the code is set with in place of its row's.
    char setWith = 0;
    // CodeSet: the codes accepted; empty: `codes`.
    std::span<const std::string_view> accepted;
    // CodeSet: their F and G codes are accepted too.
    bool everyLetter = false;
    // ByKey: the code of each key, in the order tested.
    std::span<const KeyedCode> byKey;
    // ByKey: the code of every key not listed (empty: the code stays as it is).
    std::string_view otherKeys;
    // ByKey: the root element is set only together with a listed key's code.
    bool rootOnlyForListedKeys = false;
};

// The codes of a table of variants, for the identities of a form whose
// variants accept each other's codes.
template <typename Variant, std::size_t N>
constexpr std::array<std::string_view, N> CodesOf(const Variant (&variants)[N], std::string_view Variant::*code) {
    std::array<std::string_view, N> codes{};
    for (std::size_t i = 0; i < N; ++i) codes[i] = variants[i].*code;
    return codes;
}

// The keys and codes of a table of variants, for a ByKey identity.
template <typename Variant, std::size_t N>
constexpr std::array<KeyedCode, N> KeyedCodesOf(const Variant (&variants)[N], std::string_view Variant::*code) {
    std::array<KeyedCode, N> codes{};
    for (std::size_t i = 0; i < N; ++i) codes[i] = {variants[i].key, variants[i].*code};
    return codes;
}

// Sets the identity; `arg` is the code (CodeSet) or the mark (ByMark).
void SetIdentity(Context &ctx, const FormIdentity &identity, std::string_view arg = {});

// The rows of the form code table the variant of form key `key` owns.
std::span<const std::string_view> OwnCodes(const FormIdentity &identity, std::int32_t key);

// Whether `code` is the row's code or its F or G code.
bool IsCodeOfRow(std::string_view code, std::string_view row);

// "SOD_" and the code's characters after its first ("K8" gives "SOD_8").
std::string SodNameOf(std::string_view code);

}  // namespace quarnxml
